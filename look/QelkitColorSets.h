// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include "look/EnumSet.h"
#include "look/QelkitColor.h"

#include <array>
#include <cstdint>
#include <functional>
#include <type_traits>

namespace pelbrook {

enum class TQelSpecialColorType : std::uint8_t { escNone, escEvent, escPopup, escAutoPopup };
enum class TQelLabelStyle : std::uint8_t { elsNormal, elsRaised, elsSunken };
enum class TQelGroupFrameStyle : std::uint8_t { egfsNone, egfsNormal, egfsSimple, egfsRound };

// Every look property of the colour-set family, grouped by the class that introduces it.
enum class LookProperty : std::uint8_t {
    // TQelColorSet
    Flat,
    HotTracking,
    ShowFocus,
    BorderSize,
    BorderColor,
    BorderFocusColor,
    BorderHotColor,
    BorderDisabledColor,
    // TQelBaseStartEditColorSet
    SpecialColorType,
    RWColor,
    ROColor,
    FocusColor,
    HotColor,
    DisabledColor,
    RWSpecialColor,
    ROSpecialColor,
    FocusSpecialColor,
    HotSpecialColor,
    // TQelBaseEditColorSet
    RWFontColor,
    ROFontColor,
    FocusFontColor,
    HotFontColor,
    RWSpecialFontColor,
    ROSpecialFontColor,
    FocusSpecialFontColor,
    HotSpecialFontColor,
    RWFontStyle,
    ROFontStyle,
    FocusFontStyle,
    HotFontStyle,
    RWSpecialFontStyle,
    ROSpecialFontStyle,
    FocusSpecialFontStyle,
    HotSpecialFontStyle,
    // TQelEditColorSet
    NumDiff,
    LineEdit,
    FlatBtns,
    NumPosFontColor,
    NumNegFontColor,
    NumPosFontStyle,
    NumNegFontStyle,
    // TQelComboColorSet
    XPThemesCombos,
    ListColor,
    ListFontColor,
    ListHighlightColor,
    ListHighlightFontColor,
    // TQelItemColorSet
    BoxFrameSize,
    BoxFrameColor,
    BoxFrameFocusColor,
    BoxFrameHotColor,
    BoxFrameDisabledColor,
    BoxNullColor,
    ItemRWColor,
    ItemROColor,
    ItemFocusColor,
    ItemHotColor,
    ItemDisabledColor,
    MarkRWColor,
    MarkROColor,
    MarkFocusColor,
    MarkHotColor,
    MarkDisabledColor,
    ItemRWFontStyle,
    ItemROFontStyle,
    ItemFocusFontStyle,
    ItemHotFontStyle,
    ItemStyle,
    // TQelGroupColorSet
    HeadingColor,
    HeadingFocusColor,
    HeadingHotColor,
    HeadingDisabledColor,
    HeadingBkColor,
    HeadingFocusBkColor,
    HeadingHotBkColor,
    HeadingDisabledBkColor,
    HeadingFontStyle,
    HeadingFocusFontStyle,
    HeadingHotFontStyle,
    HeadingStyle,
    GroupFrameStyle,
    GroupFrameWidth,
    // TQelCompleteColorSet
    LineColor,
    LineHotColor,
    LineDisabledColor,
    Count
};

// The property groups a class of the family carries; Assign copies the groups two sets share.
enum class LookGroup : std::uint8_t { Base, StartEdit, BaseEdit, Edit, Combo, Item, Group, Line };
using LookGroups = EnumSet<LookGroup>;

// What an entry field tells its colour set about itself.
struct TQelFieldState {
    bool enabled = true;
    bool readOnly = false;
    bool focused = false;
    bool hot = false;
    int sign = 0;  // of the field's value: -1, 0 or +1
    bool special = false;
};

struct TQelFieldFont {
    TQelColor color;
    TQelFontStyles style;
    friend bool operator==(const TQelFieldFont&, const TQelFieldFont&) = default;
};

// Reads and writes one stored look property; the write notifies as every property write does.
#define PELBROOK_LOOK_PROPERTY(Type, Name)                                                                             \
    Type Name() const                                                                                                  \
    {                                                                                                                  \
        return this->template get<Type>(LookProperty::Name);                                                           \
    }                                                                                                                  \
    void Set##Name(Type value)                                                                                         \
    {                                                                                                                  \
        this->set(LookProperty::Name, value);                                                                          \
    }

// How a control looks in each of its states. One change notifies the owner, which restyles.
class TQelColorSet {
public:
    using Event = std::function<void(TQelColorSet& sender)>;

    TQelColorSet() : TQelColorSet(LookGroups{}) {}
    TQelColorSet(const TQelColorSet&) = delete;
    TQelColorSet& operator=(const TQelColorSet&) = delete;
    virtual ~TQelColorSet() = default;

