// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "calculator/CalcText.h"

#include "numtext/QelkitConvert.h"

#include <algorithm>
#include <cmath>

namespace pelbrook {

namespace {

bool usesExponentForm(Extended value, const CalcNumberFormat& format)
{
    const Extended magnitude = std::fabs(value);
    const bool inFixedRange = IsZero(value) || (format.sciLowLimit < magnitude && magnitude < format.sciHighLimit);
    return format.sciNotation && !(format.sciAutoRange && inFixedRange);
}

std::string fixedText(Extended value, const CalcNumberFormat& format)
{
    const int places = format.decimalPlaces;
    if (format.showThousandsSeparators)
        return format.trimTrailingZeroes ? FloatToGroupedTextTrimmed(value, places, format.lakhFormatting)
                                         : FloatToGroupedText(value, places, format.lakhFormatting);
    return format.trimTrailingZeroes ? FloatToFixedTextTrimmed(value, places) : FloatToFixedText(value, places);
}

// Cuts a value's text to the display length by dropping fraction digits from its end,
// and the separator if none is left. Integer digits and the exponent always stay, so a
// cut text shows the value truncated, never a value of another magnitude.
std::string fitToLength(std::string text, std::size_t limit)
{
    const auto separator = text.find(DecimalSeparator());
    if (text.size() <= limit || separator == std::string::npos)
        return text;
    const auto fractionEnd = std::min(text.find('E', separator), text.size());
    const auto excess = text.size() - limit;
    if (excess < fractionEnd - separator - 1)
        text.erase(fractionEnd - excess, excess);
    else
        text.erase(separator, fractionEnd - separator);
    return text;
}

// A text whose shown digits are all zeros carries no minus: sin pi is 0.0000 in radians,
// with or without grouping (the grouped form alone would show -0.0000).
std::string withoutSignOfZero(std::string text)
{
    const bool allZeros = text.find('0') != std::string::npos && text.find_first_of("123456789") == std::string::npos;
    if (allZeros && text.starts_with('-'))
        text.erase(0, 1);
    return text;
}

}  // namespace

NumberTextSettings NumberTextSettings::current()
{
    return {ThousandSeparator(), DecimalSeparator(), TextBlankWhenZero(), TextShowPlusSign()};
}

std::string formatCalcValue(Extended value, const CalcNumberFormat& format)
{
    const std::string text =
        usesExponentForm(value, format) ? FloatToExponentText(value, format.decimalPlaces) : fixedText(value, format);
    return withoutSignOfZero(fitToLength(text, format.maxDisplayLength));
}

CalcText CalcText::ofValue(Extended value, std::shared_ptr<const CalcTextStyle> style, bool onDisplay)
{
    CalcText text;
    text.m_content = Deferred{value, std::move(style), onDisplay};
    return text;
}

const std::string& CalcText::text() const
{
    if (const Deferred* deferred = std::get_if<Deferred>(&m_content))
        m_content = deferred->text();
    return std::get<std::string>(m_content);
}

// The settings of the moment the value was shown are put back for the formatting only.
std::string CalcText::Deferred::text() const
{
    const NumberTextSettings& settings = style->settings;
    const SeparatorScope separators(settings.thousandSeparator, settings.decimalSeparator);
    const TextSwitchScope switches(settings.blankWhenZero, settings.showPlusSign);
    const CalcNumberFormat& format = style->format;
    const std::string text = formatCalcValue(value, format);
    return onDisplay && format.showThousandsSeparators ? InsertThousandSeparators(text, format.lakhFormatting) : text;
}

}  // namespace pelbrook
