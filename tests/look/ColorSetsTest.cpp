// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "look/QelkitColorSets.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

namespace pelbrook {
namespace {

// Raw values use the same layout as fromRgb below, with red in the low byte, so Orange 0x0000A5FF
// has red FF, green A5 and blue 00.
constexpr TQelColor ReadOnlyCyan{0x00FFFFF0u};
constexpr TQelColor FocusYellow{0x0080FFFFu};
constexpr TQelColor HotYellow{0x0000FFFFu};
constexpr TQelColor Orange{0x0000A5FFu};
constexpr TQelColor Purple{0x00800080u};
constexpr TQelFontStyles Bold{TQelFontStyle::Bold};
constexpr TQelFontStyles Italic{TQelFontStyle::Italic};

// System colours keep FF in the top byte: -16777201 is 0xFF00000F in 32-bit two's complement,
// system number 15, while plain RGB such as 0x00FFFFF0 stays positive at 16777200. The sentinels
// clNone and clDefault do not count as system colours.
TEST(ColorValue, IntegerFormKeepsSystemColoursNegative)
{
    EXPECT_EQ(TQelColor::fromInteger(-16777201), clBtnFace);
    EXPECT_EQ(clBtnFace.toInteger(), -16777201);
    EXPECT_EQ(TQelColor::fromInteger(16777200), ReadOnlyCyan);
    EXPECT_TRUE(clHotLight.isSystem());
    EXPECT_EQ(clHotLight.systemNumber(), 26);
    EXPECT_FALSE(clWhite.isSystem());
    EXPECT_FALSE(clNone.isSystem());
    EXPECT_FALSE(clDefault.isSystem());
}

TEST(ColorValue, RedLivesInTheLowByte)
{
    const TQelColor colour = TQelColor::fromRgb(0x12, 0x34, 0x56);
    EXPECT_EQ(colour.value(), 0x00563412u);
    EXPECT_EQ(colour.red(), 0x12);
    EXPECT_EQ(colour.green(), 0x34);
    EXPECT_EQ(colour.blue(), 0x56);
}

// One row per default: each property is read as a 32-bit number, so booleans compare as 0 or 1,
// colours by value() and enums by a cast.
struct DefaultCase {
    std::string name;
    std::function<std::uint32_t(const TQelCompleteColorSet&)> read;
    std::uint32_t expected;
};

TEST(ColorSetDefaults, NewSetHoldsTheLibraryLook)
{
    // The special read-only and hot colours start equal to their plain counterparts, and the
    // numeric font colours start as navy and pure red in the low-byte-red layout.
    const std::vector<DefaultCase> cases = {
        {"flat off", [](auto& s) { return s.Flat(); }, 0},
        {"hot tracking off", [](auto& s) { return s.HotTracking(); }, 0},
        {"show focus off", [](auto& s) { return s.ShowFocus(); }, 0},
        {"flat buttons on", [](auto& s) { return s.FlatBtns(); }, 1},
        {"line edit off", [](auto& s) { return s.LineEdit(); }, 0},
        {"num diff off", [](auto& s) { return s.NumDiff(); }, 0},
        {"border size 1", [](auto& s) { return s.BorderSize(); }, 1},
        {"border window frame", [](auto& s) { return s.BorderColor().value(); }, clWindowFrame.value()},
        {"border focus highlight", [](auto& s) { return s.BorderFocusColor().value(); }, clHighlight.value()},
        {"border hot highlight", [](auto& s) { return s.BorderHotColor().value(); }, clHighlight.value()},
        {"border disabled window", [](auto& s) { return s.BorderDisabledColor().value(); }, clWindow.value()},
        {"read-write window", [](auto& s) { return s.RWColor().value(); }, clWindow.value()},
        {"read-only light cyan", [](auto& s) { return s.ROColor().value(); }, ReadOnlyCyan.value()},
        {"focus light yellow", [](auto& s) { return s.FocusColor().value(); }, FocusYellow.value()},
        {"hot yellow", [](auto& s) { return s.HotColor().value(); }, HotYellow.value()},
        {"disabled button face", [](auto& s) { return s.DisabledColor().value(); }, clBtnFace.value()},
        {"special read-only like plain", [](auto& s) { return s.ROSpecialColor().value(); }, ReadOnlyCyan.value()},
        {"special hot like plain", [](auto& s) { return s.HotSpecialColor().value(); }, HotYellow.value()},
        {"focus font window text", [](auto& s) { return s.FocusFontColor().value(); }, clWindowText.value()},
        {"special hot font window text", [](auto& s) { return s.HotSpecialFontColor().value(); }, clWindowText.value()},
        {"read-only style none", [](auto& s) { return s.ROFontStyle().bits(); }, 0},
        {"positive navy", [](auto& s) { return s.NumPosFontColor().value(); }, 0x00800000u},
        {"negative red", [](auto& s) { return s.NumNegFontColor().value(); }, 0x000000FFu},
        {"special type none", [](auto& s) { return static_cast<std::uint32_t>(s.SpecialColorType()); },
         static_cast<std::uint32_t>(TQelSpecialColorType::escNone)},
        {"group frame normal", [](auto& s) { return static_cast<std::uint32_t>(s.GroupFrameStyle()); },
         static_cast<std::uint32_t>(TQelGroupFrameStyle::egfsNormal)},
        {"list highlight text", [](auto& s) { return s.ListHighlightFontColor().value(); }, clHighlightText.value()},
    };
    // Set_Defaults is read on a const set that was never written, and must report true.
    const TQelCompleteColorSet set;
    EXPECT_TRUE(set.Set_Defaults());
    for (const DefaultCase& c : cases)
        EXPECT_EQ(c.read(set), c.expected) << c.name;
}

// Counts the notifications a colour set sends.
class ColorSetNotices : public ::testing::Test {
protected:
    // OnChange must receive the set itself as sender. OnFlatChange is counted separately, so each
    // test can tell a flat-look change from any other.
    void SetUp() override
    {
        set.OnChange = [this](TQelColorSet& sender) {
            EXPECT_EQ(&sender, &set);
            ++changes;
        };
        set.OnFlatChange = [this](TQelColorSet&) { ++flatChanges; };
    }

