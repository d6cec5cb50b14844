// Pelbrook unit conversion utility. Licensed under the MIT licence.
// Swap, Find, the chain shown, every unit at once and feet-inches, driven by keys.
#include "app/UnitFinder.h"
#include "tests/app/MainFormFixture.h"

#include <QApplication>
#include <QClipboard>
#include <QLabel>
#include <QListWidget>
#include <QToolButton>

#include <gtest/gtest.h>

namespace pelbrook {
namespace {

// Returns the widget that has keyboard focus, so each key goes where a user's key would and the
// tests notice when a command moves the focus.
QWidget* focused()
{
    return QApplication::focusWidget();
}

// Adds to the main-window fixture the Find field, looked up by object name, and a check that a
// unit list shows its selection.
class FeaturesTest : public MainFormTest {
protected:
    TUnitFinder& finder() { return control<TUnitFinder>("FindField"); }

    // True only when the list is shown and its current item's rectangle lies inside the viewport,
    // so a selection moved by a command must also be scrolled into view.
    bool selectionVisible(TUnitListBox& list)
    {
        return list.isVisible() && list.viewport()->rect().contains(list.visualItemRect(list.currentItem()));
    }
};

// Ctrl+R swaps From and To in both lists, and the typed From text stays as it was.
TEST_F(FeaturesTest, SwapTradesTheUnitsKeepsTheValueAndConvertsBack)
{
    start();
    pick(DistanceTab, "Feet", "Metres");
    typeFrom("3");
    EXPECT_EQ(to().AsString(), "0.9144");
    QTest::keyClick(focused(), Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(fromList().SelectedName(), "Metres");
    EXPECT_EQ(toList().SelectedName(), "Feet");
    EXPECT_EQ(from().Text(), "3");
    // The same 3 now reads as metres: 3 ÷ 0.3048 = 9.84252 feet, shown to four places.
    EXPECT_EQ(to().AsString(), "9.8425");
    EXPECT_TRUE(selectionVisible(fromList()));
    EXPECT_TRUE(selectionVisible(toList()));
    // A second swap restores the first pair and its result, so swapping twice changes nothing.
    QTest::keyClick(focused(), Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(fromList().SelectedName(), "Feet");
    EXPECT_EQ(to().AsString(), "0.9144");
}

TEST_F(FeaturesTest, SwapButtonSitsBetweenCopyAndOptions)
{
    start();
    // The captions are taken in the order findChildren returns the buttons, and that order is what
    // the index checks below compare.
    const QList<QToolButton*> buttons = m_form->findChildren<QToolButton*>();
    QStringList captions;
    for (QToolButton* button : buttons)
        captions << button->text();
    const auto copy = captions.indexOf(QStringLiteral("&Copy"));
    EXPECT_EQ(captions.indexOf(QStringLiteral("S&wap")), copy + 1);
    EXPECT_EQ(captions.indexOf(QStringLiteral("&Options")), copy + 2);
    pick(TemperatureTab, "Celsius", "Kelvin");
    typeFrom("10");
    // Clicks the button just after Copy, which is Swap: 10 °C to Kelvin becomes Kelvin to Celsius,
    // and 10 K is 10 − 273.15 = −263.15 °C.
    QTest::mouseClick(buttons[static_cast<int>(copy) + 1], Qt::LeftButton);
    EXPECT_EQ(fromList().SelectedName(), "Kelvin");
    EXPECT_EQ(to().AsString(), "-263.1500");
}

// The From value is typed before Find is used, so the test can show that taking a unit from Find
// puts the focus back on the From editor.
TEST_F(FeaturesTest, FindPsiThenEnterTakesItAsFromOnThePressureTab)
{
    start();
    typeFrom("2");
    QTest::keyClick(focused(), Qt::Key_F, Qt::ControlModifier);
    EXPECT_EQ(focused(), &finder());
    QTest::keyClicks(focused(), QStringLiteral("psi"));
    ASSERT_TRUE(finder().Results().isVisible());
    // The first result names the unit and, in brackets, its tab.
    EXPECT_EQ(finder().Results().item(0)->text(), "PSI  (Pressure)");
    QTest::keyClick(focused(), Qt::Key_Return);
    EXPECT_EQ(tabs().TabIndex(), PressureTab);
    EXPECT_EQ(fromList().SelectedName(), "PSI");
    EXPECT_FALSE(finder().Results().isVisible());
    EXPECT_EQ(focused(), &fromEditor()) << "the focus returns";
    EXPECT_TRUE(line("ChainLine").startsWith("PSI → "));
}

// Shift+Enter puts the found unit in To and leaves From alone: 1 m ÷ 201.168 m per furlong ≈
// 0.00497, shown as 0.0050.
TEST_F(FeaturesTest, FindShiftEnterTakesTheUnitAsTo)
{
    start();
    pick(DistanceTab, "Metres", "Metres");
    typeFrom("1");
    QTest::keyClick(focused(), Qt::Key_F, Qt::ControlModifier);
    QTest::keyClicks(focused(), QStringLiteral("furlong"));
    QTest::keyClick(focused(), Qt::Key_Return, Qt::ShiftModifier);
    EXPECT_EQ(tabs().TabIndex(), DistanceTab);
    EXPECT_EQ(fromList().SelectedName(), "Metres") << "the From unit stays";
    EXPECT_EQ(toList().SelectedName(), "Furlongs");
    EXPECT_EQ(to().AsString(), "0.0050");
}

TEST_F(FeaturesTest, FindEscapeChangesNothingAndReturns)
{
    start();
    pick(DistanceTab, "Feet", "Metres");
    typeFrom("3");
    QTest::keyClick(focused(), Qt::Key_F, Qt::ControlModifier);
    QTest::keyClicks(focused(), QStringLiteral("kelvin"));
    // Moving down the results before Escape still changes nothing. Escape also empties the search
    // text and hides the results.
    QTest::keyClick(focused(), Qt::Key_Down);
    QTest::keyClick(focused(), Qt::Key_Escape);
    EXPECT_EQ(focused(), &fromEditor());
    EXPECT_EQ(tabs().TabIndex(), DistanceTab);
    EXPECT_EQ(fromList().SelectedName(), "Feet");
    EXPECT_TRUE(finder().text().isEmpty());
    EXPECT_FALSE(finder().Results().isVisible());

    // Reached by the mouse, it returns the focus just the same.
    QTest::mouseClick(&finder(), Qt::LeftButton);
    // A mouse click must give the Find field the focus before the keys are typed, or the Escape
    // below would go elsewhere.
    ASSERT_EQ(focused(), &finder());
    QTest::keyClicks(focused(), QStringLiteral("bar"));
    QTest::keyClick(focused(), Qt::Key_Escape);
    EXPECT_EQ(focused(), &fromEditor());
}

// Covers three kinds of conversion: a chain of factors (feet through inches to metres), an offset
// formula, and a reciprocal.
TEST_F(FeaturesTest, ChainLineAndToolTipForThreeKindsOfUnit)
{
    start();
    const struct {
        int tab;
        const char* from;
        const char* to;
        const char* chain;
    } cases[] = {
        {DistanceTab, "Feet", "Metres", "Feet → Metres: × 12 × 0.0254"},
        {TemperatureTab, "Fahrenheit", "Celsius", "Fahrenheit → Celsius: (x − 32) × 5 ÷ 9"},
        {FuelTab, "Litres per 100 Kilometres", "Kilometres per Litre",
         "Litres per 100 Kilometres → Kilometres per Litre: 100 ÷ x"},
    };
    // From is typed once. Each pick then changes only the units, so the chain line and the tooltip
    // are checked as each pair is shown.
    typeFrom("5");
    for (const auto& c : cases) {
        pick(c.tab, c.from, c.to);
        EXPECT_EQ(line("ChainLine"), c.chain);
        // The To tooltip is the result text, the words "Resultant Value" and the chain, each on
        // its own line.
        EXPECT_EQ(to().toolTip(), to().text() + QStringLiteral("\nResultant Value\n") + c.chain);
    }
}

// The corrected unit figures reach the window's result with every bit: a jeweller's point
// is a hundredth of a carat, a Russian lot three zolotniki, a tsubo 400/121 square metres.
TEST_F(FeaturesTest, CorrectedUnitFiguresReachTheResult)
{
    start();
    const struct {
        int tab;
        const char* from;
        const char* to;
        // The expected figures are long doubles compared with EXPECT_EQ, not a tolerance, so any
        // rounding on the way to the result fails the test.
        Extended expected;
    } cases[] = {
        {MassTab, "Points", "Carats", 0.01L},
        {MassTab, "Lot (Russian)", "Zolotnik", 3},
        {AreaTab, "Tsubo", "Square Metres", 400.0L / 121},
    };
    typeFrom("1");
    for (const auto& c : cases) {
        pick(c.tab, c.from, c.to);
        EXPECT_EQ(to().AsFloat(), c.expected) << c.from << " to " << c.to;
    }
}

// F4 puts a table of every unit in place of the To list. It holds 68 rows for the Distance tab.
TEST_F(FeaturesTest, EveryUnitTableOfThreeFeet)
{
    start();
    pick(DistanceTab, "Feet", "Metres");
    typeFrom("3");
    QTest::keyClick(focused(), Qt::Key_F4);
    ASSERT_TRUE(table().isVisible());
    EXPECT_FALSE(toList().isVisible());
    EXPECT_EQ(table().rowCount(), 68);
    const int metres = tableRow("Metres");
    ASSERT_GE(metres, 0);
    // 3 ft = 0.9144 m, shown as 0.914400 to six significant figures.
    EXPECT_EQ(table().item(metres, 1)->text(), "0.914400") << "six significant figures unless chosen otherwise";
    for (int row = 0; row < table().rowCount(); ++row)
        EXPECT_EQ(table().item(row, 0)->text(), fromList().item(row)->text()) << "sorted like the lists";

    // The keys are added after the typed 3, so the field reads 30: 30 × 0.3048 = 9.144 m and 30 ×
    // 12 = 360 inches. The table changes without any other action.
    QTest::keyClicks(&fromEditor(), QStringLiteral("0"));  // 30 feet, refreshed at the keystroke
    EXPECT_EQ(table().item(metres, 1)->text(), "9.14400");
    EXPECT_EQ(table().item(tableRow("Inches"), 1)->text(), "360.000");

    // Ctrl+C goes to the table itself, which must have the focus for its copy to be the one
    // tested.
    table().setFocus(Qt::OtherFocusReason);
    QTest::keyClick(&table(), Qt::Key_C, Qt::ControlModifier);
    const QString copied = QGuiApplication::clipboard()->text();
    // The copied text holds 68 line breaks, one unit per row, each as a name and a value separated
    // by a tab.
    EXPECT_EQ(copied.count(QLatin1Char('\n')), 68);
    EXPECT_TRUE(copied.contains(QStringLiteral("\nMetres\t9.14400\n")));

    // F4 a second time brings back the To list.
    QTest::keyClick(focused(), Qt::Key_F4);
    EXPECT_FALSE(table().isVisible());
    EXPECT_TRUE(toList().isVisible());
}

TEST_F(FeaturesTest, EveryUnitTableShowsRefusals)
{
    start();
    // -218.53 °Ré passes its own test but is -273.1625 °C, below absolute zero for every
    // scale out of Celsius; Celsius itself tests nothing more.
    pick(TemperatureTab, "Réaumur", "Celsius");
    // The table is opened before typing, so its cells come from the refresh at each keystroke.
    QTest::keyClick(focused(), Qt::Key_F4);
    typeFrom("-218.53");
    EXPECT_EQ(table().item(tableRow("Kelvin"), 1)->text(), "Temperature cannot be below -273.15 C");
    EXPECT_EQ(table().item(tableRow("Réaumur"), 1)->text(), "Temperature cannot be below -273.15 C");
    // Celsius shows the converted figure: −218.53 × 1.25 = −273.1625, rounded to six significant
    // figures as −273.163.
    EXPECT_EQ(table().item(tableRow("Celsius"), 1)->text(), "-273.163");
}

TEST_F(FeaturesTest, FeetInchesLineOnTheDistanceTab)
{
    start();
    pick(DistanceTab, "Metres", "Feet");
    typeFrom("1.2");
    // 1.2 m is 47.2441 inches, or 3 ft 11.2441 in. The figure in brackets is the shown fraction
    // minus the exact value: 11.25 − 11.2441 = +0.0059.
    EXPECT_EQ(line("FeetInchesLine"), "3′ 11 ¼″ (+0.0059″)");
    clickUnit(toList(), "Yards");
    // Yards shows the same line because the length in From has not changed.
    EXPECT_EQ(line("FeetInchesLine"), "3′ 11 ¼″ (+0.0059″)");
    clickUnit(toList(), "Centimetres");
    EXPECT_EQ(line("FeetInchesLine"), "") << "only for feet, inches and yards";
    clickUnit(toList(), "Inches");
    // With To in Inches and 1.19 m typed, the length is 3 ft 10.8504 in. It is shown as 10 ⅞,
    // which is 0.0246 over the exact value.
    typeFrom("1.19");
    EXPECT_EQ(line("FeetInchesLine"), "3′ 10 ⅞″ (+0.025″)");
    // Leaving the Distance tab empties the line.
    clickTab(TemperatureTab);
    EXPECT_EQ(line("FeetInchesLine"), "");
}

TEST_F(FeaturesTest, FeetInchesDenominatorComesFromTheSettings)
{
    // Inch Fraction sets the denominator: 10.8504 × 64 ≈ 694.4, which rounds to 694/64 = 10 27/32
    // = 10.84375, or 0.0066 under the exact value.
    writeSettings("[Defaults]\nInch Fraction=64\n");
    start();
    pick(DistanceTab, "Metres", "Inches");
    typeFrom("1.19");
    EXPECT_EQ(line("FeetInchesLine"), "3′ 10 ²⁷⁄₃₂″ (−0.0066″)");
}

// For Feet, From also reads the forms ' and ", ft and in, and whole-plus-fraction inches with or
// without a hyphen: 3 × 12 + 11.25 = 47.25 and 5 × 12 + 6.5 = 66.5.
TEST_F(FeaturesTest, FromFieldReadsFeetAndInchesForFeetOrInches)
{
    start();
    pick(DistanceTab, "Feet", "Inches");
    const struct {
        const char* typed;
        const char* inches;
    } cases[] = {{"3'11-1/4\"", "47.2500"}, {"3 ft 11 1/4 in", "47.2500"}, {"5' 6.5\"", "66.5000"}};
    for (const auto& c : cases) {
        typeFrom(c.typed);
        EXPECT_EQ(to().AsString(), c.inches) << c.typed;
    }
    // Left, the field shows the value it read, in feet, as it does for an expression.
    clickUnit(fromList(), "Inches");
    // The 5' 6.5" left in the field is rewritten in feet: 66.5 ÷ 12 = 5.54167, shown as 5.5417. It
    // is then read as Inches, so To shows the same figure.
    EXPECT_EQ(from().Text(), "5.5417");
    EXPECT_EQ(to().AsString(), "5.5417");
    clickUnit(fromList(), "Metres");
    typeFrom("5' 6.5\"");
    // In Metres the feet-and-inches text is not read. To is left empty, and the hint line reports
    // that From cannot be converted.
    EXPECT_TRUE(to().AsString().isEmpty()) << "no feet and inches for metres";
    EXPECT_TRUE(hintLine().Caption().startsWith("The From value cannot be converted"));
}

}  // namespace
}  // namespace pelbrook
