// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include "base/Extended.h"
#include "conversion/QelkitConversion.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pelbrook {

// The length shown less the true length, in inches, rounded to two significant digits from
// its exact value: 0.0059 is digits "59" at exponent -3 (5.9 × 10^-3). No digits when the
// length lies on a mark.
struct RoundingError {
    bool negative = false;
    std::string digits;
    long exponent = 0;
};

// A length as feet, whole inches and the nearest fraction of an inch in lowest terms.
struct FeetInches {
    bool negative = false;
    std::int64_t feet = 0;
    int inches = 0;
    int numerator = 0;    // 0: no fraction
    int denominator = 1;  // a power of two up to the chosen one
    RoundingError error;
};

// The denominators offered: sixteenths, thirty-seconds and sixty-fourths of an inch.
bool IsFeetInchesDenominator(int denominator);

// The length value × inchesPerUnit inches, taken exactly, rounded to the nearest
// 1/denominator inch (halves away from zero); nothing for a length that is not finite or
// beyond 10^15 feet, where the fraction means nothing any more.
std::optional<FeetInches> ToFeetInches(Extended value, int inchesPerUnit, int denominator);

// The value of the From unit as feet and inches: from Feet, Inches or Yards the typed value
// scaled exactly, from any other length its conversion to inches; nothing for a unit of
// another category. Raises EMathError where the conversion is refused.
std::optional<FeetInches> LengthInFeetInches(const CategoryInfo& category, int from, Extended value, int denominator);

// "3′ 11 ¼″", "−11 ⁵⁄₁₆″", with the rounding error when the length is not exact:
// "3′ 11 ¼″ (+0.0059″)". The error has two significant digits and the decimal separator,
// in E form where fixed digits would need more than 18 decimals: "(−1.2E-19″)".
std::string FeetInchesText(const FeetInches& length);

// Reads feet-and-inches text into inches: 3'11-1/4", 3 ft 11 1/4 in, 5' 6.5", 3′ 11 ¼″,
// 11 ⁵⁄₁₆″, -2'. At least one part carries its mark (', ′, ft, foot, feet; ", ″, '', in,
// inch, inches); inches after a foot mark may go without. Nothing for any other text.
std::optional<Extended> ReadFeetInches(std::string_view text);

// Feet-and-inches text as a value of the unit when it is Feet or Inches (5' 6.5" is 5.5416…
// feet or 66.5 inches); nothing for any other unit or text.
std::optional<Extended> ReadFeetInchesIn(const CategoryInfo& category, int code, std::string_view text);

}  // namespace pelbrook