    PELBROOK_LOOK_PROPERTY(bool, Flat)
    PELBROOK_LOOK_PROPERTY(bool, HotTracking)
    PELBROOK_LOOK_PROPERTY(bool, ShowFocus)
    int BorderSize() const { return get<int>(LookProperty::BorderSize); }
    void SetBorderSize(int size);  // 1 or 2; other values are pulled into that range
    PELBROOK_LOOK_PROPERTY(TQelColor, BorderColor)
    PELBROOK_LOOK_PROPERTY(TQelColor, BorderFocusColor)
    PELBROOK_LOOK_PROPERTY(TQelColor, BorderHotColor)
    PELBROOK_LOOK_PROPERTY(TQelColor, BorderDisabledColor)

    // True while every property holds its library default; writing True restores them.
    bool Set_Defaults() const { return m_setDefaults; }
    void SetSet_Defaults(bool value);
    bool Updating() const { return m_updating; }

    Event OnChange;
    Event OnFlatChange;
    Event OnParentColor;
    Event OnParentFont;

    void Changed();
    void FlatChanged();
    void AskParentColor();
    void AskParentFont();
    // Batches writes: no notification until EndUpdate, which sends one flat change.
    void BeginUpdate();
    void EndUpdate();
    void ResetToDefaults();
    // Copies every property the two classes share.
    void Assign(const TQelColorSet& source);

    bool FocusShown(const TQelFieldState& state) const { return state.focused && ShowFocus(); }
    bool HotShown(const TQelFieldState& state) const { return state.hot && HotTracking(); }
    // The border colour of a flat field in the given state.
    TQelColor BorderColorFor(const TQelFieldState& state) const;

protected:
    explicit TQelColorSet(LookGroups groups);

    static TQelColor libraryDefaultColor(LookProperty property);

    template <class T>
    T get(LookProperty property) const
    {
        return fromRaw<T>(m_values[index(property)]);
    }
    template <class T>
    void set(LookProperty property, T value)
    {
        write(property, toRaw(value));
    }

    // The sentinel rule: "none" keeps current, "default" gives the property's library default.
    TQelColor apply(LookProperty property, TQelColor current) const;

private:
    static constexpr std::size_t index(LookProperty property) { return static_cast<std::size_t>(property); }

    template <class T>
    static constexpr std::uint32_t toRaw(T value)
    {
        if constexpr (std::is_same_v<T, TQelColor>)
            return value.value();
        else if constexpr (std::is_same_v<T, TQelFontStyles>)
            return value.bits();
        else
            return static_cast<std::uint32_t>(value);
    }
    template <class T>
    static constexpr T fromRaw(std::uint32_t raw)
    {
        if constexpr (std::is_same_v<T, TQelColor>)
            return TQelColor(raw);
        else if constexpr (std::is_same_v<T, TQelFontStyles>)
            return TQelFontStyles::fromBits(raw);
        else if constexpr (std::is_same_v<T, bool>)
            return raw != 0;
        else
            return static_cast<T>(raw);
    }

    void write(LookProperty property, std::uint32_t raw);
    void store(LookProperty property, std::uint32_t raw) { m_values[index(property)] = raw; }

    LookGroups m_groups;
    std::array<std::uint32_t, static_cast<std::size_t>(LookProperty::Count)> m_values{};
    bool m_setDefaults = true;
    bool m_updating = false;
};

class TQelBaseStartEditColorSet : public TQelColorSet {
public:
    TQelBaseStartEditColorSet() : TQelBaseStartEditColorSet(LookGroups{}) {}

    PELBROOK_LOOK_PROPERTY(TQelSpecialColorType, SpecialColorType)
    PELBROOK_LOOK_PROPERTY(TQelColor, RWColor)
    PELBROOK_LOOK_PROPERTY(TQelColor, ROColor)
    PELBROOK_LOOK_PROPERTY(TQelColor, FocusColor)
    PELBROOK_LOOK_PROPERTY(TQelColor, HotColor)
    PELBROOK_LOOK_PROPERTY(TQelColor, DisabledColor)
    PELBROOK_LOOK_PROPERTY(TQelColor, RWSpecialColor)
    PELBROOK_LOOK_PROPERTY(TQelColor, ROSpecialColor)
    PELBROOK_LOOK_PROPERTY(TQelColor, FocusSpecialColor)
    PELBROOK_LOOK_PROPERTY(TQelColor, HotSpecialColor)

    // The background colour of a field in the given state, starting from its current one.
    TQelColor BackgroundFor(const TQelFieldState& state, TQelColor current) const;

