// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "numtext/SignificantText.h"

#include "numtext/DecimalDigits.h"
#include "numtext/QelkitConvert.h"

#include <algorithm>
#include <cmath>

namespace pelbrook {

namespace {

// Below this power of ten (0.0001) a value is shown in exponent form.
constexpr int kLowestFixedExponent = -3;

// Zero and subnormal magnitudes give no digits, which layout shows as "0". Past kSignificantDigits
// the digits come from the value itself; otherwise the correctly rounded digits are cut half up to
// the wanted count.
DecimalDigits figuresOf(Extended magnitude, int figures)
{
    if (magnitude == 0 || std::fpclassify(magnitude) == FP_SUBNORMAL)
        return {};
    if (figures > kSignificantDigits)
        return toCharsDigits(magnitude, figures);
    return cutHalfUp(roundedDigits(magnitude), figures);
}

std::string layout(const DecimalDigits& number, int figures, bool grouped, bool lakh)
{
    if (number.digits.empty())
        return "0";
    // The exponent counts integer digits, so -3 is 0.000x (the fixed lower end) and anything past
    // kSignificantDigits integer digits goes to exponent form.
    if (number.exponent < kLowestFixedExponent || number.exponent > kSignificantDigits)
        return scientificLayout(number, figures - 1, {ExponentSign::Always, 1}, DecimalSeparator());
    // {"123", 4} at 3 figures -> 1230;  {"5", -1} at 2 figures -> 0.050
    const std::string text = fixedLayout(number, std::max(figures - number.exponent, 0), DecimalSeparator());
    if (!grouped)
        return text;
    // Without a decimal separator the point is the text's end, so only the integer part is grouped
    // and the fraction is appended as it stands.
    const std::size_t point = std::min(text.find(DecimalSeparator()), text.size());
    return groupDigits(std::string_view(text).substr(0, point), lakh, ThousandSeparator()) + text.substr(point);
}

}  // namespace

std::string FloatToSignificantText(Extended value, int figures, bool grouped, bool lakh)
{
    if (std::isnan(value))
        return "NAN";
    if (std::isinf(value))
        return value < 0 ? "-INF" : "INF";
    // The blank test uses floatSign's tolerance on the raw value, before any rounding.
    if (TextBlankWhenZero() && floatSign(value) == 0)
        return {};
    figures = std::clamp(figures, kMinSignificantFigures, kMaxSignificantFigures);
    const DecimalDigits number = figuresOf(std::fabs(value), figures);
    // The minus needs digits to survive, so a negative subnormal shows "0", not "-0"; the plus
    // applies only to values above zero.
    const std::string sign = value < 0 && !number.digits.empty() ? "-" : TextShowPlusSign() && value > 0 ? "+" : "";
    return sign + layout(number, figures, grouped, lakh);
}

}  // namespace pelbrook
