// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "tests/ui/UiTestSupport.h"

#include "look/QelkitUICtrl.h"
#include "ui/QelkitSpinEdit.h"

#include <QToolButton>

namespace pelbrook {
namespace {

// The decimals spin field of the main window: 0 to 18, between two other fields.
class SpinEditTest : public FieldWindowTest {
protected:
    SpinEditTest()
    {
        before = add<TQelBaseEdit>();
        spin = add<TQelPosSpinEdit>();
        after = add<TQelBaseEdit>();
        spin->SetMax(18);
    }

    QString shown() { return spin->Editor().text(); }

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

class SpinStepTest : public SpinEditTest, public ::testing::WithParamInterface<StepCase> {};

TEST_P(SpinStepTest, KeyStepsWithinTheRange)
{
    spin->SetWrap(GetParam().wrap);
    spin->SetValue(GetParam().start);
    showAndFocus(spin);
    QTest::keyClick(&spin->Editor(), GetParam().key);
    EXPECT_EQ(spin->Value(), GetParam().result);
    EXPECT_EQ(shown(), QString::number(GetParam().result));
    EXPECT_TRUE(spin->Editor().hasFocus());
}

INSTANTIATE_TEST_SUITE_P(
    Keys, SpinStepTest,
    ::testing::Values(StepCase{"UpInside", 4, Qt::Key_Up, false, 5}, StepCase{"DownInside", 4, Qt::Key_Down, false, 3},
                      StepCase{"UpAtMaxStays", 18, Qt::Key_Up, false, 18},
                      StepCase{"UpAtMaxWraps", 18, Qt::Key_Up, true, 0},
                      StepCase{"DownAtMinStays", 0, Qt::Key_Down, false, 0},
                      StepCase{"DownAtMinWraps", 0, Qt::Key_Down, true, 18},
                      StepCase{"PageUpStopsAtMax", 15, Qt::Key_PageUp, false, 18},
                      StepCase{"PageUpPastMaxDoesNotWrap", 15, Qt::Key_PageUp, true, 18},
                      StepCase{"PageDownStopsAtMin", 5, Qt::Key_PageDown, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(SpinEditTest, CtrlPageKeysJumpToTheLimits)
{
    spin->SetMin(2);
    spin->SetValue(7);
    showAndFocus(spin);
    QTest::keyClick(&spin->Editor(), Qt::Key_PageUp, Qt::ControlModifier);
    EXPECT_EQ(spin->Value(), 18u);
    QTest::keyClick(&spin->Editor(), Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(spin->Value(), 2u);
}

TEST_F(SpinEditTest, ButtonClickStepsAndReportsTheButton)
{
    std::vector<QObject*> senders;
    spin->OnUpClick = [&](QObject* sender) { senders.push_back(sender); };
    spin->OnAfterUpClick = [&](QObject* sender) { senders.push_back(sender); };
    spin->SetValue(3);
    showAndFocus(before);
    QTest::mouseClick(&spin->UpButton(), Qt::LeftButton);
    EXPECT_EQ(spin->Value(), 4u);
    EXPECT_TRUE(spin->Editor().hasFocus());
    EXPECT_EQ(senders, (std::vector<QObject*>{&spin->UpButton(), &spin->UpButton()}));
    QTest::mouseClick(&spin->DownButton(), Qt::LeftButton);
    QTest::mouseClick(&spin->DownButton(), Qt::LeftButton);
    EXPECT_EQ(spin->Value(), 2u);
}

TEST_F(SpinEditTest, ReadOnlySpinIgnoresButtonsAndPageKeys)
{
    spin->SetValue(9);
    spin->SetReadOnly(true);
    DefaultNoTabStopOnReadOnly = false;
    showAndFocus(spin);
    QTest::mouseClick(&spin->UpButton(), Qt::LeftButton);
    QTest::keyClick(&spin->Editor(), Qt::Key_PageUp);
    QTest::keyClick(&spin->Editor(), Qt::Key_PageDown, Qt::ControlModifier);
    EXPECT_EQ(spin->Value(), 9u);
}

TEST_F(SpinEditTest, TypedValueIsClampedByTheChangeHandlersRead)
{
    std::vector<QString> seen;
    spin->OnChange = [&](QObject*) {
        spin->Value();
        seen.push_back(shown());
    };
    showAndFocus(spin);
    spin->Editor().selectAll();
    QTest::keyClicks(&spin->Editor(), "25");
    EXPECT_EQ(shown(), "18");
    EXPECT_EQ(seen.front(), "2");
    EXPECT_EQ(seen.back(), "18");
}

TEST_F(SpinEditTest, OutOfRangeEntryIsClampedWhenTheEditorIsLeft)
{
    showAndFocus(spin);
    spin->Editor().selectAll();
    QTest::keyClicks(&spin->Editor(), "99");
    EXPECT_EQ(shown(), "99");
    QTest::keyClick(&spin->Editor(), Qt::Key_Tab);
    EXPECT_TRUE(after->hasFocus());
    EXPECT_EQ(shown(), "18");
}

TEST_F(SpinEditTest, ArrowsSpinOnlyWhileTheEditorHasTheFocus)
{
    showAndFocus(before);
    ASSERT_TRUE(DefaultArrowsAsTab);
    QTest::keyClick(before, Qt::Key_Down);
    EXPECT_TRUE(spin->Editor().hasFocus());
    EXPECT_FALSE(DefaultArrowsAsTab);
    QTest::keyClick(&spin->Editor(), Qt::Key_Up);
    EXPECT_EQ(spin->Value(), 1u);
    QTest::keyClick(&spin->Editor(), Qt::Key_Tab);
    EXPECT_TRUE(DefaultArrowsAsTab);
    QTest::keyClick(after, Qt::Key_Up);
    EXPECT_TRUE(spin->Editor().hasFocus());
}

TEST_F(SpinEditTest, ControllerWithArrowsAsTabMovesTheFocusInsteadOfSpinning)
{
    TQelUICtrl controller;
    spin->SetUICtrl(&controller);
    spin->SetValue(5);
    showAndFocus(spin);
    QTest::keyClick(&spin->Editor(), Qt::Key_Down);
    EXPECT_TRUE(after->hasFocus());
    EXPECT_EQ(spin->Value(), 5u);
    spin->setFocus();
    QTest::keyClick(&spin->Editor(), Qt::Key_PageUp);
    EXPECT_EQ(spin->Value(), 15u);
}

TEST_F(SpinEditTest, DisabledEditorLetsOnlyTheKeysAndButtonsChangeTheValue)
{
    spin->SetEditorEnabled(false);
    spin->SetValue(12);
    showAndFocus(spin);
    spin->Editor().end(false);
    QTest::keyClicks(&spin->Editor(), "3");
    EXPECT_EQ(shown(), "12");
    QTest::keyClick(&spin->Editor(), Qt::Key_Backspace);
    EXPECT_EQ(shown(), "1");
}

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

TEST_F(SpinEditTest, UnboundedOpensTheRangeAndKeepsTheValue)
{
    spin->SetValue(7);
    spin->SetUnbounded(true);
    EXPECT_EQ(spin->Max(), 4294967295u);
    EXPECT_EQ(spin->Min(), 0u);
    EXPECT_EQ(spin->Value(), 7u);
    spin->SetValue(4294967295LL);
    showAndFocus(spin);
    QTest::keyClick(&spin->Editor(), Qt::Key_PageUp);
    EXPECT_EQ(spin->Value(), 4294967295u);
    spin->SetMax(100);
    EXPECT_FALSE(spin->Unbounded());
}

TEST_F(SpinEditTest, LayoutPutsTheButtonsAtTheRightEdge)
{
    TQelPosSpinEdit standalone;
    standalone.SetAutoSize(false);
    standalone.resize(87, 21);
    standalone.show();
    EXPECT_EQ(standalone.Editor().geometry(), QRect(0, 0, 71, 21));
    EXPECT_EQ(standalone.UpButton().geometry(), QRect(71, 0, 16, 11));
    EXPECT_EQ(standalone.DownButton().geometry(), QRect(71, 11, 16, 10));
    EXPECT_EQ(standalone.focusProxy(), &standalone.Editor());
}

}  // namespace
}  // namespace pelbrook