    // Whether a field's special colours apply. askHandler runs the OnSpecialColor handler in
    // effect for the field (the controller's when the controller's set is used).
    bool UsesSpecialColor(bool hasPopupMenu, bool popupIsAutomatic, const std::function<bool()>& askHandler) const;

protected:
    explicit TQelBaseStartEditColorSet(LookGroups groups) : TQelColorSet(groups.with(LookGroup::StartEdit)) {}
};

class TQelBaseEditColorSet : public TQelBaseStartEditColorSet {
public:
    TQelBaseEditColorSet() : TQelBaseEditColorSet(LookGroups{}) {}

    PELBROOK_LOOK_PROPERTY(TQelColor, RWFontColor)
    PELBROOK_LOOK_PROPERTY(TQelColor, ROFontColor)
    PELBROOK_LOOK_PROPERTY(TQelColor, FocusFontColor)
    PELBROOK_LOOK_PROPERTY(TQelColor, HotFontColor)
    PELBROOK_LOOK_PROPERTY(TQelColor, RWSpecialFontColor)
    PELBROOK_LOOK_PROPERTY(TQelColor, ROSpecialFontColor)
    PELBROOK_LOOK_PROPERTY(TQelColor, FocusSpecialFontColor)
    PELBROOK_LOOK_PROPERTY(TQelColor, HotSpecialFontColor)
    PELBROOK_LOOK_PROPERTY(TQelFontStyles, RWFontStyle)
    PELBROOK_LOOK_PROPERTY(TQelFontStyles, ROFontStyle)
    PELBROOK_LOOK_PROPERTY(TQelFontStyles, FocusFontStyle)
    PELBROOK_LOOK_PROPERTY(TQelFontStyles, HotFontStyle)
    PELBROOK_LOOK_PROPERTY(TQelFontStyles, RWSpecialFontStyle)
    PELBROOK_LOOK_PROPERTY(TQelFontStyles, ROSpecialFontStyle)
    PELBROOK_LOOK_PROPERTY(TQelFontStyles, FocusSpecialFontStyle)
    PELBROOK_LOOK_PROPERTY(TQelFontStyles, HotSpecialFontStyle)

    // The font colour and style of a field in the given state, starting from its current font.
    virtual TQelFieldFont FontFor(const TQelFieldState& state, TQelFieldFont current) const;

protected:
    explicit TQelBaseEditColorSet(LookGroups groups) : TQelBaseStartEditColorSet(groups.with(LookGroup::BaseEdit)) {}

    // The font a state selects: the special or the plain variant of one colour and one style.
    TQelFieldFont stateFont(bool special, LookProperty colour, LookProperty specialColour, LookProperty style,
                            LookProperty specialStyle, TQelColor current) const;
};

// The colour set an entry field owns.
class TQelEditColorSet : public TQelBaseEditColorSet {
public:
    TQelEditColorSet() : TQelEditColorSet(LookGroups{}) {}

    PELBROOK_LOOK_PROPERTY(bool, NumDiff)
    PELBROOK_LOOK_PROPERTY(bool, LineEdit)  // an underline only; implies Flat
    PELBROOK_LOOK_PROPERTY(bool, FlatBtns)
    PELBROOK_LOOK_PROPERTY(TQelColor, NumPosFontColor)
    PELBROOK_LOOK_PROPERTY(TQelColor, NumNegFontColor)
    PELBROOK_LOOK_PROPERTY(TQelFontStyles, NumPosFontStyle)
    PELBROOK_LOOK_PROPERTY(TQelFontStyles, NumNegFontStyle)

