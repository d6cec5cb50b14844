// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "cli/ResultText.h"

#include "numtext/DecimalDigits.h"
#include "numtext/QelkitConvert.h"
#include "numtext/SignificantText.h"

#include <algorithm>
#include <clocale>
#include <cstring>
#include <string_view>

namespace pelbrook {

namespace {

// 1E-20 -> 1E-20;  1/3E-20 -> 3.33333333333333333E-21: the 18 significant digits.
std::string exponentText(Extended magnitude)
{
    const DecimalDigits number = roundedDigits(magnitude);
    const int fractionDigits = static_cast<int>(number.digits.size()) - 1;
    return scientificLayout(number, fractionDigits, {ExponentSign::NegativeOnly, 1}, DecimalSeparator());
}

// Without a number of decimals, a result too small for 18 of them takes the exponent form,
// as one too large for 18 digits does, rather than show as 0.
std::string formatMagnitude(Extended magnitude, const OutputFormat& format)
{
    const bool grouped = format.group || format.lakh;
    if (format.figures)
        return FloatToSignificantText(magnitude, *format.figures, grouped, format.lakh);
    if (format.decimals)
        return grouped ? FloatToGroupedText(magnitude, *format.decimals, format.lakh)
                       : FloatToFixedText(magnitude, *format.decimals);
    std::string text = grouped ? FloatToGroupedTextTrimmed(magnitude, kMaxDecimals, format.lakh)
                               : FloatToFixedTextTrimmed(magnitude, kMaxDecimals);
    if (text == "0" && magnitude != 0)
        return exponentText(magnitude);
    return text;  // moved, where a conditional expression would copy it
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
    std::string text = formatMagnitude(negative ? -value : value, format);
    if (negative)
        return "-" + text;
    return text;
}

void useScriptSeparators(bool lakh)
{
    SetThousandSeparator(',');
    SetDecimalSeparator('.');
    SetLakhGrouping(lakh);
}

void useLocaleSeparators(bool lakh)
{
    std::setlocale(LC_NUMERIC, "");
    const std::lconv* conventions = std::localeconv();
    SetThousandSeparator(singleCharacter(conventions->thousands_sep, ','));
    SetDecimalSeparator(singleCharacter(conventions->decimal_point, '.'));
    // Groups of three, then twos: the Indian locales.
    SetLakhGrouping(lakh || std::string_view(conventions->grouping).starts_with("\3\2"));
    // Everything else keeps the C library's own numeric conventions.
    std::setlocale(LC_NUMERIC, "C");
}

}  // namespace pelbrook
