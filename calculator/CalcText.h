// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include "base/Extended.h"

#include <cstdint>
#include <memory>
#include <string>
#include <variant>

namespace pelbrook {

// The engine's settings that shape the text of a value.
struct CalcNumberFormat {
    Extended sciLowLimit = 0.0001L;
    Extended sciHighLimit = 1000000;
    std::uint8_t decimalPlaces = 4;
    std::uint8_t maxDisplayLength = 26;
    bool sciNotation = false;
    bool sciAutoRange = false;
    bool showThousandsSeparators = true;
    bool lakhFormatting = false;
    bool trimTrailingZeroes = false;

    bool operator==(const CalcNumberFormat&) const = default;
};

// The process-wide separators and output switches the number text routines read.
struct NumberTextSettings {
    char thousandSeparator;
    char decimalSeparator;
    bool blankWhenZero;
    bool showPlusSign;

    static NumberTextSettings current();
    bool operator==(const NumberTextSettings&) const = default;
};

// Everything a value's text depends on, taken when the value was shown.
struct CalcTextStyle {
    CalcNumberFormat format;
    NumberTextSettings settings;
};

// The text of a value under a format and the current process-wide settings; a value whose
// shown digits are all zeros shows no minus sign.
std::string formatCalcValue(Extended value, const CalcNumberFormat& format);

// A display or tape text. A value's text is made only when it is first read, under the
// style of the moment it was shown, so a late read gives what an immediate one would have.
// Most engines (the expression evaluator's) never read theirs.
class CalcText {
public:
    CalcText() = default;
    explicit CalcText(std::string text) : m_content(std::move(text)) {}

    // The value as formatCalcValue writes it; on the display regrouped like typed text.
    static CalcText ofValue(Extended value, std::shared_ptr<const CalcTextStyle> style, bool onDisplay);

    const std::string& text() const;

private:
    struct Deferred {
        Extended value;
        std::shared_ptr<const CalcTextStyle> style;
        bool onDisplay;

        std::string text() const;
    };

    mutable std::variant<std::string, Deferred> m_content;
};

}  // namespace pelbrook
