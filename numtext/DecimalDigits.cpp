// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "numtext/DecimalDigits.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace pelbrook {

namespace {

void dropTrailingZeros(DecimalDigits& number)
{
    const std::size_t last = number.digits.find_last_not_of('0');
    number.digits.resize(last == std::string::npos ? 0 : last + 1);
    if (number.digits.empty())
        number.exponent = 0;
}

// Adds one unit in the last place; "999" becomes "1" one place higher.
void incrementLastDigit(DecimalDigits& number)
{
    for (auto digit = number.digits.rbegin(); digit != number.digits.rend(); ++digit) {
        if (*digit != '9') {
            ++*digit;
            return;
        }
        *digit = '0';
    }
    number.digits.assign(1, '1');
    ++number.exponent;
}

bool isGroupStart(std::size_t digitsToTheRight, bool lakh)
{
    if (!lakh || digitsToTheRight <= 3)
        return digitsToTheRight % 3 == 0;
    return (digitsToTheRight - 3) % 2 == 0;
}

// A GCC type; __extension__ keeps -Wpedantic quiet about it.
__extension__ using Wide = unsigned __int128;

// 10^0 .. 10^21: the widest decimal scales the exact range needs.
constexpr std::array<Wide, 22> kPowersOfTen = [] {
    std::array<Wide, 22> powers{};
    Wide power = 1;
    for (Wide& entry : powers) {
        entry = power;
        power *= 10;
    }
    return powers;
}();

constexpr std::uint64_t kEighteenDigitLimit = 1000000000000000000;  // 10^18

// The range where 18 digits come from 128-bit integers alone. value = m * 2^q with a 64-bit
// m is scaled by 10^s, s = 17 - floor(log10 value) or one more. From 2^-6 up, s <= 19 and
// m * 10^19 < 2^64 * 10^19 < 2^128 (10^20 would overflow); below 2^128, q <= 64, so m * 2^q
// fits. The divisor, 2^-q <= 2^69 or 10^-s * 2^-q < 10^22, still fits times ten.
constexpr Extended kExactRangeLow = 0x1p-6L;
constexpr Extended kExactRangeHigh = 0x1p128L;

// A quotient of the exactly scaled value and what is left over: value * 10^scale =
// (quotient + remainder / divisor).
struct ScaledValue {
    Wide quotient;
    Wide remainder;
    Wide divisor;
};

ScaledValue scaleExactly(std::uint64_t significand, int binaryScale, int decimalScale)
{
    const Wide numerator = (significand * kPowersOfTen[std::max(decimalScale, 0)]) << std::max(binaryScale, 0);
    const Wide divisor = kPowersOfTen[std::max(-decimalScale, 0)] << std::max(-binaryScale, 0);
    return {numerator / divisor, numerator % divisor, divisor};
}

// One decimal place less: the digit dropped from the quotient joins the remainder.
ScaledValue dropOneDigit(const ScaledValue& scaled)
{
    return {scaled.quotient / 10, scaled.quotient % 10 * scaled.divisor + scaled.remainder, scaled.divisor * 10};
}

// Nearest integer to the scaled value, a tie going to the even neighbour.
std::uint64_t roundToEven(const ScaledValue& scaled)
{
    const Wide rest = scaled.divisor - scaled.remainder;
    const bool odd = scaled.quotient % 2 == 1;
    const bool up = scaled.remainder > rest || (scaled.remainder == rest && odd);
    return static_cast<std::uint64_t>(scaled.quotient) + (up ? 1 : 0);
}

// The same digits as toCharsDigits for a value inside the exact range, without
// multi-precision printing: value = m * 2^q exactly, and floor(value * 10^s) with its
// remainder is one 128-bit division.
DecimalDigits exactDigits(Extended magnitude)
{
    // 0.1L = 0xcccccccccccccccd * 2^-67 -> scaled by 10^18: 100000000000000000.00136...
    // -> {"1", 0}
    int frexpExponent = 0;
    const Extended fraction = std::frexp(magnitude, &frexpExponent);
    const auto significand = static_cast<std::uint64_t>(fraction * 0x1p64L);  // exact: a power of two
    const int binaryScale = frexpExponent - 64;

    // floor(e * log10 2) for the binary exponent e, exact over the whole range. The value's
    // own power of ten is this or one more; in the second case the quotient has 19 digits.
    const int lowestDecimalExponent = ((frexpExponent - 1) * 1233) >> 12;
    int decimalScale = kSignificantDigits - 1 - lowestDecimalExponent;
    ScaledValue scaled = scaleExactly(significand, binaryScale, decimalScale);
    if (scaled.quotient >= kEighteenDigitLimit) {
        scaled = dropOneDigit(scaled);
        --decimalScale;
    }

    std::uint64_t rounded = roundToEven(scaled);
    int exponent = kSignificantDigits - decimalScale;
    if (rounded == kEighteenDigitLimit) {
        rounded /= 10;
        ++exponent;
    }
    std::array<char, kSignificantDigits> text{};
    std::to_chars(text.data(), text.data() + text.size(), rounded);
    // The trailing zeros go before the string is made (the first digit is never 0): most
    // results then fit in the string itself, with no allocation.
    const std::string_view digits(text.data(), text.size());
    return {std::string(digits.substr(0, digits.find_last_not_of('0') + 1)), exponent};
}

}  // namespace