    TQelEditColorSet set;
    int changes = 0;
    int flatChanges = 0;
};

// A changed colour sends exactly one OnChange and no flat change, and moving this colour away from
// its default clears Set_Defaults.
TEST_F(ColorSetNotices, ColourWriteNotifiesOnceAndLeavesTheDefaults)
{
    set.SetROColor(Orange);
    EXPECT_EQ(set.ROColor(), Orange);
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(flatChanges, 0);
    EXPECT_FALSE(set.Set_Defaults());
}

// Writing the value a property already holds sends nothing and leaves Set_Defaults true.
TEST_F(ColorSetNotices, WritingTheSameValueSendsNothing)
{
    set.SetROColor(ReadOnlyCyan);
    set.SetFlat(false);
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(flatChanges, 0);
    EXPECT_TRUE(set.Set_Defaults());
}

// Flat, FlatBtns and LineEdit each count as flat-look writes, so three writes give three flat
// changes and also three plain changes.
TEST_F(ColorSetNotices, FlatLookWritesSendAFlatChange)
{
    set.SetFlat(true);
    set.SetFlatBtns(false);
    set.SetLineEdit(true);
    EXPECT_EQ(flatChanges, 3);
    EXPECT_EQ(changes, 3);
}

// Between BeginUpdate and EndUpdate no notice goes out. EndUpdate then sends one OnChange and one
// OnFlatChange for the whole batch, and the written values are already in place.
TEST_F(ColorSetNotices, UpdateBatchSendsOneFlatChangeAtTheEnd)
{
    set.BeginUpdate();
    set.SetROColor(Orange);
    set.SetFocusColor(Purple);
    set.SetFlat(true);
    EXPECT_TRUE(set.Updating());
    EXPECT_EQ(changes, 0);
    EXPECT_EQ(flatChanges, 0);
    set.EndUpdate();
    EXPECT_FALSE(set.Updating());
    EXPECT_EQ(changes, 1);
    EXPECT_EQ(flatChanges, 1);
    EXPECT_EQ(set.FocusColor(), Purple);
}

// The counters are zeroed after setup so that only the reset's own notices are counted. The reset
// brings back every checked default and sends a single flat change.
TEST_F(ColorSetNotices, ResetRestoresEveryDefaultWithOneFlatChange)
{
    set.SetFlat(true);
    set.SetRWColor(Orange);
    set.SetNumNegFontStyle(Bold);
    changes = flatChanges = 0;

    set.ResetToDefaults();
    EXPECT_FALSE(set.Flat());
    EXPECT_EQ(set.RWColor(), clWindow);
    EXPECT_TRUE(set.NumNegFontStyle().empty());
    EXPECT_TRUE(set.Set_Defaults());
    EXPECT_EQ(flatChanges, 1);
}

// Writing true to Set_Defaults is a reset that undoes HotColor; writing false only clears the
// flag.
TEST_F(ColorSetNotices, WritingSetDefaultsTrueResets)
{
    set.SetHotColor(Orange);
    set.SetSet_Defaults(true);
    EXPECT_EQ(set.HotColor(), HotYellow);
    EXPECT_TRUE(set.Set_Defaults());
    set.SetSet_Defaults(false);
    EXPECT_FALSE(set.Set_Defaults());
}

// AskParentColor and AskParentFont each call their own handler once per call, so repeated asks are
// not merged.
TEST_F(ColorSetNotices, ParentRequestsReachTheirHandlers)
{
    int colourAsks = 0;
    int fontAsks = 0;
    set.OnParentColor = [&](TQelColorSet&) { ++colourAsks; };
    set.OnParentFont = [&](TQelColorSet&) { ++fontAsks; };
    set.AskParentColor();
    set.AskParentFont();
    set.AskParentFont();
    EXPECT_EQ(colourAsks, 1);
    EXPECT_EQ(fontAsks, 2);
}

// BorderSize is clamped into 1..2: 7 becomes 2, while 0 and -3 become 1.
TEST(ColorSetBorderSize, WrittenValuesArePulledIntoOneOrTwo)
{
    const struct {
        int written;
        int stored;
    } cases[] = {{7, 2}, {0, 1}, {-3, 1}, {2, 2}, {1, 1}};
    for (const auto& c : cases) {
        TQelColorSet set;
        set.SetBorderSize(c.written);
        EXPECT_EQ(set.BorderSize(), c.stored) << "written " << c.written;
    }
}

// Setting LineEdit turns Flat on. Turning Flat off clears LineEdit, and turning Flat back on
// leaves it off.
TEST(ColorSetFlatLook, LineEditNeedsAFlatSet)
{
    TQelEditColorSet set;
    set.SetLineEdit(true);
    EXPECT_TRUE(set.Flat());
    set.SetFlat(false);
    EXPECT_FALSE(set.LineEdit());
    set.SetFlat(true);
    EXPECT_FALSE(set.LineEdit()) << "switching flat on does not bring the underline back";
}

// Assign from a combo set copies its read-write colour, list colour and font style. It leaves
// ItemRWColor and NumDiff alone, since the combo set does not carry them. The copy clears
// Set_Defaults and sends exactly one flat change.
TEST(ColorSetAssign, CopiesOnlyWhatBothClassesCarry)
{
    TQelComboColorSet combo;
    combo.SetRWColor(Orange);
    combo.SetListColor(Purple);
    combo.SetRWFontStyle(Italic);

    TQelCompleteColorSet complete;
    complete.SetItemRWColor(Orange);
    complete.SetNumDiff(true);
    int flatChanges = 0;
    complete.OnFlatChange = [&](TQelColorSet&) { ++flatChanges; };

    complete.Assign(combo);
    EXPECT_EQ(complete.RWColor(), Orange);
    EXPECT_EQ(complete.ListColor(), Purple);
    EXPECT_EQ(complete.RWFontStyle(), Italic);
    EXPECT_EQ(complete.ItemRWColor(), Orange) << "item looks are not the combo set's to copy";
    EXPECT_TRUE(complete.NumDiff()) << "NumDiff is not the combo set's to copy";
    EXPECT_FALSE(complete.Set_Defaults());
    EXPECT_EQ(flatChanges, 1);
}

// Assign from the complete set carries LineEdit and NumPosFontColor into an edit set.
TEST(ColorSetAssign, EditSetTakesTheControllersFieldLook)
{
    TQelCompleteColorSet complete;
    complete.SetFlat(true);
    complete.SetLineEdit(true);
    complete.SetNumPosFontColor(Orange);
    TQelEditColorSet edit;
    edit.Assign(complete);
    EXPECT_TRUE(edit.LineEdit());
    EXPECT_EQ(edit.NumPosFontColor(), Orange);
}

// A flat edit set that shows focus and hot state, and the field states it is asked about.
class StateColours : public ::testing::Test {
protected:
    // Both switches are turned on because focus and hot colours apply only while ShowFocus and
    // HotTracking are set, as FocusAndHotNeedTheirSwitches shows.
    void SetUp() override
    {
        set.SetShowFocus(true);
        set.SetHotTracking(true);
    }

