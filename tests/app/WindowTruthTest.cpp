// Pelbrook unit conversion utility. Licensed under the MIT licence.
// What the window shows is the result of what is on screen, or why there is none; a refusal
// never interrupts typing. Driven by keys and clicks as a user would.
#include "tests/app/MainFormFixture.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QMenu>
#include <QTimer>
#include <QToolButton>

#include <gtest/gtest.h>

namespace pelbrook {
namespace {

// The hint line's caption when nothing is refused; the tests compare against it to show that a
// refusal has been cleared.
const QString DefaultHint =
    QStringLiteral("Hold your Mouse over the various fields to receive Hints about what is happening.");

// Each text, typed key by key over an unreadable one, ends at a real zero.
class RealZeroTest : public MainFormTest, public ::testing::WithParamInterface<const char*> {};

// Typing abc first leaves To empty, so each zero must replace an unreadable value rather than an
// earlier result; leaving From by Tab then rewrites its text at the four decimals shown.
TEST_P(RealZeroTest, ShowsInToAfterUnreadableText)
{
    start();
    typeFrom(QStringLiteral("abc"));
    ASSERT_EQ(to().AsString(), "");
    typeFrom(QString::fromLatin1(GetParam()));
    EXPECT_EQ(to().AsString(), "0.0000");
    EXPECT_EQ(hintLine().Caption(), DefaultHint);
    QTest::keyClick(&fromEditor(), Qt::Key_Tab);
    EXPECT_EQ(from().Text(), "0.0000");
    EXPECT_EQ(to().AsString(), "0.0000");
    EXPECT_TRUE(shownBoxes().empty());
}

// Zero reached four ways: typed, by subtraction, by a product and by a sum of opposites.
INSTANTIATE_TEST_SUITE_P(Texts, RealZeroTest, ::testing::Values("0", "2-2", "0*5", "-1+1"));

TEST_F(MainFormTest, RefusedTemperatureLeavesNoOlderResultAndOneBoxPerClick)
{
    start();
    pick(TemperatureTab, "Celsius", "Kelvin");
    typeFrom(QStringLiteral("-300"));
    // Typing -300 passes through -3 and -30, which convert; To must not keep the -30 result once
    // -300 is refused.
    EXPECT_EQ(to().AsString(), "") << "not the result for -30, typed on the way";
    EXPECT_EQ(hintLine().Caption(), "Temperature cannot be below -273.15 C.");
    EXPECT_TRUE(shownBoxes().empty());
    // Choosing another To unit leaves From while it still holds the refused value, which is what
    // raises the box; the chain line follows the new unit even without a result.
    clickUnit(toList(), QStringLiteral("Réaumur"));
    ASSERT_EQ(shownBoxes().size(), 1u) << "leaving From on the refused value tells it once";
    EXPECT_EQ(m_boxes[0].text, "Temperature cannot be below -273.15 C.");
    EXPECT_EQ(to().AsString(), "");
    EXPECT_TRUE(line("ChainLine").contains(QStringLiteral("Réaumur"))) << line("ChainLine").toStdString();
    EXPECT_FALSE(line("ChainLine").contains(QStringLiteral("Kelvin"))) << line("ChainLine").toStdString();
    typeFrom(QStringLiteral("-30"));
    // -30 Celsius in Réaumur is -30 × 0.8 = -24.
    EXPECT_EQ(to().AsString(), "-24.0000");
    EXPECT_EQ(hintLine().Caption(), DefaultHint);
}

TEST_F(MainFormTest, OverflowEmptiesToInsteadOfKeepingTheOldResult)
{
    start();
    pick(DistanceTab, "Feet", "Angstroms");
    // The factor from feet to angstroms is 3.048e9, so this gives about 3e4909, which still shows;
    // 1e4930 would give about 3e4939, which the test expects to overflow.
    typeFrom(QStringLiteral("1e4900"));
    ASSERT_FALSE(to().AsString().isEmpty());
    typeFrom(QStringLiteral("1e4930"));
    EXPECT_EQ(to().AsString(), "");
    EXPECT_TRUE(hintLine().Caption().contains(QStringLiteral("overflow"))) << hintLine().Caption().toStdString();
    EXPECT_TRUE(shownBoxes().empty());
}

TEST_F(MainFormTest, UnreadableFromEmptiesTheEveryUnitTableAndTheLines)
{
    start();
    pick(DistanceTab, "Admiralty Miles", "Feet");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
    typeFrom(QStringLiteral("5"));
    ASSERT_FALSE(line("FeetInchesLine").isEmpty());
    // A feet-and-inches text is not read as a From value here, so To, the feet-inches line and
    // every value in the table's second column are emptied.
    typeFrom(QStringLiteral("5' 6.5\""));
    EXPECT_EQ(to().AsString(), "");
    EXPECT_EQ(line("FeetInchesLine"), "");
    for (int row = 0; row < table().rowCount(); ++row)
        EXPECT_EQ(table().item(row, 1)->text(), "") << table().item(row, 0)->text().toStdString();
}

// Zero fuel while typing 0.5: the keys go on into From, the refusal is said on the hint
// line, and the box comes when From is left on the refused value.
TEST_F(MainFormTest, RefusalWhileTypingIsSaidWithoutABoxUntilFromIsLeft)
{
    start();
    pick(FuelTab, "Litres per 100 Kilometres", "Miles per Gallon (US)");
    from().setFocus(Qt::TabFocusReason);
    from().SelectAll();
    // The selection is typed over, so From holds just 0, which the fuel conversion refuses.
    QTest::keyClick(&fromEditor(), Qt::Key_0);
    EXPECT_EQ(to().AsString(), "");
    EXPECT_EQ(hintLine().Caption(), "Litres per 100 KM cannot be 0!");
    EXPECT_EQ(hintLine().accessibleName(), "Litres per 100 KM cannot be 0!");
    QTest::keyClicks(&fromEditor(), QStringLiteral(".5"));
    EXPECT_TRUE(shownBoxes().empty());
    EXPECT_EQ(from().Text(), "0.5");
    // 0.5 litres per 100 kilometres is about 235.215 / 0.5 = 470.43 US miles per gallon.
    EXPECT_EQ(to().AsString(), "470.4292");

    typeFrom(QStringLiteral("0"));
    EXPECT_TRUE(shownBoxes().empty());
    // Return on the refused 0 raises the one box; afterwards From keeps the focus with its whole
    // text selected, so the next key replaces it.
    QTest::keyClick(&fromEditor(), Qt::Key_Return);
    ASSERT_EQ(shownBoxes().size(), 1u);
    EXPECT_EQ(m_boxes[0].text, "Litres per 100 KM cannot be 0!");
    EXPECT_TRUE(from().Focused());
    EXPECT_EQ(fromEditor().selectedText(), fromEditor().text());
}

TEST_F(MainFormTest, FromHasTheFocusAtStartSoTheFirstKeyIsTheValue)
{
    start();
    EXPECT_EQ(QApplication::focusWidget(), &fromEditor());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_7);
    EXPECT_EQ(from().Text(), "7");
    EXPECT_EQ(to().AsString(), "7.0000");
}

TEST_F(MainFormTest, WideNumbersShowTheirLeadingDigitsAndTheWholeValueInTheToolTip)
{
    start();
    // Eighteen decimals make the To text wider than its field: 1234567.891 metres × 39.37 inches
    // per metre is 48,604,937.86867, followed by further zeros.
    decimals().SetValue(18);
    clickTab(DistanceTab);
    clickUnit(fromList(), "Metres");
    clickUnit(toList(), "Inches (US Survey)");
    typeFrom(QStringLiteral("1234567.891"));
    QTest::keyClick(&fromEditor(), Qt::Key_Tab);
    for (TQelFloatEdit* field : {&fromEditor(), &to()})
        EXPECT_EQ(field->cursorPosition(), 0) << field->text().toStdString();
    EXPECT_TRUE(from().toolTip().contains(fromEditor().text())) << from().toolTip().toStdString();
    EXPECT_TRUE(to().toolTip().contains(to().text())) << to().toolTip().toStdString();
    EXPECT_TRUE(to().text().startsWith(QStringLiteral("48,604,937.8686"))) << to().text().toStdString();

    const int fromWidth = from().width();
    const int toWidth = to().width();
    m_form->resize(m_form->width() + 400, m_form->height());
    QCoreApplication::processEvents();
    // The 400 extra pixels go to the two fields, more than 100 each, while they stay in order
    // without overlapping the decimals field.
    EXPECT_GT(from().width(), fromWidth + 100);
    EXPECT_GT(to().width(), toWidth + 100);
    EXPECT_LE(from().geometry().right(), to().geometry().left());
    EXPECT_LE(to().geometry().right(), decimals().geometry().left());
}

TEST_F(MainFormTest, EveryUnitTableIsOneTabStopAndCopiesWhole)
{
    start();
    pick(DistanceTab, "Feet", "Metres");
    typeFrom(QStringLiteral("3"));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
    QTest::mouseClick(table().viewport(), Qt::LeftButton, {}, table().visualItemRect(table().item(2, 0)).center());
    ASSERT_EQ(QApplication::focusWidget(), &table());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Down);
    // The click made row 2 current, so one Down reaches row 3.
    EXPECT_EQ(table().currentRow(), 3) << "arrows move inside";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    const QString copied = QGuiApplication::clipboard()->text();
    // One line per row, each ending in a newline, so the count of newlines equals the row count.
    EXPECT_EQ(copied.count(QLatin1Char('\n')), table().rowCount()) << "the whole table";
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_FALSE(table().isAncestorOf(QApplication::focusWidget()) || QApplication::focusWidget() == &table())
        << "Tab leaves the table";

