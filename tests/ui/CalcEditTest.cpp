// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "tests/ui/CalcTestSupport.h"
#include "tests/ui/UiTestSupport.h"

#include "ui/QelkitCalcEdit.h"
#include "ui/QelkitCalcForm.h"
#include "ui/QelkitCalculator.h"
#include "ui/QelkitSpinEdit.h"

#include <QLabel>
#include <QScreen>
#include <QToolButton>

#include <map>
#include <stdexcept>

namespace pelbrook {
namespace {

// A calculator entry field between two other fields, linked to a calculator component.
class CalcEditTest : public FieldWindowTest {
protected:
    CalcEditTest()
    {
        // The three fields are added in the order TheFieldIsOneTabStop tabs through. Linking the
        // component lets tests watch its popup events.
        before = add<TQelBaseEdit>();
        field = add<TQelCalcEdit>();
        after = add<TQelBaseEdit>();
        field->SetCalculatorControl(&calculator);
    }

    // The composite's only tool button shown here is its calculator button.
    QToolButton* button() { return field->findChild<QToolButton*>(); }
    QWidget* focused() { return QApplication::focusWidget(); }
    // Types into the field as a user would, then leaves it with Tab.
    void typeAndLeave(const char* keys)
    {
        showAndFocus(field);
        QTest::keyClicks(focused(), QLatin1String(keys));
        QTest::keyClick(focused(), Qt::Key_Tab);
    }
    // Counts the popups the component is asked for, and where.
    void countPopups()
    {
        // OnExecute counts centred popups and OnExecutePos counts placed ones with their point, so
        // a test can tell which path the field took.
        calculator.OnExecute = [this](QObject*, bool&) { ++centredPopups; };
        calculator.OnExecutePos = [this](QObject*, QPoint position, bool&) {
            ++placedPopups;
            popupAt = position;
        };
    }