    // Arguments follow TQelFieldState's order: enabled, readOnly, focused, hot, then the number's
    // sign (-1, 0 or +1) and the special flag.
    static TQelFieldState state(bool enabled, bool readOnly, bool focused, bool hot, int sign = 0, bool special = false)
    {
        return {enabled, readOnly, focused, hot, sign, special};
    }

    TQelEditColorSet set;
    // The field's own font, purple italic. FontFor returns it whole for a disabled field, and
    // borrows its colour when both the read-only and read-write font colours are clNone.
    const TQelFieldFont ownFont{Purple, Italic};
};

// The second argument, Orange, is the field's own colour and never shows here, because every state
// has a colour set. Precedence runs disabled, read-only, focused, hot, then read-write.
TEST_F(StateColours, BackgroundFollowsTheFirstStateThatApplies)
{
    const struct {
        const char* name;
        TQelFieldState state;
        TQelColor expected;
    } cases[] = {
        {"read-write", state(true, false, false, false), clWindow},
        {"focused", state(true, false, true, false), FocusYellow},
        {"hot", state(true, false, false, true), HotYellow},
        {"focused and hot: focus first", state(true, false, true, true), FocusYellow},
        {"read-only beats focus", state(true, true, true, true), ReadOnlyCyan},
        {"disabled beats everything", state(false, true, true, true), clBtnFace},
    };
    for (const auto& c : cases)
        EXPECT_EQ(set.BackgroundFor(c.state, Orange), c.expected) << c.name;
}

// With both switches off, a focused and hot field is drawn as plain read-write, background and
// border alike.
TEST_F(StateColours, FocusAndHotNeedTheirSwitches)
{
    set.SetShowFocus(false);
    set.SetHotTracking(false);
    EXPECT_EQ(set.BackgroundFor(state(true, false, true, true), Orange), clWindow);
    EXPECT_EQ(set.BorderColorFor(state(true, false, true, true)), clWindowFrame);
}

// The special flag picks the special variant of the state's colour. Without the flag, focus stays
// FocusYellow, and a disabled special field still gets clBtnFace.
TEST_F(StateColours, SpecialVariantsApplyWhenAsked)
{
    set.SetRWSpecialColor(Orange);
    set.SetFocusSpecialColor(Purple);
    set.SetROSpecialFontColor(Orange);
    EXPECT_EQ(set.BackgroundFor(state(true, false, false, false, 0, true), clWhite), Orange);
    EXPECT_EQ(set.BackgroundFor(state(true, false, true, false, 0, true), clWhite), Purple);
    EXPECT_EQ(set.BackgroundFor(state(true, false, true, false, 0, false), clWhite), FocusYellow);
    EXPECT_EQ(set.FontFor(state(true, true, false, false, 0, true), ownFont).color, Orange);
    EXPECT_EQ(set.BackgroundFor(state(false, false, false, false, 0, true), clWhite), clBtnFace)
        << "disabled has no special variant";
}

// clNone keeps the field's own colour passed as the second argument, here Orange. clDefault brings
// back the library default for that state: clWindow for read-write, FocusYellow for focus.
TEST_F(StateColours, SentinelsKeepOrRestoreTheColour)
{
    set.SetRWColor(clNone);
    EXPECT_EQ(set.BackgroundFor(state(true, false, false, false), Orange), Orange);
    set.SetROColor(clNone);
    EXPECT_EQ(set.BackgroundFor(state(true, true, false, false), Orange), Orange);
    set.SetRWColor(clDefault);
    EXPECT_EQ(set.BackgroundFor(state(true, false, false, false), Orange), clWindow);
    set.SetFocusColor(clDefault);
    EXPECT_EQ(set.BackgroundFor(state(true, false, true, false), Orange), FocusYellow);
}

// A disabled field keeps its own font whole, ignoring the read-write font colour, focus, hot state
// and a negative sign under NumDiff.
TEST_F(StateColours, DisabledFieldKeepsItsFont)
{
    set.SetRWFontColor(Orange);
    set.SetNumDiff(true);
    EXPECT_EQ(set.FontFor(state(false, false, true, true, -1), ownFont), ownFont);
}

// A focused field takes the focus colour and style, and a hot one only the hot colour. Read-only
// wins over focus, with the default clWindowText and its italic style. A plain field uses the
// read-write font colour with no style.
TEST_F(StateColours, FontFollowsTheState)
{
    set.SetRWFontColor(clBlack);
    set.SetFocusFontColor(Orange);
    set.SetFocusFontStyle(Bold);
    set.SetHotFontColor(Purple);
    set.SetROFontStyle(Italic);
    const TQelFieldFont focused{Orange, Bold};
    const TQelFieldFont hot{Purple, {}};
    const TQelFieldFont readOnly{clWindowText, Italic};
    const TQelFieldFont plain{clBlack, {}};
    EXPECT_EQ(set.FontFor(state(true, false, true, true), ownFont), focused);
    EXPECT_EQ(set.FontFor(state(true, false, false, true), ownFont), hot);
    EXPECT_EQ(set.FontFor(state(true, true, true, true), ownFont), readOnly);
    EXPECT_EQ(set.FontFor(state(true, false, false, false), ownFont), plain);
}

// A read-only font colour of clNone borrows the read-write colour; when that is clNone too, the
// field's own Purple is used.
TEST_F(StateColours, ReadOnlyFontColourNoneBorrowsTheReadWriteOne)
{
    set.SetROFontColor(clNone);
    set.SetRWFontColor(Orange);
    EXPECT_EQ(set.FontFor(state(true, true, false, false), ownFont).color, Orange);
    set.SetRWFontColor(clNone);
    EXPECT_EQ(set.FontFor(state(true, true, false, false), ownFont).color, Purple) << "both none: own colour";
}

// With NumDiff on, a negative sign gives the red font with the negative style and a positive sign
// gives navy. Zero, or any sign with NumDiff off, gets the ordinary clWindowText.
TEST_F(StateColours, NumDiffColoursBySign)
{
    set.SetNumDiff(true);
    set.SetNumNegFontStyle(Bold);
    const TQelFieldFont negative{clRed, Bold};
    const TQelFieldFont positive{clNavy, {}};
    const TQelFieldFont zero{clWindowText, {}};
    EXPECT_EQ(set.FontFor(state(true, false, false, false, -1), ownFont), negative);
    EXPECT_EQ(set.FontFor(state(true, false, false, false, +1), ownFont), positive);
    EXPECT_EQ(set.FontFor(state(true, false, false, false, 0), ownFont), zero);
    set.SetNumDiff(false);
    EXPECT_EQ(set.FontFor(state(true, false, false, false, -1), ownFont), zero);
}

// Border precedence runs disabled first, then focused over hot. A read-only field keeps the base
// border even when it is focused or hot.
TEST_F(StateColours, BorderOfAFlatField)
{
    set.SetBorderFocusColor(Orange);
    set.SetBorderHotColor(Purple);
    set.SetBorderDisabledColor(clGray);
    const struct {
        const char* name;
        TQelFieldState state;
        TQelColor expected;
    } cases[] = {
        {"plain", state(true, false, false, false), clWindowFrame},
        {"focused", state(true, false, true, true), Orange},
        {"hot", state(true, false, false, true), Purple},
        {"read-only stays plain", state(true, true, true, true), clWindowFrame},
        {"disabled", state(false, false, true, true), clGray},
    };
    for (const auto& c : cases)
        EXPECT_EQ(set.BorderColorFor(c.state), c.expected) << c.name;
}

// A base border of clNone falls back to the focus colour, and to clWindowFrame when that is clNone
// too. clDefault on either one stands for its library default: clHighlight for focus and
// clWindowFrame for the base.
TEST_F(StateColours, BorderSentinels)
{
    const TQelFieldState plain = state(true, false, false, false);
    set.SetBorderColor(clNone);
    set.SetBorderFocusColor(Orange);
    EXPECT_EQ(set.BorderColorFor(plain), Orange) << "no base colour: the focus colour stands in";
    set.SetBorderFocusColor(clNone);
    EXPECT_EQ(set.BorderColorFor(plain), clWindowFrame);
    set.SetBorderFocusColor(clDefault);
    EXPECT_EQ(set.BorderColorFor(plain), clHighlight);
    set.SetBorderColor(clDefault);
    EXPECT_EQ(set.BorderColorFor(plain), clWindowFrame);

    // Hot and disabled border colours of clNone fall back to the base border, here Purple.
    set.SetBorderColor(Purple);
    set.SetBorderHotColor(clNone);
    set.SetBorderDisabledColor(clNone);
    EXPECT_EQ(set.BorderColorFor(state(true, false, false, true)), Purple);
    EXPECT_EQ(set.BorderColorFor(state(false, false, false, false)), Purple);
}

// escNone never uses the special colour, and escEvent asks the handler and refuses when there is
// none. escPopup needs only a popup, while escAutoPopup needs a popup that opens automatically;
// both popup types ignore the handler.
TEST(SpecialColour, TypeDecidesWhoChooses)
{
    const auto yes = [] { return true; };
    const auto no = [] { return false; };
    const struct {
        const char* name;
        TQelSpecialColorType type;
        bool hasPopup;
        bool autoPopup;
        std::function<bool()> handler;
        bool expected;
    } cases[] = {
        {"none never", TQelSpecialColorType::escNone, true, true, yes, false},
        {"event says yes", TQelSpecialColorType::escEvent, false, false, yes, true},
        {"event says no", TQelSpecialColorType::escEvent, true, true, no, false},
        {"event without handler", TQelSpecialColorType::escEvent, true, true, nullptr, false},
        {"popup present", TQelSpecialColorType::escPopup, true, false, no, true},
        {"popup absent", TQelSpecialColorType::escPopup, false, false, yes, false},
        {"auto popup automatic", TQelSpecialColorType::escAutoPopup, true, true, no, true},
        {"auto popup manual", TQelSpecialColorType::escAutoPopup, true, false, yes, false},
    };
    for (const auto& c : cases) {
        TQelEditColorSet set;
        set.SetSpecialColorType(c.type);
        EXPECT_EQ(set.UsesSpecialColor(c.hasPopup, c.autoPopup, c.handler), c.expected) << c.name;
    }
}

}  // namespace
}  // namespace pelbrook
