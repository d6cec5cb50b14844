// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "look/QelkitUICtrl.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace pelbrook {
namespace {

// A registered control that writes down what it was told, in order, into a shared log.
class RecordingControl : public TQelUICtrlClient {
public:
    // Holds a reference to the log, so the log must outlive the control.
    RecordingControl(std::string name, std::vector<std::string>& log) : m_name(std::move(name)), m_log(log) {}

    void UICtrlColorSetChanged() override { note("colours"); }
    void UICtrlFlatChanged() override { note("flat"); }
    void UICtrlTextSettingsChanged() override { note("text"); }
    // The control answers the destruction notice by unregistering from the controller that sent
    // it.
    void UICtrlDestroyed(TQelUICtrl& controller) override
    {
        note("gone");
        controller.UnregisterControl(*this);
    }

private:
    void note(const std::string& what) { m_log.push_back(m_name + " " + what); }

    std::string m_name;
    std::vector<std::string>& m_log;
};

// Members are destroyed in reverse order, so controller goes first while log and both controls
// still exist to receive its notices.
class LookController : public ::testing::Test {
protected:
    void SetUp() override
    {
        controller->RegisterControl(first);
        controller->RegisterControl(second);
    }

    using Log = std::vector<std::string>;
    Log log;
    RecordingControl first{"first", log};
    RecordingControl second{"second", log};
    std::unique_ptr<TQelUICtrl> controller = std::make_unique<TQelUICtrl>();
};

// A fresh controller's settings; its colour set also reports Set_Defaults true.
TEST_F(LookController, SettingDefaults)
{
    const TQelUICtrl fresh;
    EXPECT_EQ(fresh.NullStr(), "<empty>");
    EXPECT_TRUE(fresh.AllowKbdNull());
    EXPECT_FALSE(fresh.BlankWhenNull());
    EXPECT_FALSE(fresh.BlankIsNull());
    EXPECT_FALSE(fresh.NegAsBrackets());
    EXPECT_FALSE(fresh.UseTypesInBlanks());
    EXPECT_TRUE(fresh.EnterAsTab());
    EXPECT_TRUE(fresh.ESCAsUndo());
    EXPECT_TRUE(fresh.ArrowsAsTab());
    EXPECT_TRUE(fresh.NoTabStopOnReadOnly());
    EXPECT_TRUE(fresh.ColorSet().Set_Defaults());
}

// The owner's OnColorSetChange runs before any control, and controls are told in registration
// order.
TEST_F(LookController, ColourChangeTellsTheOwnerFirstThenEveryControl)
{
    controller->OnColorSetChange = [this](TQelUICtrl& sender) {
        EXPECT_EQ(&sender, controller.get());
        log.push_back("owner");
    };
    controller->ColorSet().SetFocusColor(clAqua);
    EXPECT_EQ(log, (Log{"owner", "first colours", "second colours"}));
}

// A flat-look write sends the colour notice to every control, then the flat notice to every
// control.
TEST_F(LookController, FlatChangeAlsoRecolours)
{
    controller->ColorSet().SetFlat(true);
    EXPECT_EQ(log, (Log{"first colours", "second colours", "first flat", "second flat"}));
}

// Three colour writes in one batch give one colour round and one flat round, even though no
// flat-look property was written.
TEST_F(LookController, BatchedColourChangesArriveOnce)
{
    TQelCompleteColorSet& set = controller->ColorSet();
    set.BeginUpdate();
    set.SetROColor(clSilver);
    set.SetFocusColor(clAqua);
    set.SetHotColor(clAqua);
    set.EndUpdate();
    EXPECT_EQ(log, (Log{"first colours", "second colours", "first flat", "second flat"}));
}

// SetColorSet copies the values into the controller's own set, which then notifies the controls
// the same way a batch does.
TEST_F(LookController, CopiedSetRestylesTheControls)
{
    TQelEditColorSet look;
    look.SetROColor(clSilver);
    controller->SetColorSet(look);
    EXPECT_EQ(controller->ColorSet().ROColor(), clSilver);
    EXPECT_EQ(log, (Log{"first colours", "second colours", "first flat", "second flat"}));
}

// Writing a text setting's current value sends nothing. Four changed settings each tell two
// controls, giving 8 entries.
TEST_F(LookController, TextSettingsRebuildTextsOnlyWhenTheyChange)
{
    controller->SetNullStr("<empty>");
    controller->SetBlankWhenNull(false);
    EXPECT_TRUE(log.empty());

    controller->SetNullStr("(none)");
    controller->SetBlankWhenZero(true);
    controller->SetNegAsBrackets(true);
    controller->SetCurrBlankWhenNull(true);
    EXPECT_EQ(log.size(), 8u);
    EXPECT_EQ(log.front(), "first text");
    EXPECT_EQ(controller->NullStr(), "(none)");
}

// These settings are stored without notifying any control.
TEST_F(LookController, PlainSettingsAreStoredSilently)
{
    controller->SetBlankIsNull(true);
    controller->SetAllowKbdNull(false);
    controller->SetEnterAsTab(false);
    controller->SetNoTabStopOnReadOnly(false);
    EXPECT_TRUE(log.empty());
    EXPECT_TRUE(controller->BlankIsNull());
    EXPECT_FALSE(controller->AllowKbdNull());
    EXPECT_FALSE(controller->EnterAsTab());
    EXPECT_FALSE(controller->NoTabStopOnReadOnly());
}

// Registering an already registered control adds no second entry, so one text change gives first a
// single notice.
TEST_F(LookController, RegistryKeepsEachControlOnce)
{
    controller->RegisterControl(first);
    controller->UnregisterControl(second);
    EXPECT_TRUE(controller->IsRegistered(first));
    EXPECT_FALSE(controller->IsRegistered(second));
    controller->SetNullStr("-");
    EXPECT_EQ(log, (Log{"first text"}));
}

// Unregisters another control when told, as a window does that closes a neighbour.
class ClosingControl : public RecordingControl {
public:
    ClosingControl(std::vector<std::string>& log, TQelUICtrl& controller, TQelUICtrlClient& victim)
        : RecordingControl("closer", log), m_controller(controller), m_victim(victim)
    {
    }
    void UICtrlTextSettingsChanged() override
    {
        RecordingControl::UICtrlTextSettingsChanged();
        m_controller.UnregisterControl(m_victim);
    }

private:
    TQelUICtrl& m_controller;
    TQelUICtrlClient& m_victim;
};

// closer is registered before second, and unregistering second during closer's notice keeps second
// from being told. closer unregisters at the end because it is destroyed before the controller.
TEST_F(LookController, ControlUnregisteredDuringANoticeIsNotToldAnyMore)
{
    controller->UnregisterControl(first);
    controller->UnregisterControl(second);
    ClosingControl closer(log, *controller, second);
    controller->RegisterControl(closer);
    controller->RegisterControl(second);
    controller->SetNullStr("-");
    EXPECT_EQ(log, (Log{"closer text"}));
    controller->UnregisterControl(closer);
}

// Resetting the pointer destroys the controller, which tells each registered control in order.
TEST_F(LookController, DestructionLetsEveryControlGo)
{
    controller.reset();
    EXPECT_EQ(log, (Log{"first gone", "second gone"}));
}

// The controller's colour set is used only when a controller is given and the usage includes
// eutColorSet. GoverningUICtrl returns null when the usage lacks the kind asked for.
TEST(EffectiveSettings, ControllerGovernsOnlyTheKindsInUse)
{
    TQelUICtrl controller;
    TQelEditColorSet own;
    const TQelUIUsageTypes noColours = AllUIUsageTypes.without(TQelUIUsageType::eutColorSet);

    EXPECT_EQ(&EffectiveColorSet(&controller, AllUIUsageTypes, own), &controller.ColorSet());
    EXPECT_EQ(&EffectiveColorSet(&controller, noColours, own), &own);
    EXPECT_EQ(&EffectiveColorSet(nullptr, AllUIUsageTypes, own), &own);
    EXPECT_EQ(GoverningUICtrl(&controller, noColours, TQelUIUsageType::eutNavigation), &controller);
    EXPECT_EQ(GoverningUICtrl(&controller, {}, TQelUIUsageType::eutBlank_Null), nullptr);
}

// Through the controller, the read-only colour wins over focus, so the controller's clSilver shows
// instead of the field's own clRed.
TEST(EffectiveSettings, ReadOnlyFieldOnTheControllerShowsItsReadOnlyColour)
{
    TQelUICtrl controller;
    controller.ColorSet().SetShowFocus(true);
    controller.ColorSet().SetROColor(clSilver);
    TQelEditColorSet own;
    own.SetROColor(clRed);
    const TQelFieldState focusedReadOnly{true, true, true, false, 0, false};
    const TQelEditColorSet& effective = EffectiveColorSet(&controller, AllUIUsageTypes, own);
    EXPECT_EQ(effective.BackgroundFor(focusedReadOnly, clWhite), clSilver);
}

}  // namespace
}  // namespace pelbrook
