// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "tests/ui/CalcTestSupport.h"

#include "ui/QelkitCalcForm.h"
#include "ui/QelkitContrast.h"
#include "ui/QelkitSpinEdit.h"

#include <QAccessible>
#include <QClipboard>
#include <QGuiApplication>
#include <QToolButton>

#include <algorithm>
#include <set>

namespace pelbrook {
namespace {

// A shown calculator window, active, with the keyboard focus where the window puts it.
class CalcFormTest : public CalcWindowTest {
protected:
    // The base CalcWindowTest is built first, so the ',' and '.' separators and the recording
    // message presenter are in place before the form is shown. showActive fails the test unless
    // the window becomes active, so every test starts with the window's own focus widget holding
    // the keyboard focus.
    CalcFormTest() { showActive(form); }

    // Keys go to the form's current focus widget, or to the form itself when none has focus, so
    // they land wherever the focus has moved.
    void type(const char* keys) { typeInto(form, keys); }
    // Looks the button up by object name and returns nullptr when no QToolButton child carries
    // that name.
    QToolButton* button(const char* name) { return form.findChild<QToolButton*>(QLatin1String(name)); }

    TQelCalcForm form;
};

// One row of the key table: name becomes the test's suffix through the generator lambda, keys are
// typed into the focused widget, and shown is the expected ValueText afterwards.
struct KeyCase {
    const char* name;
    const char* keys;
    const char* shown;
};

class CalcFormKeyTest : public CalcFormTest, public ::testing::WithParamInterface<KeyCase> {};

TEST_P(CalcFormKeyTest, CharacterKeysPressTheirButtons)
{
    type(GetParam().keys);
    // This compares display text, so the default of four places and ',' grouping are part of each
    // case, e.g. 2^10 shows "1,024.0000". Unevaluated entries such as "5_" keep their entry form
    // "-5".
    EXPECT_EQ(form.ValueText(), QLatin1String(GetParam().shown));
}

// Worked cases: in "2+3c4=" the c drops only the 3, so 2+4 = 6. "2vl" gives 10^2 = 100 because v
// inverts the following logarithm. "d30s" switches to degrees before the sine, so sin 30° = 0.5.
INSTANTIATE_TEST_SUITE_P(
    Keys, CalcFormKeyTest,
    ::testing::Values(KeyCase{"SumWithEquals", "12+3=", "15.0000"}, KeyCase{"StarMultiplies", "2*3=", "6.0000"},
                      KeyCase{"XMultiplies", "2x3=", "6.0000"}, KeyCase{"UpperXMultiplies", "2X3=", "6.0000"},
                      KeyCase{"SlashDivides", "9/4=", "2.2500"}, KeyCase{"BracketsGroup", "(1+2)*3=", "9.0000"},
                      KeyCase{"CaretRaises", "2^10=", "1,024.0000"}, KeyCase{"AtTakesTheRoot", "8@3=", "2.0000"},
                      KeyCase{"RTakesTheSquareRoot", "16r", "4.0000"}, KeyCase{"IInverts", "4i", "0.2500"},
                      KeyCase{"PIsPi", "p", "3.1416"}, KeyCase{"UnderscoreChangesSign", "5_", "-5"},
                      KeyCase{"LowerAClearsAll", "2+3a", "0"}, KeyCase{"UpperAClearsAll", "2+3A", "0"},
                      KeyCase{"CClearsTheEntry", "2+3c4=", "6.0000"}, KeyCase{"QSquares", "3q", "9.0000"},
                      KeyCase{"LTakesTheLogarithm", "100l", "2.0000"}, KeyCase{"NTakesTheNaturalLog", "en", "1.0000"},
                      KeyCase{"EIsTheNaturalConstant", "e", "2.7183"},
                      KeyCase{"VInvertsTheNextFunction", "2vl", "100.0000"},
                      KeyCase{"DSwitchesToDegreesForSine", "d30s", "0.5000"}, KeyCase{"OIsTheCosine", "0o", "1.0000"},
                      KeyCase{"TIsTheTangent", "d45t", "1.0000"}, KeyCase{"PercentKey", "200*5%", "5.0000"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CalcFormTest, CommandKeysOfTheKeyboard)
{
    // Backspace turns "12" into "1". Delete then drops the pending "4", so "+2" and Return give
    // 1+2 = 3. The keypad Enter continues from that result: 3+1 = 4.
    type("12");
    QTest::keyClick(&form, Qt::Key_Backspace);
    EXPECT_EQ(form.ValueText(), "1");
    type("+4");
    QTest::keyClick(&form, Qt::Key_Delete);  // clears the entry only
    type("2");
    QTest::keyClick(&form, Qt::Key_Return);
    EXPECT_EQ(form.ValueText(), "3.0000");
    type("+1");
    QTest::keyClick(&form, Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(form.ValueText(), "4.0000");
    type("1");
    // The keypad period, sent with KeypadModifier, must still type the decimal point. The entry
    // "1.5" is not yet evaluated, so it shows without padding to four places.
    QTest::keyClick(&form, Qt::Key_Period, Qt::KeypadModifier);
    type("5");
    EXPECT_EQ(form.ValueText(), "1.5");
}

TEST_F(CalcFormTest, MemoryKeysWithControl)
{
    // Ctrl+P adds 7 to the empty memory, and "a" clears the value but not the memory. Ctrl+Q then
    // subtracts the entry 2, giving 7 - 2 = 5, and Ctrl+R brings 5 back after another clear.
    type("7");
    QTest::keyClick(&form, Qt::Key_P, Qt::ControlModifier);
    EXPECT_EQ(form.MemoryText(), "7.0000") << "Ctrl+P adds to memory";
    type("a2");
    QTest::keyClick(&form, Qt::Key_Q, Qt::ControlModifier);
    EXPECT_EQ(form.MemoryText(), "5.0000") << "Ctrl+Q subtracts from it";
    type("a");
    QTest::keyClick(&form, Qt::Key_R, Qt::ControlModifier);
    EXPECT_EQ(form.ValueText(), "5.0000") << "Ctrl+R recalls it";
    QTest::keyClick(&form, Qt::Key_L, Qt::ControlModifier);
    EXPECT_EQ(form.Engine().Memory(), 0) << "Ctrl+L clears it";
}

// Tab from the keypad visits every shown button, the spinner among them, and comes back.
TEST_F(CalcFormTest, TabReachesEveryButton)
{
    // Buttons inside DecimalsSpin are left out, since they are the spinner's own two (see the 44 +
    // 2 count in FullAndSmallLayouts). The spinner counts through its focus proxy, checked at the
    // end.
    const auto buttons = form.findChildren<QToolButton*>();
    std::set<QWidget*> unvisited;
    for (QToolButton* each : buttons)
        if (!form.DecimalsSpin().isAncestorOf(each))
            unvisited.insert(each);
    // 44 is the full layout's button count without the spinner, so adding or removing a button
    // fails here before the walk starts.
    ASSERT_EQ(unvisited.size(), 44u);
    // The focus widget is a container that holds SevenBtn, not a button, so the whole keypad is a
    // single tab stop.
    ASSERT_TRUE(form.focusWidget()->isAncestorOf(button("SevenBtn"))) << "the keypad holds the focus at first";
    QWidget* keypad = form.focusWidget();
    std::vector<QWidget*> visited;
    // The walk stops once the focus is back on the keypad after at least one press. The 50-press
    // cap, above the 44 buttons plus spinner and keypad, bounds the loop if the chain never
    // closes.
    for (int press = 0; press < 50 && (visited.empty() || form.focusWidget() != keypad); ++press) {
        QTest::keyClick(form.focusWidget(), Qt::Key_Tab);
        visited.push_back(form.focusWidget());
        unvisited.erase(form.focusWidget());
    }
    // The streamed message dereferences begin(), but gtest evaluates it only when the expectation
    // fails, that is, when the set is not empty.
    EXPECT_TRUE(unvisited.empty()) << (*unvisited.begin())->objectName().toStdString() << " is never reached";
    // Tab order starts at CopyBtn right after the keypad and ends back on the keypad, forming a
    // closed cycle.
    EXPECT_EQ(visited.front(), button("CopyBtn"));
    EXPECT_EQ(visited.back(), keypad);
    EXPECT_NE(std::find(visited.begin(), visited.end(), form.DecimalsSpin().focusProxy()), visited.end());
}

TEST_F(CalcFormTest, UsedByTheKeyboardAlone)
{
    type("2");
    while (form.focusWidget() != button("SqRootBtn"))
        QTest::keyClick(form.focusWidget(), Qt::Key_Tab);
    // Space presses whichever button has the focus: sqrt(2) shows as 1.4142 at four places.
    QTest::keyClick(form.focusWidget(), Qt::Key_Space);
    EXPECT_EQ(form.ValueText(), "1.4142") << "Space presses the focused key";
    // SqRootBtn still has the focus here, yet the character keys are handled as calculator input
    // rather than as button presses.
    type("*2=");
    EXPECT_EQ(form.ValueText(), "2.8284") << "the keys of the keyboard work wherever the focus is";
    // Backtab walks the chain backwards to ExitBtn. Pressing it hides the form without marking it
    // cancelled, the same as F10 in CalcFormLeaveTest.
    while (form.focusWidget() != button("ExitBtn"))
        QTest::keyClick(form.focusWidget(), Qt::Key_Backtab);
    QTest::keyClick(form.focusWidget(), Qt::Key_Space);
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(form.Cancelled());
}

TEST_F(CalcFormTest, TheKeypadShowsWhenItHasTheFocus)
{
    QWidget* keypad = form.focusWidget();
    // The mark colour is derived from the keypad's palette and must reach at least a 3:1 contrast
    // ratio against the window background.
    const QColor mark = FocusMarkColour(keypad->palette());
    EXPECT_GE(ContrastRatio(mark, keypad->palette().color(QPalette::Window)), 3.0);
    // Pixel (0,0) of the grabbed keypad must be the mark, so the mark is painted at the keypad's
    // corner while it has focus, and it must be gone once Tab moves the focus on.
    EXPECT_EQ(keypad->grab().toImage().pixelColor(0, 0), mark);
    QTest::keyClick(keypad, Qt::Key_Tab);
    EXPECT_NE(keypad->grab().toImage().pixelColor(0, 0), mark) << "the mark goes with the focus";
}

TEST_F(CalcFormTest, TheDisplayIsReadAsText)
{
    const auto displays = form.findChildren<TQelCalcDisplay*>();
    // displays[0] is the value display and displays[1] the memory one, as the names checked in
    // EveryControlHasAnAccessibleName confirm.
    ASSERT_EQ(displays.size(), 2);
    QAccessibleInterface* value = QAccessible::queryAccessibleInterface(displays[0]);
    // Typed after the interface was fetched, so the accessible value must follow the live display
    // rather than a snapshot.
    type("12+3=");
    EXPECT_EQ(value->text(QAccessible::Name), "Value");
    EXPECT_EQ(value->text(QAccessible::Value), "15.0000");
    EXPECT_TRUE(value->state().readOnly);
    ASSERT_NE(value->textInterface(), nullptr);
    // The text interface must return the whole display, from 0 to characterCount, identical to the
    // Value text.
    EXPECT_EQ(value->textInterface()->text(0, value->textInterface()->characterCount()), "15.0000");
}

TEST_F(CalcFormTest, SwitchesShowTheirState)
{
    QAccessibleInterface* inverse = QAccessible::queryAccessibleInterface(button("InvBtn"));
    QAccessibleInterface* radians = QAccessible::queryAccessibleInterface(button("RadBtn"));
    EXPECT_TRUE(inverse->state().checkable);
    EXPECT_FALSE(inverse->state().checked);
    EXPECT_TRUE(radians->state().checked) << "radians at first";
    EXPECT_EQ(radians->text(QAccessible::Name), "Radians");
    type("v");
    EXPECT_TRUE(inverse->state().checked);
    type("2l");
    // After "2l" the logarithm uses the inversion (giving 10^2), and InvBtn unchecks itself.
    EXPECT_FALSE(inverse->state().checked) << "a function uses the inversion up";
    type("d");
    EXPECT_FALSE(radians->state().checked);
    // RadBtn's checked state means radians; "d" unchecks it, and its caption reads "deg".
    EXPECT_EQ(button("RadBtn")->text(), "deg");
}

TEST_F(CalcFormTest, BackspaceToAnEmptyEntryShowsZero)
{
    type("7");
    QTest::keyClick(&form, Qt::Key_Backspace);
    // Removing the only digit leaves an empty entry, which displays "0" rather than an empty
    // string.
    EXPECT_EQ(form.ValueText(), "0");
}

TEST_F(CalcFormTest, ButtonsClickedWithTheMouse)
{
    // Mouse clicks drive the same engine as keys: 7*6 = 42.
    for (const char* name : {"SevenBtn", "MultiplyBtn", "SixBtn", "EqualsBtn"})
        QTest::mouseClick(button(name), Qt::LeftButton);
    EXPECT_EQ(form.ValueText(), "42.0000");
    QTest::mouseClick(button("MemoryAddBtn"), Qt::LeftButton);
    EXPECT_EQ(form.MemoryText(), "42.0000");
}

TEST_F(CalcFormTest, KeysReachTheWindowWhenTheSpinnerHasTheFocus)
{
    QWidget* spinEditor = form.DecimalsSpin().focusProxy();
    QTest::mouseClick(spinEditor, Qt::LeftButton);
    ASSERT_TRUE(spinEditor->hasFocus());
    // The spinner's editor has the focus, but "5+5=" must still reach the calculator as input and
    // yield 10.
    QTest::keyClicks(spinEditor, "5+5=");
    EXPECT_EQ(form.ValueText(), "10.0000");
}

TEST_F(CalcFormTest, SpinnerRedisplaysTheValueWithItsDecimals)
{
    type("3.14159=");
    QWidget* spinEditor = form.DecimalsSpin().focusProxy();
    QTest::mouseClick(spinEditor, Qt::LeftButton);
    // Decimal places start at 4. Two Down presses step them to 2, and the value already shown is
    // reformatted to "3.14" without retyping it.
    QTest::keyClick(spinEditor, Qt::Key_Down);
    QTest::keyClick(spinEditor, Qt::Key_Down);
    EXPECT_EQ(form.Engine().DecimalPlaces(), 2);
    EXPECT_EQ(form.ValueText(), "3.14");
}

TEST_F(CalcFormTest, ReadOnlyDecimalPlacesKeepTheSpinnerStill)
{
    form.SetReadOnlyDecimalPlaces(true);
    QWidget* spinEditor = form.DecimalsSpin().focusProxy();
    QTest::mouseClick(spinEditor, Qt::LeftButton);
    QTest::keyClick(spinEditor, Qt::Key_Down);
    // With read-only decimal places the Down key leaves the engine at its default of 4.
    EXPECT_EQ(form.Engine().DecimalPlaces(), 4);
}

TEST_F(CalcFormTest, ACalculationErrorStaysInTheWindow)
{
    type("1/0=");
    EXPECT_EQ(form.ValueText(), "Error!");
    EXPECT_EQ(form.Engine().LastError(), "Division by Zero");
    EXPECT_TRUE(form.isVisible());
    // The division error shows "Error!" and sets LastError, but no message box is recorded in
    // messages and the window stays open. The next sum then works as usual.
    EXPECT_TRUE(messages.empty());
    type("2+2=");
    EXPECT_EQ(form.ValueText(), "4.0000");
}

TEST_F(CalcFormTest, ATypedEntryStopsAtTheDisplayLength)
{
    type("1234567890123456789012345678901234567890");
    // Of the 40 digits only the first 20 are kept; grouped, they fill the 26-character display,
    // and the later digits are ignored.
    EXPECT_EQ(form.ValueText(), "12,345,678,901,234,567,890");  // 26 characters
    type("=");
    // The L suffix makes the 20-digit literal a long double instead of a double.
    EXPECT_EQ(form.Engine().Value(), 12345678901234567890.0L);
}

TEST_F(CalcFormTest, CopyPutsTheDisplayOnTheClipboard)
{
    type("1234.5");
    QTest::keyClick(&form, Qt::Key_C, Qt::ControlModifier);
    // Copy takes the display text with its grouping separator, not the bare number.
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "1,234.5");
    QGuiApplication::clipboard()->clear();
    // The clipboard is cleared first, so only Ctrl+Insert, the second copy shortcut, can put the
    // text back.
    QTest::keyClick(&form, Qt::Key_Insert, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "1,234.5");
}

TEST_F(CalcFormTest, PasteReadsANumber)
{
    QGuiApplication::clipboard()->setText(" 2,500.25 ");
    QTest::keyClick(&form, Qt::Key_V, Qt::ControlModifier);
    // Surrounding spaces and the thousands separator are accepted, and the pasted 2,500.25 then
    // becomes the operand: 2,500.25*2 = 5,000.5.
    EXPECT_EQ(form.ValueText(), "2,500.2500");
    type("*2=");
    EXPECT_EQ(form.ValueText(), "5,000.5000");
    QGuiApplication::clipboard()->setText("7");
    // Shift+Insert is the second paste shortcut.
    QTest::keyClick(&form, Qt::Key_Insert, Qt::ShiftModifier);
    EXPECT_EQ(form.Engine().Value(), 7);
}

TEST_F(CalcFormTest, PastingNoNumberKeepsTheValueAndSaysSo)
{
    type("42");
    QGuiApplication::clipboard()->setText("forty-two");
    QTest::mouseClick(button("PasteBtn"), Qt::LeftButton);
    // Text that is no number only shows "Invalid number". The engine keeps 42, so "+1=" continues
    // to 43.
    EXPECT_EQ(form.ValueText(), "Invalid number");
    EXPECT_EQ(form.Engine().Value(), 42);
    type("+1=");
    EXPECT_EQ(form.ValueText(), "43.0000");
}

TEST_F(CalcFormTest, AngleButtonCyclesAndShowsTheMode)
{
    form.Engine().SetAngleMode(TQelAngleMode::eamRadians);
    // The mode is set on the engine directly, so RefreshFromEngine is needed for RadBtn's caption
    // to catch up.
    form.RefreshFromEngine();
    EXPECT_EQ(button("RadBtn")->text(), "rad");
    QTest::mouseClick(button("RadBtn"), Qt::LeftButton);
    EXPECT_EQ(button("RadBtn")->text(), "deg");
    type("30");
    QTest::mouseClick(button("SinBtn"), Qt::LeftButton);
    // After one click the mode is degrees, so sin 30° through SinBtn gives 0.5.
    EXPECT_EQ(form.ValueText(), "0.5000");
}

struct LeaveCase {
    const char* name;
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    // cancelled is the expected Cancelled() once the key has hidden the form. Of the three cases
    // only Escape cancels; F10 and Ctrl+X transfer.
    bool cancelled;
};

class CalcFormLeaveTest : public CalcFormTest, public ::testing::WithParamInterface<LeaveCase> {};

TEST_P(CalcFormLeaveTest, KeysLeaveTheWindow)
{
    QTest::keyClick(&form, GetParam().key, GetParam().modifiers);
    EXPECT_FALSE(form.isVisible());
    EXPECT_EQ(form.Cancelled(), GetParam().cancelled);
}

INSTANTIATE_TEST_SUITE_P(Keys, CalcFormLeaveTest,
                         ::testing::Values(LeaveCase{"EscapeCancels", Qt::Key_Escape, Qt::NoModifier, true},
                                           LeaveCase{"F10Transfers", Qt::Key_F10, Qt::NoModifier, false},
                                           LeaveCase{"CtrlXTransfers", Qt::Key_X, Qt::ControlModifier, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CalcFormTest, TheCloseBoxTransfers)
{
    // Closing the window from code, as the title-bar close box does, hides it and counts as a
    // transfer, not a cancel.
    form.close();
    EXPECT_FALSE(form.isVisible());
    EXPECT_FALSE(form.Cancelled());
}

TEST_F(CalcFormTest, EveryControlHasAnAccessibleName)
{
    const auto accessibleName = [](QWidget* widget) {
        QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(widget);
        // A widget without an accessible interface yields an empty name and so fails the check
        // below.
        return accessible ? accessible->text(QAccessible::Name) : QString();
    };
    const auto buttons = form.findChildren<QToolButton*>();
    for (QToolButton* each : buttons)
        EXPECT_FALSE(accessibleName(each).isEmpty()) << each->objectName().toStdString();
    EXPECT_EQ(accessibleName(button("SevenBtn")), "7");
    EXPECT_EQ(accessibleName(button("AddBtn")), "Add");
    EXPECT_EQ(accessibleName(button("SinBtn")), "Sine of Value");
    EXPECT_EQ(accessibleName(button("PointBtn")), "Decimal Point");
    EXPECT_EQ(accessibleName(&form.DecimalsSpin()), "Decimal Places");
    // The editor is the widget that actually receives focus, so it must carry the spinner's name
    // too.
    EXPECT_EQ(accessibleName(form.DecimalsSpin().focusProxy()), "Decimal Places") << "its editor too";
    const auto displays = form.findChildren<TQelCalcDisplay*>();
    ASSERT_EQ(displays.size(), 2);
    EXPECT_EQ(accessibleName(displays[0]), "Value");
    EXPECT_EQ(accessibleName(displays[1]), "Memory");
}

TEST_F(CalcFormTest, FullAndSmallLayouts)
{
    EXPECT_EQ(form.size(), QSize(190, 249));
    EXPECT_EQ(form.findChildren<QToolButton*>().size(), 44 + 2);  // and the spinner's two
    EXPECT_EQ(button("SevenBtn")->geometry(), QRect(5, 105, 30, 22));
    EXPECT_EQ(button("EqualsBtn")->geometry(), QRect(95, 193, 90, 22));
    EXPECT_EQ(button("PercentBtn")->geometry().topLeft(), QPoint(95, 59));

    // The small layout hides the scientific buttons, shrinking the height by 46 to 203. SevenBtn
    // moves up from y 105 to 59, the row PercentBtn held, and PercentBtn moves 30 px right of
    // AddBtn.
    form.SetSmallCalc(true);
    EXPECT_EQ(form.size(), QSize(190, 203));
    for (const char* hidden : {"PiBtn", "EBtn", "SinBtn", "RadBtn", "InvBtn", "PowerBtn", "LNBtn"})
        EXPECT_FALSE(button(hidden)->isVisible()) << hidden;
    EXPECT_EQ(button("SevenBtn")->geometry().topLeft(), QPoint(5, 59));
    EXPECT_EQ(button("PercentBtn")->geometry().topLeft(), button("AddBtn")->geometry().topLeft() + QPoint(30, 0));
    EXPECT_TRUE(button("PercentBtn")->isVisible());
}

TEST_F(CalcFormTest, FlatButtonsOnTheButtonFace)
{
    form.SetFlat(true);
    // SetFlat maps onto autoRaise of the buttons and can be switched back off.
    EXPECT_TRUE(button("SevenBtn")->autoRaise());
    form.SetFlat(false);
    EXPECT_FALSE(button("SevenBtn")->autoRaise());
}

TEST_F(CalcFormTest, PicturesAreDrawnAndMayBeReplaced)
{
    // The built-in pictures must render at 16x16 even at device pixel ratio 2.
    EXPECT_FALSE(button("AddBtn")->icon().pixmap(QSize(16, 16), 2.0).isNull());
    QPixmap own(8, 8);
    own.fill(Qt::red);
    // ecpClose is the picture of ExitBtn. A null QIcon restores the built-in picture rather than
    // leaving the button blank.
    form.SetPicture(TQelCalcPicture::ecpClose, QIcon(own));
    EXPECT_EQ(button("ExitBtn")->icon().pixmap(QSize(8, 8)).toImage().pixelColor(2, 2), QColor(Qt::red));
    form.SetPicture(TQelCalcPicture::ecpClose, QIcon());
    EXPECT_NE(button("ExitBtn")->icon().pixmap(QSize(8, 8)).toImage().pixelColor(2, 2), QColor(Qt::red))
        << "the built-in picture is back";
}

// A picture is drawn once for each colour and size, whichever window asks for it.
TEST_F(CalcFormTest, AnotherWindowReusesTheDrawnPictures)
{
    const QPixmap first = button("AddBtn")->icon().pixmap(QSize(16, 16));
    TQelCalcForm second;
    QToolButton* add = second.findChild<QToolButton*>("AddBtn");
    // Equal cacheKeys mean the second window receives the very pixmap drawn for the first window.
    EXPECT_EQ(add->icon().pixmap(QSize(16, 16)).cacheKey(), first.cacheKey());
    EXPECT_NE(add->icon().pixmap(QSize(24, 24)).cacheKey(), first.cacheKey()) << "another size is drawn anew";
    QPalette red = second.palette();
    red.setColor(QPalette::ButtonText, Qt::red);
    second.setPalette(red);  // the window takes its pictures again in the new colour
    // A ButtonText change counts as a new colour, so the pictures are drawn again.
    EXPECT_NE(add->icon().pixmap(QSize(16, 16)).cacheKey(), first.cacheKey()) << "another colour is drawn anew";
}

// A decimal comma: the point button and key follow the separator of the process.
class CalcFormCommaTest : public CalcWindowTest {
protected:
    // The base sets ',' grouping and '.' decimal; this member, built after the base, sets '.'
    // grouping and ',' decimal for the fixture's lifetime. Members are destroyed before the base,
    // so this scope ends first.
    CalcFormCommaTest() : comma('.', ',') {}

    SeparatorScope comma;
};

TEST_F(CalcFormCommaTest, TheCommaKeyTypesTheDecimalSeparator)
{
    // The form is created inside the test, after the comma scope is in force.
    TQelCalcForm form;
    showActive(form);
    EXPECT_EQ(form.findChild<QToolButton*>("PointBtn")->text(), ",");
    typeInto(form, "1,5*2=");
    EXPECT_EQ(form.Engine().Value(), 3);
    // "1,5" is read as 1.5, so *2 = 3, and the result is shown with comma decimals.
    EXPECT_EQ(form.ValueText(), "3,0000");
}

}  // namespace
}  // namespace pelbrook
