// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "tests/app/MainFormFixture.h"

#include <QClipboard>
#include <QGuiApplication>
#include <QTimer>
#include <QToolButton>

#include <sys/stat.h>

#include <gtest/gtest.h>

#include <functional>

namespace pelbrook {
namespace {

// A spin field's button, found by its name as assistive tools find it.
QToolButton* spinButton(TQelPosSpinEdit& spin, const char* name)
{
    // Searches every QToolButton below the spin field, at any depth, and returns the first whose
    // accessible name matches the given name exactly; returns nullptr when none matches.
    for (auto* button : spin.findChildren<QToolButton*>())
        if (button->accessibleName() == QLatin1String(name))
            return button;
    return nullptr;
}

// No settings file is written, so start() finds none in the scratch folder and the window must
// come up in its built-in state: the first tab, four decimals, From at 1 converting the first unit
// to itself, and no box.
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
    // With From at 1 and a unit converted to itself, the result is 1 shown with the four decimals
    // the spin field holds.
    EXPECT_EQ(to().AsString(), "1.0000");
    EXPECT_TRUE(shownBoxes().empty());
}

TEST_F(MainFormTest, CountsAllUnits)
{
    start();
    // The count the window reports and the label's text must agree, the label adding only its
    // fixed prefix.
    EXPECT_EQ(m_form->UnitTotal(), 613);
    EXPECT_EQ(control<TQelkitLabel>("NoUnitsLbl").Caption(), "No. of Units: 613");
}

TEST_F(MainFormTest, ListsAreSortedWithoutRegardToCase)
{
    start();
    clickTab(3);  // Distance
    for (TUnitListBox* list : {&fromList(), &toList()}) {
        // Starting at row 1 compares each row with the one before it, so a list of zero or one
        // items makes no comparison; a result of 0 allows neighbours that differ only in case.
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
    // From still holds its start value 1, and 1 foot is 12 inches, shown with four decimals.
    EXPECT_EQ(to().AsString(), "12.0000");
    // A tab change puts both lists back on their first row, so To shows one unit converted to the
    // same unit again.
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
    // typeFrom selects all of From first, so "2" replaces the 1; 2 feet gives 24 inches.
    typeFrom(QStringLiteral("2"));
    EXPECT_EQ(to().AsString(), "24.0000");
    // keyClicks adds to the text without selecting, so From reads "2+1/12"; that is 25/12 feet,
    // and times 12 gives 25 inches, which shows From is read as an expression on each key.
    QTest::keyClicks(&fromEditor(), QStringLiteral("+1/12"));
    EXPECT_EQ(to().AsString(), "25.0000") << "an expression";
}

// Typed, the refusal is said on the hint line and To shows no older result; leaving From
// on it brings the box and takes the focus back to From with its text selected.
TEST_F(MainFormTest, BelowAbsoluteZeroIsSaidWhileTypingAndBoxedWhenFromIsLeft)
{
    start();
    clickTab(16);  // Temperature
    clickUnit(fromList(), "Celsius");
    clickUnit(toList(), "Kelvin");
    // -30 °C plus 273.15 gives 243.15 K.
    typeFrom(QStringLiteral("-30"));
    EXPECT_EQ(to().AsString(), "243.1500");
    // Adding 0 makes From -300, below absolute zero.
    QTest::keyClick(&fromEditor(), Qt::Key_0);
    // shownBoxes() runs pending events first, so a box deferred to the end of the key's handler
    // would already be counted here.
    EXPECT_TRUE(shownBoxes().empty());
    EXPECT_EQ(to().AsString(), "");
    EXPECT_EQ(hintLine().Caption(), "Temperature cannot be below -273.15 C.");
    // Leaving From with Tab is the moment that brings the box.
    QTest::keyClick(&fromEditor(), Qt::Key_Tab);
    ASSERT_EQ(shownBoxes().size(), 1u);
    EXPECT_EQ(m_boxes[0].title, "Pelbrook - Unit Conversion Utility");
    EXPECT_EQ(m_boxes[0].text, "Temperature cannot be below -273.15 C.");
    // The focus must come back to From with all of its text selected, so the next key replaces the
    // refused value.
    EXPECT_TRUE(from().Focused());
    EXPECT_EQ(fromEditor().selectedText(), fromEditor().text());
    EXPECT_EQ(to().AsString(), "");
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
    // Coming back resets both lists to Celsius, their first row, and the -5 typed on Distance
    // stays in From; it must be checked against Celsius rather than the Kelvin the convertor last
    // held, or a box would appear.
    clickTab(16);
    EXPECT_EQ(fromList().SelectedName(), "Celsius");
    EXPECT_TRUE(shownBoxes().empty()) << m_boxes.front().text.toStdString();
    EXPECT_EQ(to().AsString(), "-5.0000");
}

TEST_F(MainFormTest, UnreadableTextLeavesToEmptyAndSaysWhy)
{
    start();
    // "abc" cannot be read: no box, To empty, and the hint line names the word.
    typeFrom(QStringLiteral("abc"));
    EXPECT_TRUE(shownBoxes().empty());
    EXPECT_EQ(to().AsString(), "");
    EXPECT_TRUE(hintLine().Caption().contains("unknown word 'abc'")) << hintLine().Caption().toStdString();
    // A readable value brings back both the result and the idle hint; on the first tab with the
    // same unit on both sides, 3 gives 3.0000.
    typeFrom(QStringLiteral("3"));
    EXPECT_EQ(to().AsString(), "3.0000");
    EXPECT_EQ(hintLine().Caption(),
              "Hold your Mouse over the various fields to receive Hints about what is happening.");
}

TEST_F(MainFormTest, DecimalsRedisplayTheResult)
{
    start();
    clickTab(3);
    clickUnit(fromList(), "Inches");
    clickUnit(toList(), "Centimetres");
    // 1 inch is 2.54 cm, shown here with four decimals.
    EXPECT_EQ(to().AsString(), "2.5400");
    // Each click on Decrease lowers Decimals by one, so two clicks take it from 4 to 2 and To is
    // shown again with two places.
    QTest::mouseClick(spinButton(decimals(), "Decrease"), Qt::LeftButton);
    QTest::mouseClick(spinButton(decimals(), "Decrease"), Qt::LeftButton);
    EXPECT_EQ(decimals().Value(), 2u);
    EXPECT_EQ(to().AsString(), "2.54");
    // SetValue also redisplays To, padding with zeros up to six places.
    decimals().SetValue(6);
    EXPECT_EQ(to().AsString(), "2.540000");
}

TEST_F(MainFormTest, ListsKeepTheirShareWhenTheWindowShrinks)
{
    start();
    // Clearing the minimum size keeps resize from being held back by a minimum the window set, so
    // the 420 by 200 case really shrinks.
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
        // A 5-pixel margin on each side and a 5-pixel gap take 15 pixels; for a client width of
        // 694, (694 - 15) / 2 = 339, so From spans x 5 to 343 and To starts at 349, the integer
        // division dropping any odd pixel.
        EXPECT_EQ(a.width(), (client - 15) / 2);
        EXPECT_EQ(b.width(), a.width());
        EXPECT_EQ(b.left(), a.width() + 10);
        // bottom() is the tab strip's last pixel row, so bottom() + 1 is the first row below it
        // and the lists start 20 rows lower.
        EXPECT_EQ(a.top(), tabs().geometry().bottom() + 1 + 20);
    }
}

TEST_F(MainFormTest, LanguageOneGivesTheUsTitleAndNames)
{
    // Language=1 gives the US title and names such as "Meters"; Tab Displayed=3 opens the Distance
    // tab, where that name appears.
    writeSettings("[Defaults]\nLanguage=1\nTab Displayed=3\n");
    start();
    EXPECT_TRUE(m_form->windowTitle().endsWith(" - English (USA)")) << m_form->windowTitle().toStdString();
    EXPECT_FALSE(fromList().findItems("Meters", Qt::MatchExactly).isEmpty());
}

// A value a setting does not allow is not used: the default is, the user is told once at
// start, and the default is what the file holds after the exit.
TEST_F(MainFormTest, SettingsOutsideTheirLegalValuesGiveTheDefaults)
{
    // Each value lies outside what its setting allows, so the defaults 0, 0, 4 and 16 are used,
    // and all four refusals come in one box.
    writeSettings("[Defaults]\nTab Displayed=40\nLanguage=7\nDecimal Places=99\nInch Fraction=20\n");
    start();
    EXPECT_EQ(tabs().TabIndex(), 0);
    EXPECT_EQ(decimals().Value(), 4u);
    EXPECT_TRUE(m_form->windowTitle().endsWith(" - English (International)"));
    EXPECT_EQ(m_data->Shell().inchFraction, 16);
    ASSERT_EQ(shownBoxes().size(), 1u);
    EXPECT_TRUE(m_boxes[0].text.contains("\"Decimal Places=99\" (decimal places at start) is not one of 0 to 18; 4 is "
                                         "used."))
        << m_boxes[0].text.toStdString();
    m_form->close();
    // find() returning 0 requires the saved file to begin with exactly these four lines, in this
    // order, holding the defaults.
    EXPECT_EQ(readWhole(settingsPath())
                  .find("[Defaults]\nTab Displayed=0\nLanguage=0\nDecimal Places=4\nInch "
                        "Fraction=16\n"),
              0u);
    // Closing wrote the file without adding a box.
    EXPECT_EQ(m_boxes.size(), 1u) << "no box at exit";
}

TEST_F(MainFormTest, ClipboardLineWithSeparators)
{
    start();
    clickTab(3);
    clickUnit(fromList(), "Feet");
    clickUnit(toList(), "Millimetres");
    typeFrom(QStringLiteral("1234.5"));
    // Clearing first lets the wait below tell the new copy from any older clipboard text.
    QGuiApplication::clipboard()->clear();
    QTest::keyClick(&fromEditor(), Qt::Key_C, Qt::AltModifier);  // the Copy button's accelerator
    // The Copy button's click lands after its accelerator's key event, so the test waits for the
    // text.
    EXPECT_TRUE(QTest::qWaitFor([] { return !QGuiApplication::clipboard()->text().isEmpty(); }));
    // From is kept as typed; To uses the fixture's "," thousands separator and "." decimal
    // separator: 1234.5 feet × 304.8 = 376,275.6 millimetres.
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
    // The saved placement line must come before the [Defaults] section.
    EXPECT_LT(saved.find("MainForm=200,"), saved.find("[Defaults]")) << "the placement comes first";

    // Overwriting the file with a marker shows whether a later end writes it again: after
    // FormDestroy and a second close it must still read "marker", so a window saves only once.
    writeSettings("marker");
    m_form->FormDestroy();  // a second way of ending, such as the session manager after a close
    m_form->close();
    EXPECT_EQ(readWhole(settingsPath()), "marker");
}

TEST_F(MainFormTest, FailedSaveShowsTheErrorAndKeepsTheOldFile)
{
    writeSettings("[Defaults]\nDecimal Places=3\n");
    // With only owner read permission the save at close fails; the box names the path and the old
    // contents stay as they were.
    std::filesystem::permissions(settingsPath(), std::filesystem::perms::owner_read);
    start();
    m_form->close();
    ASSERT_EQ(m_boxes.size(), 1u);
    EXPECT_EQ(m_boxes[0].text, QString::fromStdString("Unable to write to " + settingsPath() + "."));
    EXPECT_EQ(readWhole(settingsPath()), "[Defaults]\nDecimal Places=3\n");
}

// A bad settings file: the window starts with what can be read, tells why once, keeps the
// file as it was beside it, and the exit writes a good file without a box.
TEST_F(MainFormTest, ABadSettingsFileIsToldOnceAtStartAndMendedAtExit)
{
    // Each case makes a bad settings file at the path and gives the decimals expected at start and
    // part of the box's text.
    const struct {
        const char* name;
        std::function<void(const std::string&)> make;
        unsigned decimals;
        const char* said;
    } cases[] = {
        {"one NUL byte",
         [](const std::string& path) {
             static const char text[] = "[Defaults]\nDecimal Places=9\n\0\n";
             writeWhole(path, std::string(text, sizeof text - 1));
         },
         9, "Line 3 of the settings file "},
        {"a FIFO (reading it would block)", [](const std::string& path) { ::mkfifo(path.c_str(), 0600); }, 4,
         " is a FIFO, so the built-in settings are used. It was moved to "},
    };
    for (const auto& c : cases) {
        c.make(settingsPath());
        start();
        EXPECT_EQ(decimals().Value(), c.decimals) << c.name;
        ASSERT_EQ(shownBoxes().size(), 1u) << c.name;
        EXPECT_EQ(m_boxes[0].title, ApplicationTitle);
        EXPECT_TRUE(m_boxes[0].text.contains(QString::fromUtf8(c.said))) << m_boxes[0].text.toStdString();
        // The box names where the bad file was kept: the settings path followed by ".unreadable-".
        EXPECT_TRUE(m_boxes[0].text.contains(QString::fromStdString(settingsPath() + ".unreadable-")));
        // Closing must write a regular file in its place and show no second box.
        m_form->close();
        EXPECT_EQ(m_boxes.size(), 1u) << c.name << ": the exit saved without a box";
        EXPECT_TRUE(std::filesystem::is_regular_file(settingsPath())) << c.name;
        // The window goes before the data module it was built on, the same order as the fixture's
        // destructor.
        m_form.reset();
        m_data.reset();
        m_boxes.clear();
        // A second start on the file just written shows no box and reads the same decimals.
        start();
        EXPECT_EQ(decimals().Value(), c.decimals) << c.name;
        EXPECT_TRUE(shownBoxes().empty()) << c.name << ": the next start finds a good file";
        m_form.reset();
        m_data.reset();
        // Removing the file gives the next case a free path, which mkfifo needs since it fails
        // when the path already exists.
        std::filesystem::remove(settingsPath());
    }
}

TEST_F(MainFormTest, CancelledOptionsChangeNothing)
{
    start();
    // The accelerator clicks the button once its press is drawn, so the dialog comes later.
    bool shown = false;
    // The timer polls every 10 ms for a modal window and sends Escape to it, because the Options
    // dialog opens only once the accelerator's click lands.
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
    // shown alone is not enough; the wait lasts until Escape has closed the dialog and no modal
    // window remains.
    ASSERT_TRUE(QTest::qWaitFor([&shown] { return shown && !QApplication::activeModalWidget(); }));
    // From still holds 1 on the first tab, so an unchanged result shows that cancelling left the
    // conversion as it was.
    EXPECT_EQ(to().AsString(), "1.0000");
    EXPECT_TRUE(shownBoxes().empty());
}

}  // namespace
}  // namespace pelbrook
