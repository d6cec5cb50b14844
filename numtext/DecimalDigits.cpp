// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "numtext/DecimalDigits.h"

#include <algorithm>
#include <array>
#include <charconv>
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

}  // namespace

DecimalDigits roundedDigits(Extended magnitude)
{
    // 0.1L -> "1.00000000000000000e-01" -> {"1", 0}: one digit, then 17 after the point.
    std::array<char, 48> text{};
    const auto written = std::to_chars(text.data(), text.data() + text.size(), magnitude,
                                       std::chars_format::scientific, kSignificantDigits - 1);
    const std::string_view scientific(text.data(), written.ptr);
    const std::size_t e = scientific.find('e');

    DecimalDigits number;
    number.digits.reserve(kSignificantDigits);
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

    std::string text = integerDigits == 0 ? std::string("0") : std::string(digits.substr(0, kept));
    text.append(integerDigits - kept, '0');
    if (decimals <= 0)
        return text;

    const int leadingZeros = std::min(std::max(-number.exponent, 0), decimals);
    std::string fraction(leadingZeros, '0');
    fraction += digits.substr(kept);
    fraction.resize(decimals, '0');
    return text + decimalSeparator + fraction;
}

std::string scientificLayout(const DecimalDigits& number, int fractionDigits,
                             ExponentStyle style, char decimalSeparator)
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
