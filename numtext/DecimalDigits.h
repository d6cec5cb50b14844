// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include "base/Extended.h"

#include <cstdint>
#include <string>
#include <string_view>

// The digit work behind number text, kept apart from the separators and switches: first the
// correctly rounded significant digits, then pure string steps that lay them out.
namespace pelbrook {

inline constexpr int kSignificantDigits = 18;

// A magnitude as its significant digits and the place of the decimal point:
// value = 0.<digits> x 10^exponent, so the exponent counts the digits before the point.
// No leading or trailing zero digit; zero is the empty digit string with exponent 0.
struct DecimalDigits {
    std::string digits;
    int exponent = 0;

    bool operator==(const DecimalDigits&) const = default;
};

// The 18 significant digits of a finite magnitude above zero, rounded to nearest with
// ties to even, trailing zeros dropped.
DecimalDigits roundedDigits(Extended magnitude);

// The same digits from std::to_chars, for any magnitude; roundedDigits falls back on it
// outside the range it computes with 128-bit integers. A count other than 18 gives that
// many correctly rounded digits.
DecimalDigits toCharsDigits(Extended magnitude, int count = kSignificantDigits);

// Keeps the first `keep` digits and rounds half up on the next one. A carry out of the
// first digit gives "1" one place higher; nothing left, or keep < 0, gives zero.
DecimalDigits cutHalfUp(DecimalDigits number, int keep);

// Integer digits and exactly `decimals` fraction digits, padded with zeros.
std::string fixedLayout(const DecimalDigits& number, int decimals, char decimalSeparator);

enum class ExponentSign : std::uint8_t { NegativeOnly, Always };

struct ExponentStyle {
    ExponentSign sign = ExponentSign::NegativeOnly;
    int minDigits = 1;
};

// One digit, the separator and `fractionDigits` more (none: no separator), "E" and the
// power of ten that goes with the single leading digit.
std::string scientificLayout(const DecimalDigits& number, int fractionDigits, ExponentStyle style,
                             char decimalSeparator);

// A run of digits grouped in threes from the right, or under lakh grouping three and
// then twos.
std::string groupDigits(std::string_view digits, bool lakh, char separator);

}  // namespace pelbrook
