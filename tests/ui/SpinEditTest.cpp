// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "tests/ui/UiTestSupport.h"

#include "look/QelkitUICtrl.h"
#include "ui/QelkitSpinEdit.h"

#include "ui/QelkitLabel.h"

#include <QAccessible>
#include <QElapsedTimer>
#include <QToolButton>

namespace pelbrook {
namespace {

// The part of a spin field a person types into: the one that takes its focus.
QLineEdit* editorOf(TQelPosSpinEdit& spin)
{
    // The spin field hands its focus to its editor, so the focus proxy is the line edit that takes
    // the typed keys.
    return static_cast<QLineEdit*>(spin.focusProxy());
}

// A button of a spin field, found by its name as assistive tools find it.
QToolButton* buttonOf(TQelPosSpinEdit& spin, const char* name)
{
    // The buttons are matched by accessible name, "Increase" or "Decrease", rather than by their
    // order among the children.
    for (auto* button : spin.findChildren<QToolButton*>())
        if (button->accessibleName() == QLatin1String(name))
            return button;
    // Gives null when no button carries the name; the assistive test checks for this before using
    // a button.
    return nullptr;
}

// The decimals spin field of the main window: 0 to 18, between two other fields.
class SpinEditTest : public FieldWindowTest {
protected:
    SpinEditTest()
    {
        before = add<TQelBaseEdit>();
        spin = add<TQelPosSpinEdit>();
        after = add<TQelBaseEdit>();
        // The range becomes 0 to 18; the minimum stays at its starting value of 0.
        spin->SetMax(18);
    }

    // Reads the field's own text, not the editor's, so a clamp done by the field shows up here.
    QString shown() { return spin->Text(); }
    QLineEdit* editor() { return editorOf(*spin); }
    QToolButton* upButton() { return buttonOf(*spin, "Increase"); }
    QToolButton* downButton() { return buttonOf(*spin, "Decrease"); }