    // The context menu offers the row the click was on; it runs its own loop, so the
    // item is picked from inside that loop.
    QTableWidgetItem* metres = table().item(tableRow("Metres"), 0);
    table().scrollToItem(metres);
    // Polls every 10 milliseconds and stops once a menu is up, so R is sent only once.
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&poll] {
        if (auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget())) {
            poll.stop();
            QTest::keyClick(menu, Qt::Key_R);
        }
    });
    poll.start(10);
    // Through the window, where the platform's right click becomes a context-menu request.
    const QPoint onMetres = table().viewport()->mapTo(m_form.get(), table().visualItemRect(metres).center());
    QTest::mouseClick(m_form->windowHandle(), Qt::RightButton, {}, onMetres);
    // 3 feet is 0.9144 metres, copied with its unit name and a tab at six figures.
    EXPECT_TRUE(QTest::qWaitFor([] { return QGuiApplication::clipboard()->text() == "Metres\t0.914400\n"; }))
        << QGuiApplication::clipboard()->text().toStdString();
}

TEST_F(MainFormTest, EveryUnitTableNeverShowsANonzeroValueAsZero)
{
    start();
    pick(DistanceTab, "Admiralty Miles", "Feet");
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F4);
    typeFrom(QStringLiteral("5"));
    // In significant figures, six unless chosen otherwise.
    EXPECT_EQ(table().item(tableRow("Astronomical Units"), 1)->text(), "6.19388E-8");
    // 5 admiralty miles at 6,080 feet each is 30,400 feet, shown to six figures as 30,400.0, while
    // a tiny value such as the astronomical units still shows its digits.
    EXPECT_EQ(table().item(tableRow("Feet"), 1)->text(), "30,400.0");
}