    TQelCalculator calculator;
    TQelBaseEdit* before;
    TQelCalcEdit* field;
    TQelBaseEdit* after;
    int centredPopups = 0;
    int placedPopups = 0;
    QPoint popupAt;
};

TEST_F(CalcEditTest, ExpressionsAreEvaluated)
{
    field->SetAllowExpressions(true);
    showAndFocus(field);
    QTest::keyClicks(focused(), "4+1/12");
    // While typing, the value is the exact 4 + 1/12. After leaving, the text shows the field's
    // four decimal places, 4.0833.
    EXPECT_EQ(field->AsFloat(), 4 + 1.0L / 12);
    QTest::keyClick(focused(), Qt::Key_Tab);
    EXPECT_EQ(field->Text(), "4.0833");
}

TEST_F(CalcEditTest, AFullAccuracyFieldKeepsTheExpressionsValue)
{
    field->SetAllowExpressions(true);
    field->SetFullAccuracy(true);
    typeAndLeave("4+1/12");
    // With full accuracy the stored value stays exact after leaving, and Tab still moves focus on.
    EXPECT_EQ(field->AsFloat(), 4 + 1.0L / 12);
    EXPECT_TRUE(after->hasFocus());
}

TEST_F(CalcEditTest, LettersOnlyWithExpressions)
{
    // Without expressions the x is refused and 23 remains, shown to four decimals; with them x
    // multiplies, giving 6.
    typeAndLeave("2x3");
    EXPECT_EQ(field->Text(), "23.0000");
    field->SetAllowExpressions(true);
    typeAndLeave("2x3");
    EXPECT_EQ(field->AsFloat(), 6);
}

TEST_F(CalcEditTest, OnConvertReadsTheTextWhenExpressionsAreOff)
{
    field->OnConvert = [&](QObject* sender, const QString& text, Extended& value) {
        EXPECT_EQ(sender, field);
        // Without expressions the handler's value is taken as it is: five characters give 5.
        value = text.size();
    };
    showAndFocus(field);
    QTest::keyClicks(focused(), "12345");
    EXPECT_EQ(field->AsFloat(), 5);
}

// A window may read some texts its own way and leave the rest to the expressions.
TEST_F(CalcEditTest, OnConvertSeesTheExpressionsValueAndMayReplaceIt)
{
    field->SetAllowExpressions(true);
    std::map<QString, Extended> seen;  // text -> the value the handler was given for it
    field->OnConvert = [&](QObject*, const QString& text, Extended& value) {
        seen[text] = value;
        if (text == QLatin1String("dozen"))
            value = 12;
    };
    // The handler receives the expression's result, 6 here, and its own replacement wins for the
    // text it recognises.
    typeAndLeave("2*3");
    EXPECT_EQ(field->AsFloat(), 6);
    EXPECT_EQ(seen[QStringLiteral("2*3")], 6);
    typeAndLeave("dozen");
    EXPECT_EQ(field->AsFloat(), 12);
    ASSERT_EQ(seen.count(QStringLiteral("dozen")), 1u);
    EXPECT_EQ(seen[QStringLiteral("dozen")], 0) << "the unreadable expression reads 0 before the handler";
}

TEST_F(CalcEditTest, TheButtonAndAltDownPopUpBelowTheField)
{
    countPopups();
    showAndFocus(field);
    // The button and Alt+Down both take the placed path. The point is the field's bottom-left
    // corner in screen coordinates, and focus stays on the field.
    QTest::mouseClick(button(), Qt::LeftButton);
    QTest::keyClick(focused(), Qt::Key_Down, Qt::AltModifier);
    EXPECT_EQ(placedPopups, 2);
    EXPECT_EQ(popupAt, field->mapToGlobal(QPoint(0, field->height())));
    EXPECT_TRUE(field->Focused());
}

TEST_F(CalcEditTest, NearTheBottomThePopupOpensAbove)
{
    countPopups();
    const QRect screen = field->screen()->geometry();
    // Putting the window 120 pixels above the screen's bottom leaves too little room below, so the
    // popup's top sits CalcPopupHeight above the field's top.
    m_window.move(screen.left() + 10, screen.bottom() - 120);
    showAndFocus(field);
    field->PopupCalculator();
    EXPECT_EQ(popupAt.y(), field->mapToGlobal(QPoint(0, 0)).y() - CalcPopupHeight);
}

TEST_F(CalcEditTest, CalcCenterLetsTheComponentPlaceThePopup)
{
    countPopups();
    // With CalcCenter the component gets OnExecute with no point, and OnExecutePos is not called.
    field->SetCalcCenter(true);
    showAndFocus(field);
    field->PopupCalculator();
    EXPECT_EQ(centredPopups, 1);
    EXPECT_EQ(placedPopups, 0);
}

TEST_F(CalcEditTest, AReadOnlyFieldIgnoresTheButtonAndAltDown)
{
    countPopups();
    // Read-only blocks the button, Alt+Down and a direct PopupCalculator call alike. The button's
    // enabled state follows the flag both ways.
    field->SetReadOnly(true);
    showAndFocus(field);
    QTest::mouseClick(button(), Qt::LeftButton);
    QTest::keyClick(focused(), Qt::Key_Down, Qt::AltModifier);
    field->PopupCalculator();
    EXPECT_EQ(placedPopups, 0);
    EXPECT_FALSE(button()->isEnabled());
    field->SetReadOnly(false);
    EXPECT_TRUE(button()->isEnabled());
}

struct LeavePopupCase {
    const char* name;
    const char* keys;
    Qt::Key leaveKey;
    Extended value;  // the field's value afterwards; it starts at 6
    bool cancelled;
};

class CalcEditLeaveTest : public CalcEditTest, public ::testing::WithParamInterface<LeavePopupCase> {};

TEST_P(CalcEditLeaveTest, TheRealPopupTransfersOrKeepsTheValue)
{
    field->SetAsFloat(6);
    showAndFocus(field);
    // The handler runs once the real calculator form is up, typing into it while PopupCalculator
    // waits on it.
    whenModalShows([](QWidget& window) {
        typeInto(window, GetParam().keys);
        QTest::keyClick(window.focusWidget(), GetParam().leaveKey);
    });
    field->PopupCalculator();
    EXPECT_EQ(field->AsFloat(), GetParam().value);
    EXPECT_EQ(field->PopupCancelled(), GetParam().cancelled);
    EXPECT_TRUE(field->Focused());
}

// F10 leaves with the number on the display, so after *7 the field gets 7, not 42. Escape keeps
// the 6 and marks the popup cancelled.
INSTANTIATE_TEST_SUITE_P(Keys, CalcEditLeaveTest,
                         ::testing::Values(LeavePopupCase{"ExitTransfersTheTypedNumber", "*7", Qt::Key_F10, 7, false},
                                           LeavePopupCase{"CancelKeepsTheValue", "99", Qt::Key_Escape, 6, true}),
                         [](const auto& info) { return std::string(info.param.name); });

struct DecimalsCase {
    const char* name;
    bool returnDecimals;
    bool overrideDecimals;
    int popupStarts;  // decimals the popup starts with
    int fieldEnds;
};

class CalcEditDecimalsTest : public CalcEditTest, public ::testing::WithParamInterface<DecimalsCase> {};

TEST_P(CalcEditDecimalsTest, DecimalsBetweenFieldAndPopup)
{
    // The component's 6 and the field's 3 differ, so each case shows whose decimals the popup
    // starts with. The popup then sets 1, which the field takes only when decimals are returned.
    calculator.SetDecimalPlaces(6);
    calculator.SetReturnDecimalPlaces(GetParam().returnDecimals);
    calculator.SetOverrideDecimalPlaces(GetParam().overrideDecimals);
    field->SetDecimalPlaces(3);
    showAndFocus(field);
    int popupStarts = -1;
    whenModalShows([&](QWidget& window) {
        auto& form = dynamic_cast<TQelCalcForm&>(window);
        popupStarts = form.Engine().DecimalPlaces();
        form.DecimalsSpin().SetValue(1);
        typeInto(form, "7");
        form.Press("ExitBtn");
    });
    field->PopupCalculator();
    EXPECT_EQ(popupStarts, GetParam().popupStarts);
    EXPECT_EQ(field->DecimalPlaces(), GetParam().fieldEnds);
    EXPECT_EQ(field->AsFloat(), 7);
}

// With neither flag, the field's 3 go to the popup and stay. Returned brings the popup's 1 back.
// Overridden starts the popup at the component's 6 and leaves the field at 3.
INSTANTIATE_TEST_SUITE_P(Decimals, CalcEditDecimalsTest,
                         ::testing::Values(DecimalsCase{"FieldDecimalsPushed", false, false, 3, 3},
                                           DecimalsCase{"Returned", true, false, 3, 1},
                                           DecimalsCase{"Overridden", false, true, 6, 3}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CalcEditTest, CustomSeparatorsHoldDuringThePopupOnly)
{
    field->SetCustomThousands('.');
    field->SetCustomDecimal(',');
    field->SetCustomSeparators(true);
    char during = 0;
    // Records the decimal separator while the popup runs, then throws, to show the custom
    // separators are put back even when the popup fails.
    calculator.OnExecutePos = [&](QObject*, QPoint, bool&) {
        during = DecimalSeparator();
        throw std::runtime_error("Popup failed");
    };
    showAndFocus(field);
    QTest::mouseClick(button(), Qt::LeftButton);
    EXPECT_EQ(during, ',');
    // Outside the popup the program's own separators hold again: '.' for decimals and ',' for
    // thousands.
    EXPECT_EQ(DecimalSeparator(), '.');
    EXPECT_EQ(ThousandSeparator(), ',');
    // After settle, the error shows as one message with a full stop added, and the button is
    // usable again.
    settle();
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0].text, "Popup failed.");
    EXPECT_TRUE(button()->isEnabled());
}

TEST_F(CalcEditTest, PopupEventsSeeAndChangeTheValue)
{
    std::vector<std::string> seen;
    // Worked value: 2, times 10 at the start is 20, plus 1 in OnPopupCalc is 21, times 2 at the
    // end is 42. The click and end events frame the popup.
    field->SetAsFloat(2);
    field->OnCalcClick = [&](QObject*) { seen.push_back("click"); };
    field->OnStartPopup = [&](QObject*, Extended& value) { value *= 10; };
    field->OnPopupCalc = [&](QObject*, Extended& value) { value += 1; };
    field->OnEndPopup = [&](QObject*, Extended& value) { value *= 2; };
    field->OnCalcClickEnd = [&](QObject*) { seen.push_back("end"); };
    showAndFocus(field);
    field->PopupCalculator();
    EXPECT_EQ(field->AsFloat(), 42);
    EXPECT_EQ(seen, (std::vector<std::string>{"click", "end"}));
}

TEST_F(CalcEditTest, WithoutAComponentTheStandAlonePopupRuns)
{
    // Unlinking the component makes the field run its own popup with this title. +1= on 4 gives 5,
    // and Ctrl+X leaves with it.
    field->SetCalculatorControl(nullptr);
    field->SetCalcTitle("Own sums");
    field->SetAsFloat(4);
    showAndFocus(field);
    whenModalShows([](QWidget& window) {
        EXPECT_EQ(window.windowTitle(), "Own sums");
        typeInto(window, "+1=");
        QTest::keyClick(window.focusWidget(), Qt::Key_X, Qt::ControlModifier);
    });
    QTest::mouseClick(button(), Qt::LeftButton);
    EXPECT_EQ(field->AsFloat(), 5);
}

TEST_F(CalcEditTest, FocusAndALabelsAcceleratorReachTheInnerField)
{
    // The label's accelerator and a plain setFocus on the composite both land on the inner field,
    // its focus proxy, and Focused reports the composite as focused.
    auto* label = new QLabel("&Amount", &m_window);
    label->setBuddy(field);
    m_window.layout()->addWidget(label);
    showAndFocus(before);
    QTest::keyClick(before, Qt::Key_A, Qt::AltModifier);
    EXPECT_TRUE(field->Focused());
    EXPECT_EQ(focused(), field->focusProxy());
    before->setFocus();
    field->setFocus();
    EXPECT_TRUE(field->Focused());
}

TEST_F(CalcEditTest, TheFieldIsOneTabStop)
{
    // The button is skipped: one Tab passes the whole composite in either direction.
    showAndFocus(before);
    QTest::keyClick(focused(), Qt::Key_Tab);
    EXPECT_TRUE(field->Focused());
    QTest::keyClick(focused(), Qt::Key_Tab);
    EXPECT_TRUE(after->hasFocus());
    QTest::keyClick(focused(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_TRUE(field->Focused());
    QTest::keyClick(focused(), Qt::Key_Tab, Qt::ShiftModifier);
    EXPECT_TRUE(before->hasFocus());
}

TEST_F(CalcEditTest, TheCompositeOwnsTheInnerFieldsEvents)
{
    std::vector<std::string> seen;
    // Every handler checks that the sender is the composite, not the inner widget.
    field->OnEnter = [&](QObject* sender) { seen.push_back(sender == field ? "enter" : "?"); };
    field->OnChange = [&](QObject* sender) {
        seen.push_back(sender == field ? "change" : "?");
        // The size is 2 on the first change, just after enter, so that change throws. The value
        // still takes the typed 5, and the error appears once as a message.
        if (seen.size() == 2)
            throw std::runtime_error("Change refused");
    };
    field->OnExit = [&](QObject* sender) { seen.push_back(sender == field ? "exit" : "?"); };
    typeAndLeave("5");
    ASSERT_GE(seen.size(), 3u);
    EXPECT_EQ(seen[0], "enter");
    EXPECT_EQ(seen[1], "change");
    EXPECT_EQ(seen.back(), "exit");
    EXPECT_EQ(std::count(seen.begin(), seen.end(), "?"), 0);
    settle();
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0].text, "Change refused.");
    EXPECT_EQ(field->AsFloat(), 5);
}

TEST_F(CalcEditTest, TheSpecialColourIsAskedOfTheComposite)
{
    TQelUICtrlClient* asked = nullptr;
    // The handler receives the composite as a TQelUICtrlClient once the special colour type is set
    // to the event kind and the field is shown.
    field->OnSpecialColor = [&](TQelUICtrlClient& sender, bool& useSpecialColor) {
        asked = &sender;
        useSpecialColor = true;
    };
    field->ColorSet().SetSpecialColorType(TQelSpecialColorType::escEvent);
    showAndFocus(field);
    EXPECT_EQ(asked, static_cast<TQelUICtrlClient*>(field));
}

TEST_F(CalcEditTest, EditorDisabledRefusesTypingButNotThePopup)
{
    countPopups();
    // Typing is ignored, so the 3 stays, but the button still opens a placed popup.
    field->SetEditorEnabled(false);
    field->SetAsFloat(3);
    typeAndLeave("9");
    EXPECT_EQ(field->AsFloat(), 3);
    QTest::mouseClick(button(), Qt::LeftButton);
    EXPECT_EQ(placedPopups, 1);
}

TEST_F(CalcEditTest, TheButtonIsNamedAndShowsTheComponentsPicture)
{
    EXPECT_EQ(button()->accessibleName(), "Calculator");
    EXPECT_EQ(button()->toolTip(), "Calculator");
    QPixmap own(16, 16);
    own.fill(Qt::magenta);
    // The component's glyph replaces the built-in picture while linked, and unlinking brings the
    // built-in one back.
    calculator.SetCalcEditGlyph(QIcon(own));
    EXPECT_EQ(button()->icon().pixmap(QSize(16, 16)).toImage().pixelColor(3, 3), QColor(Qt::magenta));
    field->SetCalculatorControl(nullptr);
    EXPECT_NE(button()->icon().pixmap(QSize(16, 16)).toImage().pixelColor(3, 3), QColor(Qt::magenta));
}

// The built-in picture is drawn in the button-text colour, also after a change of palette.
TEST_F(CalcEditTest, TheButtonPictureFollowsThePalette)
{
    // Returns the colour of the first fully opaque pixel, row by row, or transparent when the
    // picture has none.
    const auto inkOf = [this] {
        const QImage image = button()->icon().pixmap(QSize(16, 16)).toImage();
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (image.pixelColor(x, y).alpha() == 255)
                    return image.pixelColor(x, y).rgb();
        return QColor(Qt::transparent).rgb();
    };
    QPalette red = field->palette();
    red.setColor(QPalette::ButtonText, Qt::red);
    field->setPalette(red);
    EXPECT_EQ(inkOf(), QColor(Qt::red).rgb());
    red.setColor(QPalette::ButtonText, Qt::blue);
    field->setPalette(red);
    EXPECT_EQ(inkOf(), QColor(Qt::blue).rgb());
}

TEST_F(CalcEditTest, AFieldOutlivesItsComponent)
{
    auto* shortLived = new TQelCalculator;
    field->SetCalculatorControl(shortLived);
    // Deleting the component unlinks it from the field.
    delete shortLived;
    EXPECT_EQ(field->CalculatorControl(), nullptr);
}

struct PlacementCase {
    const char* name;
    QPoint belowField;
    QRect screen;
    QPoint expected;
};

class CalcPopupPlacementTest : public ::testing::TestWithParam<PlacementCase> {};

TEST_P(CalcPopupPlacementTest, BelowAboveOrMovedLeft)
{
    // Each case passes a field 21 high. The expected points imply a popup 196 wide and 266 high.
    EXPECT_EQ(calcPopupPosition(GetParam().belowField, 21, GetParam().screen), GetParam().expected);
}

// ExactlyRoomBelow: 502 + 266 = 768 fits. NoRoomBelow: 503 + 266 passes 768, so the popup moves
// above to 503 - 21 - 266 = 216. NoRoomRight: 900 + 196 passes 1024, so x becomes 828. The second
// screen is left, top, width, height, so its right edge is 2304: x becomes 2108 and y becomes 1000
// - 21 - 266 = 713.
INSTANTIATE_TEST_SUITE_P(
    Screens, CalcPopupPlacementTest,
    ::testing::Values(PlacementCase{"RoomBelow", {100, 500}, {0, 0, 1024, 768}, {100, 500}},
                      PlacementCase{"ExactlyRoomBelow", {100, 502}, {0, 0, 1024, 768}, {100, 502}},
                      PlacementCase{"NoRoomBelow", {100, 503}, {0, 0, 1024, 768}, {100, 503 - 21 - 266}},
                      PlacementCase{"NoRoomRight", {900, 100}, {0, 0, 1024, 768}, {1024 - 196, 100}},
                      PlacementCase{"CornerOfSecondScreen", {2200, 1000}, {1024, 0, 1280, 1024}, {2304 - 196, 713}},
                      PlacementCase{"SecondScreenWithRoom", {1100, 100}, {1024, 0, 1280, 1024}, {1100, 100}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace pelbrook