    TQelBaseEdit* before;
    TQelPosSpinEdit* spin;
    TQelBaseEdit* after;
};

struct StepCase {
    const char* name;
    std::uint32_t start;
    Qt::Key key;
    bool wrap;
    std::uint32_t result;
};

// The range and the fixture come from the base; the parameter only supplies the key, the wrap
// setting and the expected value.
class SpinStepTest : public SpinEditTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(SpinStepTest, KeyStepsWithinTheRange)
{
    // Wrap is set before the value and the focus, so the key is the only step the test makes.
    spin->SetWrap(GetParam().wrap);
    spin->SetValue(GetParam().start);
    showAndFocus(spin);
    QTest::keyClick(editor(), GetParam().key);
    EXPECT_EQ(spin->Value(), GetParam().result);
    EXPECT_EQ(shown(), QString::number(GetParam().result));
    // Stepping must leave the focus in the editor, so further keys keep working on this field.
    EXPECT_TRUE(editor()->hasFocus());
}

// A page step is 10, as the controller test shows with 5 becoming 15. So 15 with Page Up would be
// 25 and clamps to 18, even with wrap on, because only single steps wrap. 5 with Page Down clamps
// to 0 rather than going below the unsigned minimum.
INSTANTIATE_TEST_SUITE_P(Keys, SpinStepTest,
                         ::testing::Values(StepCase{"UpInside", 4, Qt::Key_Up, false, 5},
                                           StepCase{"DownInside", 4, Qt::Key_Down, false, 3},
                                           StepCase{"UpAtMaxStays", 18, Qt::Key_Up, false, 18},
                                           StepCase{"UpAtMaxWraps", 18, Qt::Key_Up, true, 0},
                                           StepCase{"DownAtMinStays", 0, Qt::Key_Down, false, 0},
                                           StepCase{"DownAtMinWraps", 0, Qt::Key_Down, true, 18},
                                           StepCase{"PageUpStopsAtMax", 15, Qt::Key_PageUp, false, 18},
                                           StepCase{"PageUpPastMaxDoesNotWrap", 15, Qt::Key_PageUp, true, 18},
                                           StepCase{"PageDownStopsAtMin", 5, Qt::Key_PageDown, false, 0}),
                         [](const auto& info) { return std::string(info.param.name); });

// Ctrl with the page keys jumps straight to the limits. The minimum is raised to 2 so the jump
// down is not mistaken for a clamp at 0.
TEST_F(SpinEditTest, CtrlPageKeysJumpToTheLimits)
{
    spin->SetMin(2);
    spin->SetValue(7);
    showAndFocus(spin);
    QTest::keyClick(editor(), Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(spin->Value(), 18u);
    QTest::keyClick(editor(), Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(spin->Value(), 2u);
}

// The focus starts on the field before, so the test can check that a button click moves it into
// the editor. Both handlers get the button itself as sender, not the spin field. Two clicks down
// then take 4 to 2.
TEST_F(SpinEditTest, ButtonClickStepsAndReportsTheButton)
{
    std::vector<QObject*> senders;
    spin->OnUpClick = [&](QObject* sender) { senders.push_back(sender); };
    spin->OnAfterUpClick = [&](QObject* sender) { senders.push_back(sender); };
    spin->SetValue(3);
    showAndFocus(before);
    QTest::mouseClick(upButton(), Qt::LeftButton);
    EXPECT_EQ(spin->Value(), 4u);
    EXPECT_TRUE(editor()->hasFocus());
    EXPECT_EQ(senders, (std::vector<QObject*>{upButton(), upButton()}));
    QTest::mouseClick(downButton(), Qt::LeftButton);
    QTest::mouseClick(downButton(), Qt::LeftButton);
    EXPECT_EQ(spin->Value(), 2u);
}

TEST_F(SpinEditTest, ReadOnlySpinIgnoresButtonsAndPageKeys)
{
    spin->SetValue(9);
    spin->SetReadOnly(true);
    // Turned off so that a read-only spin can still take the focus in showAndFocus. The fixture's
    // destructor sets it back to true.
    DefaultNoTabStopOnReadOnly = false;
    showAndFocus(spin);
    QTest::mouseClick(upButton(), Qt::LeftButton);
    QTest::keyClick(editor(), Qt::Key_PageUp);
    QTest::keyClick(editor(), Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(spin->Value(), 9u);
}

// Typing 25 gives "2" and then "25". In the handler, the read of Value clamps 25 to 18 before the
// text is taken, so the last text seen is already "18".
TEST_F(SpinEditTest, TypedValueIsClampedByTheChangeHandlersRead)
{
    std::vector<QString> seen;
    spin->OnChange = [&](QObject*) {
        spin->Value();
        seen.push_back(shown());
    };
    showAndFocus(spin);
    editor()->selectAll();
    QTest::keyClicks(editor(), "25");
    EXPECT_EQ(shown(), "18");
    EXPECT_EQ(seen.front(), "2");
    EXPECT_EQ(seen.back(), "18");
}

// Nothing reads the value here, so "99" stays on show until Tab leaves the editor, which clamps it
// to 18.
TEST_F(SpinEditTest, OutOfRangeEntryIsClampedWhenTheEditorIsLeft)
{
    showAndFocus(spin);
    editor()->selectAll();
    QTest::keyClicks(editor(), "99");
    EXPECT_EQ(shown(), "99");
    QTest::keyClick(editor(), Qt::Key_Tab);
    EXPECT_TRUE(after->hasFocus());
    EXPECT_EQ(shown(), "18");
}

// The arrows act as Tab until the editor has the focus. Down on the field before moves the focus
// into the spin field and turns the switch off, and Up then steps 0 to 1. Leaving with Tab turns
// the switch back on, so Up on the field after moves the focus back to the editor.
TEST_F(SpinEditTest, ArrowsSpinOnlyWhileTheEditorHasTheFocus)
{
    showAndFocus(before);
    ASSERT_TRUE(DefaultArrowsAsTab);
    QTest::keyClick(before, Qt::Key_Down);
    EXPECT_TRUE(editor()->hasFocus());
    EXPECT_FALSE(DefaultArrowsAsTab);
    QTest::keyClick(editor(), Qt::Key_Up);
    EXPECT_EQ(spin->Value(), 1u);
    QTest::keyClick(editor(), Qt::Key_Tab);
    EXPECT_TRUE(DefaultArrowsAsTab);
    QTest::keyClick(after, Qt::Key_Up);
    EXPECT_TRUE(editor()->hasFocus());
}

// With a controller attached, Down moves the focus to the next field and leaves 5 as it was. Page
// Up still steps, 5 to 15, which gives a page step of 10.
TEST_F(SpinEditTest, ControllerWithArrowsAsTabMovesTheFocusInsteadOfSpinning)
{
    TQelUICtrl controller;
    spin->SetUICtrl(&controller);
    spin->SetValue(5);
    showAndFocus(spin);
    QTest::keyClick(editor(), Qt::Key_Down);
    EXPECT_TRUE(after->hasFocus());
    EXPECT_EQ(spin->Value(), 5u);
    spin->setFocus();
    QTest::keyClick(editor(), Qt::Key_PageUp);
    EXPECT_EQ(spin->Value(), 15u);
}

// With the editor disabled, a typed digit at the end is refused and "12" stays, but Backspace
// still takes off the last digit, leaving "1".
TEST_F(SpinEditTest, DisabledEditorLetsOnlyTheKeysAndButtonsChangeTheValue)
{
    spin->SetEditorEnabled(false);
    spin->SetValue(12);
    showAndFocus(spin);
    editor()->end(false);
    QTest::keyClicks(editor(), "3");
    EXPECT_EQ(shown(), "12");
    QTest::keyClick(editor(), Qt::Key_Backspace);
    EXPECT_EQ(shown(), "1");
}

// Lowering the maximum to 5 pulls 10 down to 5. A minimum of 20, above the maximum of 18, pushes
// the maximum up to 20 and the value with it.
TEST_F(SpinEditTest, LimitsPushTheValueAndEachOther)
{
    spin->SetValue(10);
    spin->SetMax(5);
    EXPECT_EQ(spin->Value(), 5u);
    spin->SetMax(18);
    spin->SetMin(20);
    EXPECT_EQ(spin->Max(), 20u);
    EXPECT_EQ(spin->Value(), 20u);
}

// Unbounded opens the whole unsigned 32-bit range and keeps the value. Page Up at 4294967295 stays
// put rather than overflowing to 0, and setting any maximum turns unbounded off.
TEST_F(SpinEditTest, UnboundedOpensTheRangeAndKeepsTheValue)
{
    spin->SetValue(7);
    spin->SetUnbounded(true);
    EXPECT_EQ(spin->Max(), 4294967295u);
    EXPECT_EQ(spin->Min(), 0u);
    EXPECT_EQ(spin->Value(), 7u);
    spin->SetValue(4294967295LL);
    showAndFocus(spin);
    QTest::keyClick(editor(), Qt::Key_PageUp);
    EXPECT_EQ(spin->Value(), 4294967295u);
    spin->SetMax(100);
    EXPECT_FALSE(spin->Unbounded());
}

// Auto-size is off so the 87 by 21 size holds. The buttons take the right 16 pixels, from x 71,
// and split the 21 rows: 11 for up and 10 for down.
TEST_F(SpinEditTest, LayoutPutsTheButtonsAtTheRightEdge)
{
    TQelPosSpinEdit standalone;
    standalone.SetAutoSize(false);
    standalone.resize(87, 21);
    standalone.show();
    EXPECT_EQ(editorOf(standalone)->geometry(), QRect(0, 0, 71, 21));
    EXPECT_EQ(buttonOf(standalone, "Increase")->geometry(), QRect(71, 0, 16, 11));
    EXPECT_EQ(buttonOf(standalone, "Decrease")->geometry(), QRect(71, 11, 16, 10));
}

// Holding a button down: it steps when pressed and then once every interval after the first,
// never on the release.
class SpinButtonHoldTest : public SpinEditTest {
protected:
    // A maximum of 1000 keeps the repeats in these tests from stopping at the usual 18.
    SpinButtonHoldTest() { spin->SetMax(1000); }

    // Presses the button, holds it for the given time and releases it; gives how long it was
    // really held, which a busy machine can stretch.
    qint64 hold(QToolButton* button, int milliseconds)
    {
        // The timer spans press and release, so the measured time includes any delay in delivering
        // the events.
        QElapsedTimer held;
        held.start();
        QTest::mousePress(button, Qt::LeftButton);
        QTest::qWait(milliseconds);
        QTest::mouseRelease(button, Qt::LeftButton);
        return held.elapsed();
    }

    // The most steps a hold of that length can make: the press, then one per interval; Qt's
    // coarse timers may fire up to 5% early.
    static qint64 mostSteps(qint64 heldFor, qint64 interval) { return 1 + heldFor * 20 / (interval * 19); }
};

// Holds of 100 and 250 milliseconds are both shorter than the 400 millisecond interval, so each
// makes only the step on the press: 0 to 1, then back to 0.
TEST_F(SpinButtonHoldTest, AShortPressStepsOnce)
{
    showAndFocus(spin);
    hold(upButton(), 100);
    EXPECT_EQ(spin->Value(), 1u);
    hold(downButton(), 250);
    EXPECT_EQ(spin->Value(), 0u);
}

// Held for exactly 1000 milliseconds, the upper bound is 1 plus 20000 divided by 7600, which is 1
// plus 2 in whole numbers, so 3. The lower bound of 2 is the press plus one repeat.
TEST_F(SpinButtonHoldTest, HoldingRepeatsAtTheInterval)
{
    ASSERT_EQ(spin->Interval(), 400u);
    showAndFocus(spin);
    const qint64 heldFor = hold(upButton(), 1000);
    EXPECT_GE(spin->Value(), 2u) << "the button repeats while held";
    EXPECT_LE(spin->Value(), mostSteps(heldFor, 400));
}

TEST_F(SpinButtonHoldTest, ANewIntervalTimesBothButtons)
{
    spin->SetInterval(100);
    spin->SetValue(500);
    showAndFocus(spin);
    const qint64 heldFor = hold(downButton(), 450);
    // The steps are worked out in signed 64-bit, so a value that went up would show as a negative
    // count instead of wrapping.
    const std::int64_t steps = 500 - std::int64_t{spin->Value()};
    // With a 100 millisecond interval, a hold of exactly 450 milliseconds allows at most 1 plus
    // 9000 divided by 1900, which is 1 plus 4, so 5. The lower bound counts the press and two
    // repeats.
    EXPECT_GE(steps, 3);
    EXPECT_LE(steps, mostSteps(heldFor, 100));
}

// Alt with the label's accelerator letter must move the focus into the editor. The label's
// caption, without the ampersand, becomes the editor's accessible name.
TEST_F(SpinEditTest, LabelAcceleratorFocusesTheEditorAndNamesIt)
{
    auto* label = new TQelkitLabel(QStringLiteral("&Decimals"), &m_window);
    label->SetAttachToControl(spin);
    showAndFocus(before);
    QTest::keyClick(before, Qt::Key_D, Qt::AltModifier);
    EXPECT_TRUE(editor()->hasFocus());
    EXPECT_EQ(QAccessible::queryAccessibleInterface(editor())->text(QAccessible::Name), "Decimals");
}

TEST_F(SpinEditTest, AssistiveToolsSeeASpinBoxWithItsValueAndRange)
{
    auto* label = new TQelkitLabel(QStringLiteral("&Decimals"), &m_window);
    label->SetAttachToControl(spin);
    spin->SetValue(5);
    showAndFocus(spin);
    QAccessibleInterface* accessible = QAccessible::queryAccessibleInterface(spin);
    ASSERT_NE(accessible, nullptr);
    EXPECT_EQ(accessible->role(), QAccessible::SpinBox);
    EXPECT_TRUE(accessible->state().focusable);
    // Only the editor reports the focus, so assistive tools hear about it once. The spin field
    // lists the editor as its first child.
    EXPECT_FALSE(accessible->state().focused) << "the focus is told once, by the editor";
    EXPECT_TRUE(QAccessible::queryAccessibleInterface(editor())->state().focused);
    EXPECT_EQ(accessible->indexOfChild(QAccessible::queryAccessibleInterface(editor())), 0) << "which it holds";
    EXPECT_EQ(accessible->text(QAccessible::Name), "Decimals");
    EXPECT_EQ(accessible->text(QAccessible::Value), "5");
    QAccessibleValueInterface* value = accessible->valueInterface();
    ASSERT_NE(value, nullptr);
    EXPECT_EQ(value->currentValue().toInt(), 5);
    EXPECT_EQ(value->minimumValue().toInt(), 0);
    EXPECT_EQ(value->maximumValue().toInt(), 18);
    EXPECT_EQ(value->minimumStepSize().toInt(), 1);
    // A value set through the accessible interface is clamped like a typed one: 25 is shown as 18.
    value->setCurrentValue(25);
    EXPECT_EQ(shown(), "18");
    ASSERT_NE(upButton(), nullptr);
    ASSERT_NE(downButton(), nullptr);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(upButton())->text(QAccessible::Name), "Increase");
}

// A window hooks the spin field's own events; the spin field's work on its editor's events
// (the arrows switch, the clamp on leaving) goes on whatever the window hooks.
TEST_F(SpinEditTest, WindowHooksTheSpinFieldsEventsWithoutReplacingItsOwnWork)
{
    std::vector<std::string> events;
    // Each recorder is returned by value and holds its own name. Each one also checks that the
    // window sees the spin field, not its editor, as the sender.
    const auto record = [&](const char* name) {
        return [&events, name, this](QObject* sender) {
            EXPECT_EQ(sender, spin);
            events.emplace_back(name);
        };
    };
    spin->OnEnter = record("enter");
    spin->OnExit = record("exit");
    spin->OnChange = record("change");
    spin->OnKeyDown = [&](QObject* sender, int& key, Qt::KeyboardModifiers) {
        EXPECT_EQ(sender, spin);
        if (key == Qt::Key_Up)
            events.emplace_back("key down");
    };
    showAndFocus(before);
    QTest::keyClick(before, Qt::Key_Tab);
    EXPECT_FALSE(DefaultArrowsAsTab);
    QTest::keyClick(editor(), Qt::Key_Up);
    editor()->selectAll();
    QTest::keyClicks(editor(), "99");
    // The reports from entering, stepping and typing are dropped, so only the Tab is checked. The
    // clamp of 99 to 18 reports a change, and the exit comes after it.
    events.clear();
    QTest::keyClick(editor(), Qt::Key_Tab);
    EXPECT_TRUE(after->hasFocus());
    EXPECT_TRUE(DefaultArrowsAsTab);
    EXPECT_EQ(shown(), "18");
    EXPECT_EQ(events, (std::vector<std::string>{"change", "exit"}));
}

// Another active window turns the switch back on for its own fields. Coming back with the editor
// still focused turns it off again, and deleting the focused spin field turns it on.
TEST_F(SpinEditTest, ArrowsSwitchComesBackWhenAnotherWindowTakesTheFocus)
{
    showAndFocus(spin);
    EXPECT_FALSE(DefaultArrowsAsTab);
    QWidget dialog;
    dialog.show();
    dialog.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&dialog));
    EXPECT_TRUE(DefaultArrowsAsTab) << "fields of the other window move with the arrows";
    m_window.activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(&m_window));
    EXPECT_TRUE(editor()->hasFocus());
    EXPECT_FALSE(DefaultArrowsAsTab);
    delete spin;
    EXPECT_TRUE(DefaultArrowsAsTab);
}

}  // namespace
}  // namespace pelbrook
