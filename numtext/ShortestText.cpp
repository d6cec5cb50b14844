// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "numtext/ShortestText.h"

#include <charconv>
#include <cmath>
#include <cstdlib>

namespace pelbrook {

namespace {

// std::to_chars without a precision writes the shortest text in the given form that reads back to
// the same value; the returned end pointer marks how far it wrote.
std::string toChars(Extended value, std::chars_format form)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, form);
    return std::string(buffer, result.ptr);
}

}  // namespace

std::string shortestText(Extended value)
{
    // Zero, infinities and NaN go straight to the general form, because the exponent probe below
    // needs an 'e' in the scientific text.
    if (value == 0 || !std::isfinite(value))
        return toChars(value, std::chars_format::general);
    // 9.1439999999999999996e-01 -> exponent -1 -> 0.91439999999999999996
    const std::string scientific = toChars(value, std::chars_format::scientific);
    // The exponent is the number after 'e': "1.5e+21" gives 21.
    const int exponent = std::atoi(scientific.c_str() + scientific.find('e') + 1);
    // Exponents -5 to 20 cover magnitudes from 1E-5 to just under 1E21 and are written as plain
    // digits; 1.5e+21 stays in exponent form.
    return exponent >= -5 && exponent < 21 ? toChars(value, std::chars_format::fixed) : scientific;
}

}  // namespace pelbrook
