// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "cli/ResultText.h"

#include "numtext/QelkitConvert.h"

#include <gtest/gtest.h>

namespace pelbrook {
namespace {

// One value, the format to apply and the exact text formatResult must give.
struct FormatCase {
    const char* name;
    Extended value;
    OutputFormat format;
    const char* text;
};

// Builds a format with exactly n decimals; the fourth field, exact, stays false.
OutputFormat Decimals(int n, bool group = false, bool lakh = false)
{
    return {n, group, lakh, false};
}

// No fixed decimal count: the cases below expect up to 18 decimals with trailing zeros and a bare
// point dropped.
const OutputFormat kDefault{};
// The fifth field, used by the last two cases, gives significant figures.
const OutputFormat kExact{std::nullopt, false, false, true};
const OutputFormat kExactGrouped{std::nullopt, true, false, true};

// In the second case, 0.91439999999999999996 rounded at the 18th decimal is 0.914400000000000000,
// and dropping the zeros leaves 0.9144. With kExact the same value keeps every digit. A value too
// large for fixed digits, such as 1E20, falls back to exponent form.
const FormatCase kFormats[] = {
    {"up to 18 decimals, trailing zeros dropped", 1.609344L, kDefault, "1.609344"},
    {"3 feet rounds at the 18th digit", 0.91439999999999999996L, kDefault, "0.9144"},
    {"whole number without a point", 1000, kDefault, "1000"},
    {"negative value", -12.5L, kDefault, "-12.5"},
    {"exactly N decimals", 1.5L, Decimals(3), "1.500"},
    {"half up at the cut", 2.5L, Decimals(0), "3"},
    {"negative half up, sign in front", -2.5L, Decimals(0), "-3"},
    {"negative that rounds to zero keeps its sign", -0.000000001L, Decimals(8), "-0.00000000"},
    {"grouped", 1234567.891L, Decimals(8, true), "1,234,567.89100000"},
    {"lakh grouping", 1234567.0L, Decimals(0, false, true), "12,34,567"},
    {"grouped default", -1234567.25L, OutputFormat{std::nullopt, true, false, false}, "-1,234,567.25"},
    {"too large for fixed digits", 1E20L, Decimals(8), "1E20"},
    {"exact keeps every digit", 0.91439999999999999996L, kExact, "0.91439999999999999996"},
    {"exact whole number", 1609.344L, kExact, "1609.344"},
    {"exact is the shortest text", 0.1L, kExact, "0.1"},
    {"exact small value in exponent form", 1.5E-12L, kExact, "1.5e-12"},
    {"exact large value in exponent form", 4E30L, kExact, "4e+30"},
    {"exact grouped", 1234567.5L, kExactGrouped, "1,234,567.5"},
    {"significant figures", 1234567.5L, OutputFormat{std::nullopt, true, false, false, 3}, "1,230,000"},
    {"significant figures of a small value", -0.0000123456L, OutputFormat{std::nullopt, false, false, false, 4},
     "-1.235E-5"},
};

TEST(ResultText, FormsOfTheResult)
{
    // The first argument is the group separator and the second the decimal separator. The expected
    // texts assume ',' between groups and '.' before decimals.
    SeparatorScope separators(',', '.');
    for (const FormatCase& c : kFormats) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(formatResult(c.value, c.format), c.text);
    }
}

TEST(ResultText, ExactUsesTheDecimalSeparator)
{
    // Swapped separators: exact output groups with '.' and uses ',' before the decimals.
    SeparatorScope separators('.', ',');
    EXPECT_EQ(formatResult(1234.5L, kExactGrouped), "1.234,5");
}

// The exact text must read back to the very same 80-bit value.
TEST(ResultText, ShortestTextReadsBackToTheSameValue)
{
    SeparatorScope separators(',', '.');
    // The list holds repeating fractions, a product beyond a double's range, a value below the
    // smallest normal 80-bit value, and a negative value.
    const Extended values[] = {0.91439999999999999996L, 1.0L / 3,    2.0L / 3 * 1E-7L, 123456789.123456789L,
                               1E300L * 1E300L,         0x1p-16400L, -4.54609L,        1E20L / 3};
    for (Extended value : values) {
        const std::string text = shortestText(value);
        Extended back = 0;
        // ParseFloatText must accept the text, and EXPECT_EQ compares the 80-bit values exactly,
        // so a reading one unit in the last place off fails.
        EXPECT_TRUE(ParseFloatText(text, back)) << text;
        EXPECT_EQ(back, value) << text;
    }
}

}  // namespace
}  // namespace pelbrook
