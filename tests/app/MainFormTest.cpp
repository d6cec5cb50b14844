// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "tests/app/MainFormFixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTimer>
#include <QToolButton>

#include <sys/stat.h>

#include <gtest/gtest.h>

namespace pelbrook {
namespace {

// A spin field's button, found by its name as assistive tools find it.
QToolButton* spinButton(TQelPosSpinEdit& spin, const char* name)
{
    for (auto* button : spin.findChildren<QToolButton*>())
        if (button->accessibleName() == QLatin1String(name))
            return button;
    return nullptr;
}

TEST_F(MainFormTest, FirstStartWithoutAFile)
{
    start();
    EXPECT_EQ(tabs().TabIndex(), 0);
    EXPECT_EQ(tabs().Caption(0), "Accel.");
    EXPECT_EQ(decimals().Value(), 4u);
    EXPECT_EQ(from().AsFloat(), 1.0L);
    EXPECT_EQ(fromList().currentRow(), 0);
    EXPECT_EQ(fromList().SelectedName(), "Centimetres per Second Squared");
    EXPECT_EQ(toList().SelectedName(), "Centimetres per Second Squared");
    EXPECT_EQ(to().AsString(), "1.0000");
    EXPECT_TRUE(shownBoxes().empty());
}

TEST_F(MainFormTest, CountsAllUnits)
{
    start();
    EXPECT_EQ(m_form->UnitTotal(), 613);
    EXPECT_EQ(control<TQelkitLabel>("NoUnitsLbl").Caption(), "No. of Units: 613");
}

TEST_F(MainFormTest, ListsAreSortedWithoutRegardToCase)
{
    start();
    clickTab(3);  // Distance
    for (TUnitListBox* list : {&fromList(), &toList()}) {
        for (int row = 1; row < list->count(); ++row) {
            EXPECT_LE(list->item(row - 1)->text().compare(list->item(row)->text(), Qt::CaseInsensitive), 0)
                << list->item(row)->text().toStdString();
        }
    }
}

TEST_F(MainFormTest, TabChangeResetsBothListsAndConverts)
{
    start();
    clickTab(3);  // Distance
    clickUnit(fromList(), "Feet");
    clickUnit(toList(), "Inches");
    EXPECT_EQ(to().AsString(), "12.0000");
    clickTab(11);  // Mass
    EXPECT_EQ(tabs().TabIndex(), 11);
    EXPECT_EQ(fromList().currentRow(), 0);
    EXPECT_EQ(toList().currentRow(), 0);
    EXPECT_EQ(fromList().SelectedName(), toList().SelectedName());
    EXPECT_EQ(to().AsString(), "1.0000") << "one unit to the same unit";
}

TEST_F(MainFormTest, TypingConvertsOnEachKeystroke)
{
    start();
    clickTab(3);
    clickUnit(fromList(), "Feet");
    clickUnit(toList(), "Inches");
    typeFrom(QStringLiteral("2"));
    EXPECT_EQ(to().AsString(), "24.0000");
    QTest::keyClicks(&fromEditor(), QStringLiteral("+1/12"));
    EXPECT_EQ(to().AsString(), "25.0000") << "an expression";
}

TEST_F(MainFormTest, BelowAbsoluteZeroBringsTheBoxSelectsFromAndKeepsTo)
{
    start();
    clickTab(16);  // Temperature
    clickUnit(fromList(), "Celsius");
    clickUnit(toList(), "Kelvin");
    typeFrom(QStringLiteral("-30"));
    const QString before = to().AsString();
    EXPECT_EQ(before, "243.1500");
    QTest::keyClick(&fromEditor(), Qt::Key_0);
    ASSERT_EQ(shownBoxes().size(), 1u);
    EXPECT_EQ(m_boxes[0].title, "Pelbrook - Unit Conversion Utility");
    EXPECT_EQ(m_boxes[0].text, "Temperature cannot be below -273.15 C.");
    EXPECT_TRUE(from().Focused());
    EXPECT_EQ(fromEditor().selectedText(), fromEditor().text());
    EXPECT_EQ(to().AsString(), before);
}

// The temperature convertor still holds Kelvin from its last use when the tab comes back
// with both lists on Celsius: -5 is refused in Kelvin but fine in Celsius, so no box.
TEST_F(MainFormTest, ReturningToATabConvertsWithTheUnitsShown)
{
    start();
    clickTab(16);
    clickUnit(fromList(), "Kelvin");
    clickUnit(toList(), "Kelvin");
    typeFrom(QStringLiteral("5"));
    clickTab(3);
    typeFrom(QStringLiteral("-5"));
    clickTab(16);
    EXPECT_EQ(fromList().SelectedName(), "Celsius");
    EXPECT_TRUE(shownBoxes().empty()) << m_boxes.front().text.toStdString();
    EXPECT_EQ(to().AsString(), "-5.0000");
}

TEST_F(MainFormTest, UnreadableTextLeavesToEmptyAndSaysWhy)
{
    start();
    typeFrom(QStringLiteral("abc"));
    EXPECT_TRUE(shownBoxes().empty());
    EXPECT_EQ(to().AsString(), "");
    EXPECT_TRUE(hintLine().Caption().contains("unknown word 'abc'")) << hintLine().Caption().toStdString();
    typeFrom(QStringLiteral("3"));
    EXPECT_EQ(to().AsString(), "3.0000");
    EXPECT_EQ(hintLine().Caption(), "Hold your Mouse over the various fields to receive Hints about what is happening.");
}

TEST_F(MainFormTest, DecimalsRedisplayTheResult)
{
    start();
    clickTab(3);
    clickUnit(fromList(), "Inches");
    clickUnit(toList(), "Centimetres");
    EXPECT_EQ(to().AsString(), "2.5400");
    QTest::mouseClick(spinButton(decimals(), "Decrease"), Qt::LeftButton);
    QTest::mouseClick(spinButton(decimals(), "Decrease"), Qt::LeftButton);
    EXPECT_EQ(decimals().Value(), 2u);
    EXPECT_EQ(to().AsString(), "2.54");
    decimals().SetValue(6);
    EXPECT_EQ(to().AsString(), "2.540000");
}

TEST_F(MainFormTest, ListsKeepTheirShareWhenTheWindowShrinks)
{
    start();
    m_form->setMinimumSize(0, 0);
    for (const QSize& size : {QSize(694, 366), QSize(900, 700), QSize(420, 200)}) {
        m_form->resize(size);
        QCoreApplication::processEvents();
        const QRect a = fromList().geometry();
        const QRect b = toList().geometry();
        const int client = m_form->centralWidget()->width();
        EXPECT_GE(a.height(), 100);
        EXPECT_EQ(a.height(), b.height());
        EXPECT_EQ(a.left(), 5);
        EXPECT_EQ(a.width(), (client - 15) / 2);
        EXPECT_EQ(b.width(), a.width());
        EXPECT_EQ(b.left(), a.width() + 10);
        EXPECT_EQ(a.top(), tabs().geometry().bottom() + 1 + 20);
    }
}

TEST_F(MainFormTest, LanguageOneGivesTheUsTitleAndNames)
{
    writeSettings("[Defaults]\nLanguage=1\nTab Displayed=3\n");
    start();
    EXPECT_TRUE(m_form->windowTitle().endsWith(" - English (USA)")) << m_form->windowTitle().toStdString();
    EXPECT_FALSE(fromList().findItems("Meters", Qt::MatchExactly).isEmpty());
}

TEST_F(MainFormTest, SettingsOutOfRangeAreClamped)
{
    writeSettings("[Defaults]\nTab Displayed=40\nLanguage=7\nDecimal Places=99\n");
    start();
    EXPECT_EQ(tabs().TabIndex(), 20);
    EXPECT_FALSE(fromList().findItems("Liters", Qt::MatchExactly).isEmpty()) << "US volume units";
    EXPECT_EQ(decimals().Value(), 18u);
    EXPECT_TRUE(m_form->windowTitle().endsWith(" - English (USA)"));
}

TEST_F(MainFormTest, ClipboardLineWithSeparators)
{
    start();
    clickTab(3);
    clickUnit(fromList(), "Feet");
    clickUnit(toList(), "Millimetres");
    typeFrom(QStringLiteral("1234.5"));
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(&fromEditor(), Qt::Key_C, Qt::AltModifier);  // the Copy button's accelerator
    EXPECT_TRUE(QTest::qWaitFor([] { return !QGuiApplication::clipboard()->text().isEmpty(); }));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "1234.5 Feet = 376,275.6000 Millimetres");
}

TEST_F(MainFormTest, SavesOnceWhenClosed)
{
    start();
    clickTab(5);
    decimals().SetValue(7);
    m_form->close();
    const std::string saved = readWhole(settingsPath());
    EXPECT_NE(saved.find("Tab Displayed=5\n"), std::string::npos);
    EXPECT_NE(saved.find("Decimal Places=7\n"), std::string::npos);
    EXPECT_LT(saved.find("MainForm=200,"), saved.find("[Defaults]")) << "the placement comes first";

    writeSettings("marker");
    m_form->FormDestroy();  // a second way of ending, such as the session manager after a close
    m_form->close();
    EXPECT_EQ(readWhole(settingsPath()), "marker");
}

TEST_F(MainFormTest, FailedSaveShowsTheErrorAndKeepsTheOldFile)
{
    writeSettings("[Defaults]\nDecimal Places=3\n");
    std::filesystem::permissions(settingsPath(), std::filesystem::perms::owner_read);
    start();
    m_form->close();
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].text, QString::fromStdString("Unable to write to " + settingsPath() + "."));
    EXPECT_EQ(readWhole(settingsPath()), "[Defaults]\nDecimal Places=3\n");
}

// A FIFO where the file should be is neither read (which would block the start) nor replaced.
TEST_F(MainFormTest, FifoInPlaceOfTheFileNeitherBlocksNorIsReplaced)
{
    ASSERT_EQ(::mkfifo(settingsPath().c_str(), 0600), 0);
    start();
    EXPECT_EQ(tabs().TabIndex(), 0);
    m_form->close();
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_TRUE(m_boxes[0].text.startsWith("Unable to write to "));
    EXPECT_TRUE(std::filesystem::is_fifo(settingsPath()));
}

TEST_F(MainFormTest, CancelledOptionsChangeNothing)
{
    start();
    // The accelerator clicks the button once its press is drawn, so the dialog comes later.
    bool shown = false;
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        if (QWidget* dialog = QApplication::activeModalWidget()) {
            watch.stop();
            shown = true;
            QTest::keyClick(dialog, Qt::Key_Escape);
        }
    });
    watch.start(10);
    QTest::keyClick(m_form.get(), Qt::Key_O, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&shown] { return shown && !QApplication::activeModalWidget(); }));
    EXPECT_EQ(to().AsString(), "1.0000");
    EXPECT_TRUE(shownBoxes().empty());
}

}  // namespace
}  // namespace pelbrook