    // Adds the colouring of positive and negative numbers when NumDiff is on.
    TQelFieldFont FontFor(const TQelFieldState& state, TQelFieldFont current) const override;

protected:
    explicit TQelEditColorSet(LookGroups groups) : TQelBaseEditColorSet(groups.with(LookGroup::Edit)) {}
};

// The groups that more than one class carries come as layers over a base class.
template <class Base>
class TQelComboProperties : public Base {
public:
    PELBROOK_LOOK_PROPERTY(bool, XPThemesCombos)
    PELBROOK_LOOK_PROPERTY(TQelColor, ListColor)
    PELBROOK_LOOK_PROPERTY(TQelColor, ListFontColor)
    PELBROOK_LOOK_PROPERTY(TQelColor, ListHighlightColor)
    PELBROOK_LOOK_PROPERTY(TQelColor, ListHighlightFontColor)

protected:
    explicit TQelComboProperties(LookGroups groups) : Base(groups.with(LookGroup::Combo)) {}
};

template <class Base>
class TQelItemProperties : public Base {
public:
    PELBROOK_LOOK_PROPERTY(int, BoxFrameSize)
    PELBROOK_LOOK_PROPERTY(TQelColor, BoxFrameColor)
    PELBROOK_LOOK_PROPERTY(TQelColor, BoxFrameFocusColor)
    PELBROOK_LOOK_PROPERTY(TQelColor, BoxFrameHotColor)
    PELBROOK_LOOK_PROPERTY(TQelColor, BoxFrameDisabledColor)
    PELBROOK_LOOK_PROPERTY(TQelColor, BoxNullColor)
    PELBROOK_LOOK_PROPERTY(TQelColor, ItemRWColor)
    PELBROOK_LOOK_PROPERTY(TQelColor, ItemROColor)
    PELBROOK_LOOK_PROPERTY(TQelColor, ItemFocusColor)
    PELBROOK_LOOK_PROPERTY(TQelColor, ItemHotColor)
    PELBROOK_LOOK_PROPERTY(TQelColor, ItemDisabledColor)
    PELBROOK_LOOK_PROPERTY(TQelColor, MarkRWColor)
    PELBROOK_LOOK_PROPERTY(TQelColor, MarkROColor)
    PELBROOK_LOOK_PROPERTY(TQelColor, MarkFocusColor)
    PELBROOK_LOOK_PROPERTY(TQelColor, MarkHotColor)
    PELBROOK_LOOK_PROPERTY(TQelColor, MarkDisabledColor)
    PELBROOK_LOOK_PROPERTY(TQelFontStyles, ItemRWFontStyle)
    PELBROOK_LOOK_PROPERTY(TQelFontStyles, ItemROFontStyle)
    PELBROOK_LOOK_PROPERTY(TQelFontStyles, ItemFocusFontStyle)
    PELBROOK_LOOK_PROPERTY(TQelFontStyles, ItemHotFontStyle)
    PELBROOK_LOOK_PROPERTY(TQelLabelStyle, ItemStyle)

protected:
    explicit TQelItemProperties(LookGroups groups) : Base(groups.with(LookGroup::Item)) {}
};

template <class Base>
class TQelGroupProperties : public Base {
public:
    PELBROOK_LOOK_PROPERTY(TQelColor, HeadingColor)
    PELBROOK_LOOK_PROPERTY(TQelColor, HeadingFocusColor)
    PELBROOK_LOOK_PROPERTY(TQelColor, HeadingHotColor)
    PELBROOK_LOOK_PROPERTY(TQelColor, HeadingDisabledColor)
    PELBROOK_LOOK_PROPERTY(TQelColor, HeadingBkColor)
    PELBROOK_LOOK_PROPERTY(TQelColor, HeadingFocusBkColor)
    PELBROOK_LOOK_PROPERTY(TQelColor, HeadingHotBkColor)
    PELBROOK_LOOK_PROPERTY(TQelColor, HeadingDisabledBkColor)
    PELBROOK_LOOK_PROPERTY(TQelFontStyles, HeadingFontStyle)
    PELBROOK_LOOK_PROPERTY(TQelFontStyles, HeadingFocusFontStyle)
    PELBROOK_LOOK_PROPERTY(TQelFontStyles, HeadingHotFontStyle)
    PELBROOK_LOOK_PROPERTY(TQelLabelStyle, HeadingStyle)
    PELBROOK_LOOK_PROPERTY(TQelGroupFrameStyle, GroupFrameStyle)
    PELBROOK_LOOK_PROPERTY(int, GroupFrameWidth)

protected:
    explicit TQelGroupProperties(LookGroups groups) : Base(groups.with(LookGroup::Group)) {}
};

template <class Base>
class TQelLineProperties : public Base {
public:
    PELBROOK_LOOK_PROPERTY(TQelColor, LineColor)
    PELBROOK_LOOK_PROPERTY(TQelColor, LineHotColor)
    PELBROOK_LOOK_PROPERTY(TQelColor, LineDisabledColor)

protected:
    explicit TQelLineProperties(LookGroups groups) : Base(groups.with(LookGroup::Line)) {}
};

class TQelComboColorSet : public TQelComboProperties<TQelBaseEditColorSet> {
public:
    TQelComboColorSet() : TQelComboProperties(LookGroups{}) {}
};

class TQelItemColorSet : public TQelItemProperties<TQelBaseStartEditColorSet> {
public:
    TQelItemColorSet() : TQelItemColorSet(LookGroups{}) {}

protected:
    explicit TQelItemColorSet(LookGroups groups) : TQelItemProperties(groups) {}
};

class TQelGroupColorSet : public TQelGroupProperties<TQelItemColorSet> {
public:
    TQelGroupColorSet() : TQelGroupProperties(LookGroups{}) {}
};

// The look controller's set: everything an entry field has plus the combo, item, group and line looks.
class TQelCompleteColorSet
    : public TQelLineProperties<TQelGroupProperties<TQelItemProperties<TQelComboProperties<TQelEditColorSet>>>> {
public:
    TQelCompleteColorSet() : TQelLineProperties(LookGroups{}) {}
};

#undef PELBROOK_LOOK_PROPERTY

}  // namespace pelbrook
