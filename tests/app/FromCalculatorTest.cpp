// Pelbrook unit conversion utility. Licensed under the MIT licence.
// The From field's popup calculator in the main window.
#include "tests/app/MainFormFixture.h"
#include "tests/ui/CalcTestSupport.h"
#include "ui/QelkitCalcForm.h"
#include "ui/QelkitCalculator.h"

#include <QToolButton>

#include <optional>
#include <stdexcept>

#include <gtest/gtest.h>

namespace pelbrook {
namespace {

class FromCalculatorTest : public MainFormTest {
protected:
    // The From field on Feet to Inches, holding 7.
    void startOnFeetToInches()
    {
        start();
        clickTab(3);  // Distance
        clickUnit(fromList(), "Feet");
        clickUnit(toList(), "Inches");
        typeFrom(QStringLiteral("7"));
        // 7 ft × 12 = 84 in. Each popup case starts from this state.
        ASSERT_EQ(to().AsString(), "84.0000");
    }

    QToolButton& calcButton()
    {
        // The calculator button is the From field's tool-button child. A missing one throws, so
        // the test fails with a message and does not use a null pointer.
        auto* button = from().findChild<QToolButton*>();
        if (!button)
            throw std::runtime_error("From has no calculator button");
        return *button;
    }

    // The calculator component belongs to the data module, and the From field uses it.
    TQelCalculator& calculator() { return m_data->QelCalculator1(); }
};

// The popup opens either from the button or with Alt+Down in the From editor.
enum class Opener { Button, AltDown };

// One run of the popup: how it opens, what is typed, the key that leaves it, and what From and To
// show afterwards.
struct PopupCase {
    const char* name;
    Opener opener;
    const char* keys;      // typed into the popup
    Qt::Key leaveKey;      // the key that closes it
    Extended from;         // From's value afterwards; it starts at 7
    const char* fromText;  // as From shows it
    const char* to;        // the Inches shown in To
};

class FromPopupTest : public FromCalculatorTest, public ::testing::WithParamInterface<PopupCase> {};

TEST_P(FromPopupTest, TheSharedPopupTransfersIntoFromAndConverts)
{
    startOnFeetToInches();
    QString popupTitle;
    // The callback runs once the popup is shown modally. It types the keys, evaluates them with
    // Return, and then leaves with the case's key.
    whenModalShows([&](QWidget& window) {
        popupTitle = window.windowTitle();
        typeInto(window, GetParam().keys);
        QTest::keyClick(window.focusWidget(), Qt::Key_Return);  // "=" in the calculator
        QTest::keyClick(window.focusWidget(), GetParam().leaveKey);
    });
    if (GetParam().opener == Opener::Button)
        QTest::mouseClick(&calcButton(), Qt::LeftButton);
    else
        QTest::keyClick(&fromEditor(), Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(popupTitle, "Calculator") << "the data module's calculator opened";
    EXPECT_EQ(from().AsFloat(), GetParam().from);
    EXPECT_EQ(from().Text(), GetParam().fromText);
    EXPECT_EQ(to().AsString(), GetParam().to);
    EXPECT_TRUE(from().Focused());
    // No message box is left showing after the popup closes.
    EXPECT_TRUE(shownBoxes().empty());
}

// F10 moves the result into From, which then shows four decimals, for example "5.0000" and 5 × 12
// = 60 inches. "*2" works on the 7 already shown: 14 ft gives 168 in. Escape leaves From's text
// and value as they were.
INSTANTIATE_TEST_SUITE_P(
    Popups, FromPopupTest,
    ::testing::Values(PopupCase{"ButtonAndF10Transfer", Opener::Button, "2+3", Qt::Key_F10, 5, "5.0000", "60.0000"},
                      PopupCase{"AltDownAndF10Transfer", Opener::AltDown, "2+3", Qt::Key_F10, 5, "5.0000", "60.0000"},
                      PopupCase{"OnTheValueShown", Opener::AltDown, "*2", Qt::Key_F10, 14, "14.0000", "168.0000"},
                      PopupCase{"EscapeKeepsFrom", Opener::Button, "2+3", Qt::Key_Escape, 7, "7", "84.0000"},
                      PopupCase{"AltDownEscapeKeepsFrom", Opener::AltDown, "9", Qt::Key_Escape, 7, "7", "84.0000"}),
    [](const auto& info) { return std::string(info.param.name); });

struct SwitchesCase {
    const char* name;
    const char* settings;
    bool radians;
    bool prefixFunctions;
    bool precedence;
    int decimals;
};

class FromCalculatorSwitchesTest : public FromCalculatorTest, public ::testing::WithParamInterface<SwitchesCase> {};

// The settings reach the component at start-up, and through it the popup's engine.
TEST_P(FromCalculatorSwitchesTest, SettingsReachTheComponentAndThePopup)
{
    writeSettings(GetParam().settings);
    start();
    EXPECT_EQ(calculator().Radians(), GetParam().radians);
    EXPECT_EQ(calculator().PrefixFunctions(), GetParam().prefixFunctions);
    EXPECT_EQ(calculator().Precedence(), GetParam().precedence);
    EXPECT_EQ(calculator().DecimalPlaces(), GetParam().decimals);

    // The values stay empty, or −1 for decimals, unless the popup opens. If it never shows, the
    // comparisons below fail.
    std::optional<bool> radians, prefix, precedence;
    int decimals = -1;
    whenModalShows([&](QWidget& window) {
        IQelCalcEngine& engine = dynamic_cast<TQelCalcForm&>(window).Engine();
        // The engine reports an angle mode, and the test compares it with the radians switch.
        radians = engine.AngleMode() == TQelAngleMode::eamRadians;
        prefix = engine.PrefixFunctions();
        precedence = engine.Precedence();
        decimals = engine.DecimalPlaces();
        QTest::keyClick(window.focusWidget(), Qt::Key_Escape);
    });
    QTest::mouseClick(&calcButton(), Qt::LeftButton);
    EXPECT_EQ(radians, GetParam().radians);
    EXPECT_EQ(prefix, GetParam().prefixFunctions);
    EXPECT_EQ(precedence, GetParam().precedence);
    EXPECT_EQ(decimals, GetParam().decimals);
}

// An empty file gives radians, prefix functions, precedence and four decimals. A file that omits a
// key keeps that key's default, as with radians in PrefixOnly.
INSTANTIATE_TEST_SUITE_P(
    Files, FromCalculatorSwitchesTest,
    ::testing::Values(SwitchesCase{"BuiltIn", "", true, true, true, 4},
                      SwitchesCase{"AllOff", "[Defaults]\nCalc in Radians=0\nPrefix Functions=0\nPrecedence=0\n", false,
                                   false, false, 4},
                      SwitchesCase{"PrefixOnly", "[Defaults]\nDecimal Places=7\nPrefix Functions=1\nPrecedence=0\n",
                                   true, true, false, 7}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(FromCalculatorTest, TheDecimalsSpinSetsTheComponentsDecimals)
{
    start();
    // Changing the main window's decimals control changes the component's decimal places at once.
    decimals().SetValue(9);
    EXPECT_EQ(calculator().DecimalPlaces(), 9);
}

// The angle mode the user picks in the popup is what the settings file keeps.
TEST_F(FromCalculatorTest, TheAngleModeChosenInThePopupIsSaved)
{
    writeSettings("[Defaults]\nCalc in Radians=0\n");
    start();
    QString shownMode;
    whenModalShows([&](QWidget& window) {
        auto& form = dynamic_cast<TQelCalcForm&>(window);
        // Presses the angle button until the engine is in radians, whichever mode the file set.
        while (form.Engine().AngleMode() != TQelAngleMode::eamRadians)
            form.Press(QStringLiteral("RadBtn"));
        shownMode = form.findChild<QToolButton*>("RadBtn")->text();
        // F10 closes the popup with a transfer, and the test then checks that the chosen mode
        // reaches the component.
        QTest::keyClick(window.focusWidget(), Qt::Key_F10);
    });
    QTest::keyClick(&fromEditor(), Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(shownMode, "rad");
    EXPECT_TRUE(calculator().Radians());
    // Closing the window writes the settings, so the saved file reflects the mode chosen in the
    // popup.
    m_form->close();
    EXPECT_NE(readWhole(settingsPath()).find("Calc in Radians=1\n"), std::string::npos) << readWhole(settingsPath());
}

TEST_F(FromCalculatorTest, TheFieldAndItsButtonAreNamed)
{
    start();
    EXPECT_EQ(from().accessibleName(), "From");
    EXPECT_EQ(calcButton().accessibleName(), "Calculator");
    EXPECT_EQ(calcButton().toolTip(), "Calculator");
    // The From field is linked to the data module's calculator component, not to one of its own.
    EXPECT_EQ(from().CalculatorControl(), &calculator());
}

}  // namespace
}  // namespace pelbrook
