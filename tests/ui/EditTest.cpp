// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "tests/ui/UiTestSupport.h"

#include "look/QelkitUICtrl.h"

#include <QClipboard>
#include <QEnterEvent>
#include <QGuiApplication>

namespace pelbrook {
namespace {

class EditTest : public FieldWindowTest {
protected:
    EditTest()
    {
        first = add<TQelBaseEdit>();
        second = add<TQelBaseEdit>();
        third = add<TQelBaseEdit>();
    }

    TQelBaseEdit* first;
    TQelBaseEdit* second;
    TQelBaseEdit* third;
};

TEST_F(EditTest, NullFieldShowsNullTextAndTypingReplacesIt)
{
    int nullEvents = 0;
    first->OnNull = [&](QObject*) { ++nullEvents; };
    showAndFocus(first);
    first->SetNull(true);
    EXPECT_EQ(first->text(), "<empty>");
    EXPECT_EQ(first->AsString(), "");

    QTest::keyClick(first, Qt::Key_7);
    EXPECT_FALSE(first->Null());
    EXPECT_EQ(first->text(), "7");

    QTest::keyClick(first, Qt::Key_N, Qt::ControlModifier);
    EXPECT_TRUE(first->Null());
    EXPECT_EQ(first->text(), "<empty>");
    EXPECT_EQ(nullEvents, 1);
}

TEST_F(EditTest, CtrlNIsRefusedWhenKeyboardNullIsOffOrTheFieldIsReadOnly)
{
    first->SetAllowKbdNull(false);
    second->SetReadOnly(true);
    second->SetAsString("kept");
    showAndFocus(first);
    first->SetAsString("abc");
    QTest::keyClick(first, Qt::Key_N, Qt::ControlModifier);
    EXPECT_FALSE(first->Null());
    second->setFocus();
    QTest::keyClick(second, Qt::Key_N, Qt::ControlModifier);
    EXPECT_FALSE(second->Null());
    EXPECT_EQ(second->text(), "kept");
}

TEST_F(EditTest, BlankWhenNullShowsNothingAndAnEmptyWriteKeepsTheNullState)
{
    first->SetBlankWhenNull(true);
    first->SetNull(true);
    EXPECT_EQ(first->text(), "");
    first->SetAsString("");
    EXPECT_TRUE(first->Null());
    first->SetAsString("x");
    EXPECT_FALSE(first->Null());
    EXPECT_EQ(first->text(), "x");
}

TEST_F(EditTest, WritingTheNullTextKeepsANullFieldNull)
{
    first->SetNull(true);
    first->SetAsString("<empty>");
    EXPECT_TRUE(first->Null());
    first->SetAsString("value");
    EXPECT_FALSE(first->Null());
}

TEST_F(EditTest, LeavingAnEmptyFieldWithBlankIsNullMakesItNull)
{
    first->SetBlankIsNull(true);
    showAndFocus(first);
    QTest::keyClicks(first, "ab");
    QTest::keyClick(first, Qt::Key_Backspace);
    QTest::keyClick(first, Qt::Key_Backspace);
    QTest::keyClick(first, Qt::Key_Tab);
    EXPECT_TRUE(second->hasFocus());
    EXPECT_TRUE(first->Null());
    EXPECT_EQ(first->text(), "<empty>");
}

TEST_F(EditTest, ReadOnlyFieldRefusesChangesButSelectsAndCopies)
{
    QGuiApplication::clipboard()->setText("pasted");
    first->SetReadOnly(true);
    first->SetAsString("fixed");
    first->setCursorPosition(2);
    showAndFocus(first);
    first->deselect();
    first->setCursorPosition(2);

    QTest::keyClick(first, Qt::Key_Q);
    QTest::keyClick(first, Qt::Key_Delete);
    QTest::keyClick(first, Qt::Key_Backspace);
    QTest::keyClick(first, Qt::Key_Insert, Qt::ShiftModifier);
    QTest::keyClick(first, Qt::Key_V, Qt::ControlModifier);
    QTest::keyClick(first, Qt::Key_X, Qt::ControlModifier);
    EXPECT_EQ(first->text(), "fixed");
    EXPECT_FALSE(first->isModified());

    QTest::keyClick(first, Qt::Key_A, Qt::ControlModifier);
    EXPECT_EQ(first->selectedText(), "fixed");
    QTest::keyClick(first, Qt::Key_C, Qt::ControlModifier);
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "fixed");
}

TEST_F(EditTest, PasteIntoANullFieldReplacesTheNullText)
{
    QGuiApplication::clipboard()->setText("12abc");
    showAndFocus(first);
    first->SetNull(true);
    QTest::keyClick(first, Qt::Key_V, Qt::ControlModifier);
    EXPECT_FALSE(first->Null());
    EXPECT_EQ(first->text(), "12abc");
    EXPECT_TRUE(first->isModified());
}

struct EnterCase {
    const char* name;
    bool enterAsTab;
    bool focusMoves;
};

class EnterKeyTest : public EditTest, public ::testing::WithParamInterface<EnterCase> {};

TEST_P(EnterKeyTest, EnterIsSwallowedAndMovesOnlyAsTab)
{
    DefaultEnterAsTab = GetParam().enterAsTab;
    showAndFocus(first);
    QTest::keyClicks(first, "ab");
    QTest::keyClick(first, Qt::Key_Return);
    EXPECT_EQ(second->hasFocus(), GetParam().focusMoves);
    EXPECT_EQ(first->hasFocus(), !GetParam().focusMoves);
    EXPECT_EQ(first->text(), "ab");
}

INSTANTIATE_TEST_SUITE_P(Switch, EnterKeyTest,
                         ::testing::Values(EnterCase{"AsTab", true, true}, EnterCase{"Swallowed", false, false}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(EditTest, EscUndoesTheLastEdit)
{
    showAndFocus(first);
    first->deselect();
    QTest::keyClicks(first, "abc");
    QTest::keyClick(first, Qt::Key_Escape);
    EXPECT_EQ(first->text(), "");
    EXPECT_TRUE(first->hasFocus());
}

TEST_F(EditTest, ArrowsMoveBetweenControlsWhileTheSwitchIsOn)
{
    showAndFocus(second);
    QTest::keyClick(second, Qt::Key_Down);
    EXPECT_TRUE(third->hasFocus());
    QTest::keyClick(third, Qt::Key_Up);
    QTest::keyClick(second, Qt::Key_Up);
    EXPECT_TRUE(first->hasFocus());

    DefaultArrowsAsTab = false;
    QTest::keyClick(first, Qt::Key_Down);
    EXPECT_TRUE(first->hasFocus());
}

TEST_F(EditTest, AutoAdvanceMovesOnWhenTheFieldIsFullButNotOnCaretKeys)
{
    first->SetAutoAdvance(true);
    first->SetMaxLength(3);
    showAndFocus(first);
    QTest::keyClicks(first, "ab");
    QTest::keyClick(first, Qt::Key_Left);
    QTest::keyClick(first, Qt::Key_Right);
    EXPECT_TRUE(first->hasFocus());
    QTest::keyClick(first, Qt::Key_C);
    EXPECT_TRUE(second->hasFocus());
    EXPECT_EQ(first->text(), "abc");
    second->setFocus();
    first->setFocus();
    QTest::keyClick(first, Qt::Key_End);
    EXPECT_TRUE(first->hasFocus());
}

TEST_F(EditTest, NoLengthLimitLetsLongTextsIn)
{
    first->SetMaxLength(0);
    showAndFocus(first);
    const QString longText(300, QLatin1Char('x'));
    QTest::keyClicks(first, longText);
    EXPECT_EQ(first->text(), longText);
}

TEST_F(EditTest, ReadOnlyFieldLosesItsTabStopOnlyUnderTheRule)
{
    first->SetReadOnly(true);
    EXPECT_FALSE(first->TabStop());
    first->SetReadOnly(false);
    EXPECT_TRUE(first->TabStop());

    DefaultNoTabStopOnReadOnly = false;
    first->SetReadOnly(true);
    EXPECT_TRUE(first->TabStop());
}

TEST_F(EditTest, ControllerDecidesTheTabStopOfReadOnlyFieldsOnly)
{
    TQelUICtrl controller;
    controller.SetNoTabStopOnReadOnly(false);
    first->SetReadOnly(true);
    second->SetTabStop(false);
    first->SetUICtrl(&controller);
    second->SetUICtrl(&controller);
    EXPECT_TRUE(first->TabStop());
    EXPECT_FALSE(second->TabStop());
}

TEST_F(EditTest, TabSkipsAReadOnlyField)
{
    second->SetReadOnly(true);
    showAndFocus(first);
    QTest::keyClick(first, Qt::Key_Tab);
    EXPECT_TRUE(third->hasFocus());
}

TEST_F(EditTest, FirstClickAfterEntrySelectsAllWithAutoSelectClick)
{
    first->SetAutoSelectClick(true);
    first->SetAsString("hello");
    showAndFocus(first);
    first->deselect();
    QTest::mouseClick(first, Qt::LeftButton);
    EXPECT_EQ(first->selectedText(), "hello");
    QTest::mouseClick(first, Qt::LeftButton);
    EXPECT_EQ(first->selectedText(), "");
}

TEST_F(EditTest, ExitRunsTheExitStartHandlerAndMarksAChangedTextModified)
{
    std::vector<std::string> events;
    first->OnEnter = [&](QObject*) { events.push_back("enter"); };
    first->OnExit = [&](QObject*) { events.push_back("exit"); };
    first->OnExitStart = [&](QObject*, QString& text, bool&) {
        events.push_back("exit start");
        text = text.toUpper();
    };
    showAndFocus(first);
    QTest::keyClicks(first, "abc");
    QTest::keyClick(first, Qt::Key_Tab);
    EXPECT_EQ(first->text(), "ABC");
    EXPECT_TRUE(first->isModified());
    EXPECT_FALSE(first->Focused());
    EXPECT_EQ(events, (std::vector<std::string>{"enter", "exit start", "exit"}));
}

TEST_F(EditTest, BoundsCheckOfThePlainFieldShowsItsMessageAndTakesTheFocusBack)
{
    first->SetBoundsEnabled(true);
    showAndFocus(first);
    QTest::keyClick(first, Qt::Key_Tab);
    settle();
    ASSERT_EQ(m_messages.size(), 1u);
    EXPECT_EQ(m_messages[0].text, "Your entered Value is not acceptable!");
    EXPECT_EQ(m_messages[0].title, "Pelbrook - Unit Conversion Utility");
    EXPECT_TRUE(first->hasFocus());
}

TEST_F(EditTest, FieldOnAControllerTakesItsNullSettingsAndNavigation)
{
    TQelUICtrl controller;
    controller.SetNullStr("(none)");
    first->SetNullStr("mine");
    first->SetUICtrl(&controller);
    first->SetNull(true);
    EXPECT_EQ(first->text(), "(none)");

    controller.SetNullStr("[null]");
    EXPECT_EQ(first->text(), "[null]");

    first->SetUIUsage(AllUIUsageTypes.without(TQelUIUsageType::eutBlank_Null));
    EXPECT_EQ(first->text(), "mine");

    DefaultEnterAsTab = false;
    controller.SetEnterAsTab(true);
    EXPECT_TRUE(first->EnterAsTab());
    EXPECT_FALSE(second->EnterAsTab());
}

TEST_F(EditTest, ControllerColoursFollowTheFieldState)
{
    TQelUICtrl controller;
    controller.ColorSet().SetROColor(clRed);
    first->SetUICtrl(&controller);
    first->SetReadOnly(true);
    EXPECT_EQ(first->palette().color(QPalette::Base), QColor(255, 0, 0));

    controller.ColorSet().SetROColor(clBlue);
    EXPECT_EQ(first->palette().color(QPalette::Base), QColor(0, 0, 255));
}

TEST_F(EditTest, FocusColourComesAndGoesWithTheFocus)
{
    const QColor window = first->palette().color(QPalette::Base);
    first->ColorSet().SetShowFocus(true);
    showAndFocus(first);
    EXPECT_EQ(first->palette().color(QPalette::Base), QColor(255, 255, 128));
    QTest::keyClick(first, Qt::Key_Tab);
    EXPECT_EQ(first->palette().color(QPalette::Base), window);
}

TEST_F(EditTest, HotTrackingColoursTheFieldUnderTheMouse)
{
    std::vector<std::string> events;
    first->OnMouseEnter = [&](QObject*) { events.push_back("enter"); };
    first->OnMouseExit = [&](QObject*) { events.push_back("exit"); };
    const QColor window = first->palette().color(QPalette::Base);
    first->ColorSet().SetHotTracking(true);

    QEnterEvent enter(QPointF(2, 2), QPointF(2, 2), QPointF(2, 2));
    QApplication::sendEvent(first, &enter);
    EXPECT_TRUE(first->Hot());
    EXPECT_EQ(first->palette().color(QPalette::Base), QColor(255, 255, 0));

    QEvent leave(QEvent::Leave);
    QApplication::sendEvent(first, &leave);
    EXPECT_FALSE(first->Hot());
    EXPECT_EQ(first->palette().color(QPalette::Base), window);
    EXPECT_EQ(events, (std::vector<std::string>{"enter", "exit"}));
}

TEST_F(EditTest, AFieldOutlivesItsController)
{
    auto controller = std::make_unique<TQelUICtrl>();
    first->SetUICtrl(controller.get());
    controller.reset();
    EXPECT_EQ(first->UICtrl(), nullptr);
    first->SetNull(true);
    EXPECT_EQ(first->text(), "<empty>");
}

}  // namespace
}  // namespace pelbrook