DecimalDigits toCharsDigits(Extended magnitude, int count)
{
    // 0.1L -> "1.00000000000000000e-01" -> {"1", 0}: one digit, then 17 after the point.
    std::array<char, 48> text{};
    const auto written =
        std::to_chars(text.data(), text.data() + text.size(), magnitude, std::chars_format::scientific, count - 1);
    const std::string_view scientific(text.data(), written.ptr);
    const std::size_t e = scientific.find('e');

    DecimalDigits number;
    number.digits.reserve(static_cast<std::size_t>(count));
    for (const char c : scientific.substr(0, e))
        if (c != '.')
            number.digits += c;
    std::string_view power = scientific.substr(e + 1);
    if (power.front() == '+')
        power.remove_prefix(1);
    std::from_chars(power.data(), power.data() + power.size(), number.exponent);
    ++number.exponent;
    dropTrailingZeros(number);
    return number;
}

DecimalDigits roundedDigits(Extended magnitude)
{
    if (magnitude >= kExactRangeLow && magnitude < kExactRangeHigh)
        return exactDigits(magnitude);
    return toCharsDigits(magnitude);
}

DecimalDigits cutHalfUp(DecimalDigits number, int keep)
{
    // {"125", 0} keeping 2 -> {"13", 0};  {"95", 1} keeping 1 -> {"1", 2};
    // {"4", 0} keeping 0 -> zero
    if (keep < 0)
        return {};
    if (static_cast<std::size_t>(keep) >= number.digits.size())
        return number;
    const bool roundUp = number.digits[keep] >= '5';
    number.digits.resize(keep);
    if (roundUp)
        incrementLastDigit(number);
    dropTrailingZeros(number);
    return number;
}

std::string fixedLayout(const DecimalDigits& number, int decimals, char decimalSeparator)
{
    // {"1234", 2} at 4 decimals -> 12.3400;  {"15", -11} at 18 -> 0.000000000001500000;
    // {"12", 5} at 0 -> 12000
    const std::string_view digits = number.digits;
    const std::size_t integerDigits = std::max(number.exponent, 0);
    const std::size_t kept = std::min(integerDigits, digits.size());

    // Built in place, in one allocation at most: a batch writes one of these per line.
    std::string text;
    text.reserve(std::max<std::size_t>(integerDigits, 1) + 1 + static_cast<std::size_t>(std::max(decimals, 0)));
    if (integerDigits == 0)
        text += '0';
    text.append(digits.substr(0, kept)).append(integerDigits - kept, '0');
    if (decimals <= 0)
        return text;

    const int leadingZeros = std::min(std::max(-number.exponent, 0), decimals);
    text += decimalSeparator;
    const std::size_t fractionStart = text.size();
    text.append(leadingZeros, '0').append(digits.substr(kept));
    text.resize(fractionStart + static_cast<std::size_t>(decimals), '0');
    return text;
}

std::string scientificLayout(const DecimalDigits& number, int fractionDigits, ExponentStyle style,
                             char decimalSeparator)
{
    // {"15", 21}, no padding, at least 3 exponent digits -> 1.5E020
    // {"12345", 4}, 4 fraction digits, signed exponent   -> 1.2345E+3
    const bool zero = number.digits.empty();
    const int exponent = zero ? 0 : number.exponent - 1;

    std::string text(1, zero ? '0' : number.digits.front());
    if (fractionDigits > 0) {
        std::string fraction = zero ? std::string() : number.digits.substr(1);
        fraction.resize(fractionDigits, '0');
        text += decimalSeparator + fraction;
    }
    text += 'E';
    if (exponent < 0)
        text += '-';
    else if (style.sign == ExponentSign::Always)
        text += '+';
    const std::string power = std::to_string(std::abs(exponent));
    text.append(std::max(style.minDigits - static_cast<int>(power.size()), 0), '0');
    return text + power;
}

std::string groupDigits(std::string_view digits, bool lakh, char separator)
{
    // 1234567 -> 1,234,567;  lakh: 1234567 -> 12,34,567
    std::string grouped;
    grouped.reserve(digits.size() + digits.size() / 2);
    for (std::size_t i = 0; i < digits.size(); ++i) {
        if (i > 0 && isGroupStart(digits.size() - i, lakh))
            grouped += separator;
        grouped += digits[i];
    }
    return grouped;
}

}  // namespace pelbrook
