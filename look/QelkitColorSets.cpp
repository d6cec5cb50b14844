// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "look/QelkitColorSets.h"

#include <algorithm>

namespace pelbrook {

namespace {

using P = LookProperty;
using G = LookGroup;

// One row of the default table: the property, the group Assign copies it with, and its library
// default in the raw form the set stores.
struct PropertyRow {
    P property;
    G group;
    std::uint32_t libraryDefault;
};

// Booleans, enums, sizes, style sets and colours share one raw uint32 store, so defaults are
// written as raw numbers; NoStyle is the empty style set.
constexpr std::uint32_t Off = 0;
constexpr std::uint32_t On = 1;
constexpr std::uint32_t NoStyle = 0;
constexpr std::uint32_t rgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
{
    return TQelColor::fromRgb(red, green, blue).value();
}
constexpr std::uint32_t ReadOnlyCyan = rgb(0xF0, 0xFF, 0xFF);
constexpr std::uint32_t FocusYellow = rgb(0xFF, 0xFF, 0x80);
constexpr std::uint32_t HotYellow = rgb(0xFF, 0xFF, 0x00);

// The library default look, one row per property in declaration order. Special colours
// default to their plain counterparts; the item, group and line looks follow the field looks.
constexpr PropertyRow Rows[] = {
    {P::Flat, G::Base, Off},
    {P::HotTracking, G::Base, Off},
    {P::ShowFocus, G::Base, Off},
    {P::BorderSize, G::Base, 1},
    {P::BorderColor, G::Base, clWindowFrame.value()},
    {P::BorderFocusColor, G::Base, clHighlight.value()},
    {P::BorderHotColor, G::Base, clHighlight.value()},
    {P::BorderDisabledColor, G::Base, clWindow.value()},

    {P::SpecialColorType, G::StartEdit, static_cast<std::uint32_t>(TQelSpecialColorType::escNone)},
    {P::RWColor, G::StartEdit, clWindow.value()},
    {P::ROColor, G::StartEdit, ReadOnlyCyan},
    {P::FocusColor, G::StartEdit, FocusYellow},
    {P::HotColor, G::StartEdit, HotYellow},
    {P::DisabledColor, G::StartEdit, clBtnFace.value()},
    {P::RWSpecialColor, G::StartEdit, clWindow.value()},
    {P::ROSpecialColor, G::StartEdit, ReadOnlyCyan},
    {P::FocusSpecialColor, G::StartEdit, FocusYellow},
    {P::HotSpecialColor, G::StartEdit, HotYellow},

    {P::RWFontColor, G::BaseEdit, clWindowText.value()},
    {P::ROFontColor, G::BaseEdit, clWindowText.value()},
    {P::FocusFontColor, G::BaseEdit, clWindowText.value()},
    {P::HotFontColor, G::BaseEdit, clWindowText.value()},
    {P::RWSpecialFontColor, G::BaseEdit, clWindowText.value()},
    {P::ROSpecialFontColor, G::BaseEdit, clWindowText.value()},
    {P::FocusSpecialFontColor, G::BaseEdit, clWindowText.value()},
    {P::HotSpecialFontColor, G::BaseEdit, clWindowText.value()},
    {P::RWFontStyle, G::BaseEdit, NoStyle},
    {P::ROFontStyle, G::BaseEdit, NoStyle},
    {P::FocusFontStyle, G::BaseEdit, NoStyle},
    {P::HotFontStyle, G::BaseEdit, NoStyle},
    {P::RWSpecialFontStyle, G::BaseEdit, NoStyle},
    {P::ROSpecialFontStyle, G::BaseEdit, NoStyle},
    {P::FocusSpecialFontStyle, G::BaseEdit, NoStyle},
    {P::HotSpecialFontStyle, G::BaseEdit, NoStyle},

    {P::NumDiff, G::Edit, Off},
    {P::LineEdit, G::Edit, Off},
    {P::FlatBtns, G::Edit, On},
    {P::NumPosFontColor, G::Edit, clNavy.value()},
    {P::NumNegFontColor, G::Edit, clRed.value()},
    {P::NumPosFontStyle, G::Edit, NoStyle},
    {P::NumNegFontStyle, G::Edit, NoStyle},

    {P::XPThemesCombos, G::Combo, Off},
    {P::ListColor, G::Combo, clWindow.value()},
    {P::ListFontColor, G::Combo, clWindowText.value()},
    {P::ListHighlightColor, G::Combo, clHighlight.value()},
    {P::ListHighlightFontColor, G::Combo, clHighlightText.value()},

    {P::BoxFrameSize, G::Item, 1},
    {P::BoxFrameColor, G::Item, clWindowFrame.value()},
    {P::BoxFrameFocusColor, G::Item, clHighlight.value()},
    {P::BoxFrameHotColor, G::Item, clHighlight.value()},
    {P::BoxFrameDisabledColor, G::Item, clBtnShadow.value()},
    {P::BoxNullColor, G::Item, clBtnFace.value()},
    {P::ItemRWColor, G::Item, clWindow.value()},
    {P::ItemROColor, G::Item, ReadOnlyCyan},
    {P::ItemFocusColor, G::Item, FocusYellow},
    {P::ItemHotColor, G::Item, HotYellow},
    {P::ItemDisabledColor, G::Item, clBtnFace.value()},
    {P::MarkRWColor, G::Item, clWindowText.value()},
    {P::MarkROColor, G::Item, clWindowText.value()},
    {P::MarkFocusColor, G::Item, clWindowText.value()},
    {P::MarkHotColor, G::Item, clWindowText.value()},
    {P::MarkDisabledColor, G::Item, clGrayText.value()},
    {P::ItemRWFontStyle, G::Item, NoStyle},
    {P::ItemROFontStyle, G::Item, NoStyle},
    {P::ItemFocusFontStyle, G::Item, NoStyle},
    {P::ItemHotFontStyle, G::Item, NoStyle},
    {P::ItemStyle, G::Item, static_cast<std::uint32_t>(TQelLabelStyle::elsNormal)},

    {P::HeadingColor, G::Group, clWindowText.value()},
    {P::HeadingFocusColor, G::Group, clWindowText.value()},
    {P::HeadingHotColor, G::Group, clWindowText.value()},
    {P::HeadingDisabledColor, G::Group, clGrayText.value()},
    {P::HeadingBkColor, G::Group, clBtnFace.value()},
    {P::HeadingFocusBkColor, G::Group, clBtnFace.value()},
    {P::HeadingHotBkColor, G::Group, clBtnFace.value()},
    {P::HeadingDisabledBkColor, G::Group, clBtnFace.value()},
    {P::HeadingFontStyle, G::Group, NoStyle},
    {P::HeadingFocusFontStyle, G::Group, NoStyle},
    {P::HeadingHotFontStyle, G::Group, NoStyle},
    {P::HeadingStyle, G::Group, static_cast<std::uint32_t>(TQelLabelStyle::elsNormal)},
    {P::GroupFrameStyle, G::Group, static_cast<std::uint32_t>(TQelGroupFrameStyle::egfsNormal)},
    {P::GroupFrameWidth, G::Group, 1},

    {P::LineColor, G::Line, clWindowFrame.value()},
    {P::LineHotColor, G::Line, clHighlight.value()},
    {P::LineDisabledColor, G::Line, clBtnShadow.value()},
};

// Row i must describe property i and there must be exactly Count rows, which is what lets row()
// index the table directly by enumerator.
constexpr bool rowsFollowDeclarationOrder()
{
    std::size_t i = 0;
    for (const PropertyRow& row : Rows)
        if (static_cast<std::size_t>(row.property) != i++)
            return false;
    return i == static_cast<std::size_t>(P::Count);
}
static_assert(rowsFollowDeclarationOrder(), "one row per look property, in declaration order");

// A plain array lookup with no bounds check; the static_assert above makes every property below
// Count land on its own row.
constexpr const PropertyRow& row(P property)
{
    return Rows[static_cast<std::size_t>(property)];
}

// Writing any of these three fires OnFlatChange as well as OnChange.
bool changesFlatLook(P property)
{
    return property == P::Flat || property == P::LineEdit || property == P::FlatBtns;
}

}  // namespace

// ----- TQelColorSet -----

TQelColorSet::TQelColorSet(LookGroups groups) : m_groups(groups.with(LookGroup::Base))
{
    // Base is always added, so Assign between any two sets copies at least the border properties;
    // the updating flag keeps the reset's FlatChanged silent while the object is built.
    m_updating = true;
    ResetToDefaults();
    m_updating = false;
}

TQelColor TQelColorSet::libraryDefaultColor(LookProperty property)
{
    return TQelColor(row(property).libraryDefault);
}

// std::clamp pulls 0 or a negative size up to 1 and anything over 2 down to 2 before the write.
void TQelColorSet::SetBorderSize(int size)
{
    set(P::BorderSize, std::clamp(size, 1, 2));
}

// True runs a full reset, which notifies; False only clears the flag, touching no value and
// notifying no one.
void TQelColorSet::SetSet_Defaults(bool value)
{
    if (value)
        ResetToDefaults();
    else
        m_setDefaults = false;
}

void TQelColorSet::write(LookProperty property, std::uint32_t raw)
{
    // Writing the stored value again does nothing: no notification, and Set_Defaults stays as it
    // was.
    if (m_values[index(property)] == raw)
        return;
    store(property, raw);
    // The underline look is a kind of flat look: one cannot be on without the other.
    if (property == P::LineEdit && raw != Off)
        store(P::Flat, On);
    // Turning Flat off also drops LineEdit; both linked stores bypass write, so they neither
    // recurse nor notify, and the one notification below covers them.
    if (property == P::Flat && raw == Off)
        store(P::LineEdit, Off);
    // Any real change clears the flag, even one that writes a value equal to its default.
    m_setDefaults = false;
    // The flat change itself includes the plain one, so OnChange fires once either way.
    if (changesFlatLook(property))
        FlatChanged();
    else
        Changed();
}

void TQelColorSet::Changed()
{
    if (!m_updating && OnChange)
        OnChange(*this);
}

// OnChange runs before OnFlatChange, so an owner handling both sees the plain change first.
void TQelColorSet::FlatChanged()
{
    Changed();
    if (!m_updating && OnFlatChange)
        OnFlatChange(*this);
}

// Unlike the change notifications, these requests go out even between BeginUpdate and EndUpdate.
void TQelColorSet::AskParentColor()
{
    if (OnParentColor)
        OnParentColor(*this);
}

void TQelColorSet::AskParentFont()
{
    if (OnParentFont)
        OnParentFont(*this);
}

// Calls do not nest: a second BeginUpdate adds nothing, and the first EndUpdate ends the batch.
void TQelColorSet::BeginUpdate()
{
    m_updating = true;
}

void TQelColorSet::EndUpdate()
{
    // The flag must drop before FlatChanged, or the closing notification would be swallowed; it is
    // sent even if nothing changed.
    m_updating = false;
    FlatChanged();
}

void TQelColorSet::ResetToDefaults()
{
    // Uses store, so the link rule and per-write notifications are skipped; the table holds Flat
    // and LineEdit both off.
    for (const PropertyRow& each : Rows)
        store(each.property, each.libraryDefault);
    m_setDefaults = true;
    FlatChanged();
}

void TQelColorSet::Assign(const TQelColorSet& source)
{
    // A group is copied only when both sets carry it: a TQelEditColorSet assigned from a
    // TQelItemColorSet takes the Base and StartEdit values only.
    for (const PropertyRow& each : Rows)
        if (m_groups.contains(each.group) && source.m_groups.contains(each.group))
            store(each.property, source.m_values[index(each.property)]);
    m_setDefaults = false;
    FlatChanged();
}

TQelColor TQelColorSet::apply(LookProperty property, TQelColor current) const
{
    const TQelColor value = get<TQelColor>(property);
    // Example: with HotColor at clNone a hot field keeps the colour it had; at clDefault it gets
    // HotYellow from the table, $0000FFFF.
    if (value == clNone)
        return current;
    if (value == clDefault)
        return libraryDefaultColor(property);
    return value;
}

TQelColor TQelColorSet::BorderColorFor(const TQelFieldState& state) const
{
    // The stored border colour is resolved first: clNone takes the focus colour over
    // clWindowFrame, clDefault the library default, and the state colours are then applied over
    // that base.
    TQelColor base = BorderColor();
    if (base == clNone)
        base = apply(P::BorderFocusColor, clWindowFrame);
    else if (base == clDefault)
        base = libraryDefaultColor(P::BorderColor);

    // States are checked as disabled, read-only, focus, hot, so a disabled field that is also
    // focused gets the disabled colour, and read-only keeps the base.
    if (!state.enabled)
        return apply(P::BorderDisabledColor, base);
    if (state.readOnly)
        return base;
    if (FocusShown(state))
        return apply(P::BorderFocusColor, base);
    if (HotShown(state))
        return apply(P::BorderHotColor, base);
    return base;
}

// ----- TQelBaseStartEditColorSet -----

TQelColor TQelBaseStartEditColorSet::BackgroundFor(const TQelFieldState& state, TQelColor current) const
{
    const bool special = state.special;
    // The read-write colour, plain or special, is the base each state colour is applied over, so a
    // state colour of clNone falls back to it; the disabled colour has no special variant.
    TQelColor colour = apply(special ? P::RWSpecialColor : P::RWColor, current);
    if (!state.enabled)
        return apply(P::DisabledColor, colour);
    if (state.readOnly)
        return apply(special ? P::ROSpecialColor : P::ROColor, colour);
    if (FocusShown(state))
        return apply(special ? P::FocusSpecialColor : P::FocusColor, colour);
    if (HotShown(state))
        return apply(special ? P::HotSpecialColor : P::HotColor, colour);
    return colour;
}

bool TQelBaseStartEditColorSet::UsesSpecialColor(bool hasPopupMenu, bool popupIsAutomatic,
                                                 const std::function<bool()>& askHandler) const
{
    // escNone, and any stored value outside the four enumerators, gives false; escEvent calls the
    // handler only when one is supplied.
    switch (SpecialColorType()) {
    case TQelSpecialColorType::escEvent:
        return askHandler && askHandler();
    case TQelSpecialColorType::escPopup:
        return hasPopupMenu;
    case TQelSpecialColorType::escAutoPopup:
        return hasPopupMenu && popupIsAutomatic;
    case TQelSpecialColorType::escNone:
        break;
    }
    return false;
}

// ----- TQelBaseEditColorSet -----

TQelFieldFont TQelBaseEditColorSet::stateFont(bool special, LookProperty colour, LookProperty specialColour,
                                              LookProperty style, LookProperty specialStyle, TQelColor current) const
{
    return {apply(special ? specialColour : colour, current), get<TQelFontStyles>(special ? specialStyle : style)};
}

TQelFieldFont TQelBaseEditColorSet::FontFor(const TQelFieldState& state, TQelFieldFont current) const
{
    const bool special = state.special;
    if (!state.enabled)
        return current;
    if (state.readOnly) {
        // A read-only colour of "none" borrows the read-write colour of the same kind.
        LookProperty colour = special ? P::ROSpecialFontColor : P::ROFontColor;
        // Only clNone is borrowed; clDefault is left for apply to resolve to the read-only
        // property's own library default.
        if (get<TQelColor>(colour) == clNone)
            colour = special ? P::RWSpecialFontColor : P::RWFontColor;
        return {apply(colour, current.color), get<TQelFontStyles>(special ? P::ROSpecialFontStyle : P::ROFontStyle)};
    }
    // Focus beats hot, and a field in neither state uses the read-write font; styles are taken as
    // stored, with no sentinel rule.
    if (FocusShown(state))
        return stateFont(special, P::FocusFontColor, P::FocusSpecialFontColor, P::FocusFontStyle,
                         P::FocusSpecialFontStyle, current.color);
    if (HotShown(state))
        return stateFont(special, P::HotFontColor, P::HotSpecialFontColor, P::HotFontStyle, P::HotSpecialFontStyle,
                         current.color);
    return stateFont(special, P::RWFontColor, P::RWSpecialFontColor, P::RWFontStyle, P::RWSpecialFontStyle,
                     current.color);
}

// ----- TQelEditColorSet -----

TQelFieldFont TQelEditColorSet::FontFor(const TQelFieldState& state, TQelFieldFont current) const
{
    // The sign colours go over the state font: with NumDiff on, a focused field showing -3 gets
    // NumNegFontColor, or keeps the focus colour if that is clNone, while its style is replaced
    // outright.
    const TQelFieldFont font = TQelBaseEditColorSet::FontFor(state, current);
    // A disabled field, NumDiff off or a zero sign keeps the base font; any negative sign counts
    // as negative and any positive one as positive.
    if (!state.enabled || !NumDiff() || state.sign == 0)
        return font;
    if (state.sign < 0)
        return {apply(P::NumNegFontColor, font.color), NumNegFontStyle()};
    return {apply(P::NumPosFontColor, font.color), NumPosFontStyle()};
}

}  // namespace pelbrook
