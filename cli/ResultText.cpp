// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "cli/ResultText.h"

#include "numtext/QelkitConvert.h"
#include "numtext/SignificantText.h"

#include <algorithm>
#include <clocale>
#include <cstring>

namespace pelbrook {

namespace {

std::string formatMagnitude(Extended magnitude, const OutputFormat& format)
{
    const bool grouped = format.group || format.lakh;
    if (format.figures)
        return FloatToSignificantText(magnitude, *format.figures, grouped, format.lakh);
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
