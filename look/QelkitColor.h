// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include "look/EnumSet.h"

#include <cstdint>

namespace pelbrook {

// A colour value: $00BBGGRR is an RGB colour with red in the low byte, $FF0000nn the
// platform's system colour nn, and two sentinels stand for "no colour" and "the default".
class TQelColor {
public:
    // A default-made colour holds 0, the same value as clBlack.
    constexpr TQelColor() = default;
    // Keeps the raw value as given, with no check that it fits one of the three forms; explicit,
    // so a bare integer never becomes a colour by accident.
    constexpr explicit TQelColor(std::uint32_t value) : m_value(value) {}

    // Packs red into bits 0–7, green into 8–15 and blue into 16–23, leaving the top byte zero;
    // fromRgb(0xFF, 0xFF, 0x80) gives $0080FFFF.
    static constexpr TQelColor fromRgb(std::uint8_t red, std::uint8_t green, std::uint8_t blue)
    {
        return TQelColor(std::uint32_t{red} | std::uint32_t{green} << 8 | std::uint32_t{blue} << 16);
    }
    // Sets the top byte to $FF and puts the number in the low byte, so fromSystem(5) gives
    // $FF000005.
    static constexpr TQelColor fromSystem(std::uint8_t number) { return TQelColor(SystemFlag | number); }
    // The settings file keeps colours as signed integers, so system colours are negative.
    static constexpr TQelColor fromInteger(std::int32_t value) { return TQelColor(static_cast<std::uint32_t>(value)); }

    constexpr std::uint32_t value() const { return m_value; }
    // Reinterprets the bits as signed: RGB colours stay positive, any value with the top bit set,
    // such as a system colour, comes out negative, and fromInteger restores the same bits.
    constexpr std::int32_t toInteger() const { return static_cast<std::int32_t>(m_value); }

    // Only a value whose whole top byte is $FF counts; RGB colours have a zero top byte and the
    // sentinels $1F and $20, so neither sentinel is a system colour.
    constexpr bool isSystem() const { return (m_value & 0xFF000000u) == SystemFlag; }
    constexpr std::uint8_t systemNumber() const { return static_cast<std::uint8_t>(m_value & 0xFFu); }
    // The byte accessors read the $00BBGGRR layout and ignore the top byte, so on a system colour
    // red() returns its number and green() and blue() return 0.
    constexpr std::uint8_t red() const { return static_cast<std::uint8_t>(m_value); }
    constexpr std::uint8_t green() const { return static_cast<std::uint8_t>(m_value >> 8); }
    constexpr std::uint8_t blue() const { return static_cast<std::uint8_t>(m_value >> 16); }

    // Compares the whole 32-bit value, so a colour read back from a settings integer equals the
    // named constant with the same bits.
    friend constexpr bool operator==(TQelColor, TQelColor) = default;

private:
    static constexpr std::uint32_t SystemFlag = 0xFF000000u;

    std::uint32_t m_value = 0;
};

// The two sentinels.
inline constexpr TQelColor clNone{0x1FFFFFFFu};
// Neither sentinel has a zero or $FF top byte, so fromRgb and fromSystem can never produce one.
inline constexpr TQelColor clDefault{0x20000000u};

// Named colours, as the settings file names them.
inline constexpr TQelColor clBlack{0x000000u};
// Written in $00BBGGRR order, so clMaroon's $80 sits in the red byte and clNavy's in the blue
// byte.
inline constexpr TQelColor clMaroon{0x000080u};
inline constexpr TQelColor clGreen{0x008000u};
inline constexpr TQelColor clOlive{0x008080u};
inline constexpr TQelColor clNavy{0x800000u};
inline constexpr TQelColor clPurple{0x800080u};
inline constexpr TQelColor clTeal{0x808000u};
inline constexpr TQelColor clGray{0x808080u};
inline constexpr TQelColor clSilver{0xC0C0C0u};
inline constexpr TQelColor clRed{0x0000FFu};
inline constexpr TQelColor clLime{0x00FF00u};
inline constexpr TQelColor clYellow{0x00FFFFu};
inline constexpr TQelColor clBlue{0xFF0000u};
inline constexpr TQelColor clFuchsia{0xFF00FFu};
inline constexpr TQelColor clAqua{0xFFFF00u};
inline constexpr TQelColor clWhite{0xFFFFFFu};
inline constexpr TQelColor clMoneyGreen{0xC0DCC0u};
inline constexpr TQelColor clSkyBlue{0xF0CAA6u};
inline constexpr TQelColor clCream{0xF0FBFFu};
inline constexpr TQelColor clMedGray{0xA4A0A0u};

// Each system colour carries its number in the low byte; ColourToText matches these exact values
// to write their names.
inline constexpr TQelColor clScrollBar = TQelColor::fromSystem(0);
inline constexpr TQelColor clBackground = TQelColor::fromSystem(1);
inline constexpr TQelColor clActiveCaption = TQelColor::fromSystem(2);
inline constexpr TQelColor clInactiveCaption = TQelColor::fromSystem(3);
inline constexpr TQelColor clMenu = TQelColor::fromSystem(4);
inline constexpr TQelColor clWindow = TQelColor::fromSystem(5);
inline constexpr TQelColor clWindowFrame = TQelColor::fromSystem(6);
inline constexpr TQelColor clMenuText = TQelColor::fromSystem(7);
inline constexpr TQelColor clWindowText = TQelColor::fromSystem(8);
inline constexpr TQelColor clCaptionText = TQelColor::fromSystem(9);
inline constexpr TQelColor clActiveBorder = TQelColor::fromSystem(10);
inline constexpr TQelColor clInactiveBorder = TQelColor::fromSystem(11);
inline constexpr TQelColor clAppWorkSpace = TQelColor::fromSystem(12);
inline constexpr TQelColor clHighlight = TQelColor::fromSystem(13);
inline constexpr TQelColor clHighlightText = TQelColor::fromSystem(14);
inline constexpr TQelColor clBtnFace = TQelColor::fromSystem(15);
inline constexpr TQelColor clBtnShadow = TQelColor::fromSystem(16);
inline constexpr TQelColor clGrayText = TQelColor::fromSystem(17);
inline constexpr TQelColor clBtnText = TQelColor::fromSystem(18);
inline constexpr TQelColor clInactiveCaptionText = TQelColor::fromSystem(19);
inline constexpr TQelColor clBtnHighlight = TQelColor::fromSystem(20);
inline constexpr TQelColor cl3DDkShadow = TQelColor::fromSystem(21);
inline constexpr TQelColor cl3DLight = TQelColor::fromSystem(22);
inline constexpr TQelColor clInfoText = TQelColor::fromSystem(23);
inline constexpr TQelColor clInfoBk = TQelColor::fromSystem(24);
inline constexpr TQelColor clHotLight = TQelColor::fromSystem(26);
inline constexpr TQelColor clGradientActiveCaption = TQelColor::fromSystem(27);
inline constexpr TQelColor clGradientInactiveCaption = TQelColor::fromSystem(28);
inline constexpr TQelColor clMenuHighlight = TQelColor::fromSystem(29);
inline constexpr TQelColor clMenuBar = TQelColor::fromSystem(30);

// The enumerator order fixes each style's bit in TQelFontStyles, Bold at bit 0 up to StrikeOut at
// bit 3, so {Bold, Underline} is stored as 5.
enum class TQelFontStyle : std::uint8_t { Bold, Italic, Underline, StrikeOut };
using TQelFontStyles = EnumSet<TQelFontStyle>;

}  // namespace pelbrook
