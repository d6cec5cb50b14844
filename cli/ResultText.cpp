// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "cli/ResultText.h"

#include "numtext/QelkitConvert.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <clocale>
#include <cstdlib>
#include <cstring>

namespace pelbrook {

namespace {

std::string toChars(Extended value, std::chars_format form)
{
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value, form);
    return std::string(buffer, result.ptr);
}

std::string formatMagnitude(Extended magnitude, const OutputFormat& format)
{
    const bool grouped = format.group || format.lakh;
    if (format.decimals)
        return grouped ? FloatToGroupedText(magnitude, *format.decimals, format.lakh)
                       : FloatToFixedText(magnitude, *format.decimals);
    return grouped ? FloatToGroupedTextTrimmed(magnitude, kMaxDecimals, format.lakh)
                   : FloatToFixedTextTrimmed(magnitude, kMaxDecimals);
}

std::string formatExact(Extended value, const OutputFormat& format)
{
    std::string text = shortestText(value);
    std::replace(text.begin(), text.end(), '.', DecimalSeparator());
    return format.group || format.lakh ? InsertThousandSeparators(text, format.lakh) : text;
}

// A separator must be one character; a longer one (a multibyte blank) becomes a blank.
char singleCharacter(const char* separator, char fallback)
{
    if (!separator || !*separator)
        return fallback;
    return std::strlen(separator) == 1 ? *separator : ' ';
}

}  // namespace

std::string shortestText(Extended value)
{
    if (value == 0 || !std::isfinite(value))
        return toChars(value, std::chars_format::general);
    // 9.1439999999999999996e-01 -> exponent -1 -> 0.91439999999999999996
    const std::string scientific = toChars(value, std::chars_format::scientific);
    const int exponent = std::atoi(scientific.c_str() + scientific.find('e') + 1);
    return exponent >= -5 && exponent < 21 ? toChars(value, std::chars_format::fixed) : scientific;
}

std::string formatResult(Extended value, const OutputFormat& format)
{
    if (format.exact)
        return formatExact(value, format);
    const bool negative = !(value >= 0);
    const std::string magnitude = formatMagnitude(negative ? -value : value, format);
    return negative ? "-" + magnitude : magnitude;
}

void useLocaleSeparators()
{
    std::setlocale(LC_NUMERIC, "");
    const std::lconv* conventions = std::localeconv();
    SetThousandSeparator(singleCharacter(conventions->thousands_sep, ','));
    SetDecimalSeparator(singleCharacter(conventions->decimal_point, '.'));
    // Everything else keeps the C library's own numeric conventions.
    std::setlocale(LC_NUMERIC, "C");
}

}  // namespace pelbrook