TEST_F(MainFormTest, ChainLineFitsAndKeepsTheWholeChainInItsToolTip)
{
    start();
    pick(FlowTab, "Cubic Feet per Minute", "Acre-Feet per Day");
    const auto& chain = control<QLabel>("ChainLine");
    EXPECT_TRUE(chain.toolTip().startsWith(QStringLiteral("Cubic Feet per Minute → Acre-Feet per Day: × 1728")))
        << chain.toolTip().toStdString();
    // The label's visible text fits its width while the tool tip, holding the whole chain, would
    // not, so a shortened text is shown.
    EXPECT_LE(chain.fontMetrics().horizontalAdvance(chain.text()), chain.width()) << chain.text().toStdString();
    EXPECT_GT(chain.fontMetrics().horizontalAdvance(chain.toolTip()), chain.width()) << "long enough to need it";
}

// Each command's tool tip names the shortcut its action carries.
TEST_F(MainFormTest, CommandToolTipsShowTheShortcutsOfTheirActions)
{
    start();
    const struct {
        const char* name;
        const char* keys;
    } commands[] = {{"SwapCommand", "Ctrl+R"}, {"AllUnitsCommand", "F4"}, {"FindCommand", "Ctrl+F"}};
    for (const auto& command : commands) {
        auto* action = m_form->findChild<QAction*>(QString::fromLatin1(command.name));
        ASSERT_NE(action, nullptr) << command.name;
        EXPECT_EQ(action->shortcut().toString(QKeySequence::NativeText), command.keys);
        // The tool tip must hold the shortcut in parentheses, as in (Ctrl+R).
        EXPECT_TRUE(action->toolTip().contains(QStringLiteral("(") + QLatin1String(command.keys) + QStringLiteral(")")))
            << action->toolTip().toStdString();
    }
    // Ctrl+R runs the swap; no box is expected from it.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_R, Qt::ControlModifier);
    EXPECT_TRUE(shownBoxes().empty());
}

}  // namespace
}  // namespace pelbrook
