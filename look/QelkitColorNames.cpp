// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "look/QelkitColorNames.h"

#include "base/AsciiCase.h"

#include <array>
#include <cstdio>

namespace pelbrook {

namespace {

// The 52 names; where two names share a value the first one is written.
// clang-format off
constexpr std::array<NamedColour, 52> Names{{
    {"clBlack", clBlack}, {"clMaroon", clMaroon}, {"clGreen", clGreen}, {"clOlive", clOlive},
    {"clNavy", clNavy}, {"clPurple", clPurple}, {"clTeal", clTeal}, {"clGray", clGray},
    {"clSilver", clSilver}, {"clRed", clRed}, {"clLime", clLime}, {"clYellow", clYellow},
    {"clBlue", clBlue}, {"clFuchsia", clFuchsia}, {"clAqua", clAqua}, {"clWhite", clWhite},
    {"clMoneyGreen", clMoneyGreen}, {"clSkyBlue", clSkyBlue}, {"clCream", clCream}, {"clMedGray", clMedGray},
    {"clScrollBar", clScrollBar}, {"clBackground", clBackground}, {"clActiveCaption", clActiveCaption},
    {"clInactiveCaption", clInactiveCaption}, {"clMenu", clMenu}, {"clWindow", clWindow},
    {"clWindowFrame", clWindowFrame}, {"clMenuText", clMenuText}, {"clWindowText", clWindowText},
    {"clCaptionText", clCaptionText}, {"clActiveBorder", clActiveBorder}, {"clInactiveBorder", clInactiveBorder},
    {"clAppWorkSpace", clAppWorkSpace}, {"clHighlight", clHighlight}, {"clHighlightText", clHighlightText},
    {"clBtnFace", clBtnFace}, {"clBtnShadow", clBtnShadow}, {"clGrayText", clGrayText}, {"clBtnText", clBtnText},
    {"clInactiveCaptionText", clInactiveCaptionText}, {"clBtnHighlight", clBtnHighlight},
    {"cl3DDkShadow", cl3DDkShadow}, {"cl3DLight", cl3DLight}, {"clInfoText", clInfoText}, {"clInfoBk", clInfoBk},
    {"clHotLight", clHotLight}, {"clGradientActiveCaption", clGradientActiveCaption},
    {"clGradientInactiveCaption", clGradientInactiveCaption}, {"clMenuHighlight", clMenuHighlight},
    {"clMenuBar", clMenuBar}, {"clNone", clNone}, {"clDefault", clDefault},
}};
// clang-format on

}  // namespace

// Returns a view of the fixed table, which lives for the whole program, so callers may keep the
// span.
std::span<const NamedColour> ColourNames()
{
    return Names;
}

std::string ColourToText(TQelColor colour)
{
    // Searches front to back and returns the first match, which is why a value with two names is
    // always written under the earlier one.
    for (const NamedColour& named : Names) {
        if (named.colour == colour)
            return std::string(named.name);
    }
    // Ten bytes hold the dollar sign, eight hex digits and the terminating null; a 32-bit value
    // never needs more digits, so an unnamed RGB colour comes out as, for example, $00123456.
    char text[10];
    std::snprintf(text, sizeof text, "$%08X", static_cast<unsigned>(colour.value()));
    return text;
}

std::optional<TQelColor> ColourFromName(std::string_view name)
{
    // A linear search that ignores ASCII case, so "CLRED" finds clRed; the first matching name
    // wins, and text matching no name gives nothing.
    for (const NamedColour& named : Names) {
        if (SameIgnoringAsciiCase(named.name, name))
            return named.colour;
    }
    return std::nullopt;
}

}  // namespace pelbrook
