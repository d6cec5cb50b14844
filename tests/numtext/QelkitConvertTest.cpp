// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "tests/numtext/NumberTextFixture.h"

#include <cmath>
#include <cstdint>
#include <limits>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

namespace pelbrook {
namespace {

// Infinity and NaN are expected to come out as the texts INF, -INF and NAN.
constexpr Extended kInf = std::numeric_limits<Extended>::infinity();
constexpr Extended kNaN = std::numeric_limits<Extended>::quiet_NaN();
// 2^-16400; every row that uses it expects the value to be shown as zero.
constexpr Extended kDenormal = 0x1p-16400L;

struct FloatRow {
    const char* name;
    Extended value;
    int decimals;
    const char* expected;
};

TEST_F(NumberText, FixedTextRoundsHalfUpAt18SignificantDigits)
{
    // The rows expect the value to be cut to eighteen significant digits before the half-up
    // rounding. So 1.005L, whose binary value lies just off 1.005, still has an exact 5 in the
    // third decimal and rounds to 1.01. Zero, negative zero, the tiny value and anything rounding
    // to zero lose their sign here.
    const FloatRow rows[] = {
        {"tie rounds away from zero", 0.125L, 2, "0.13"},
        {"2.5 to no decimals", 2.5L, 0, "3"},
        {"3.5 to no decimals", 3.5L, 0, "4"},
        {"negative tie rounds away from zero", -2.5L, 0, "-3"},
        {"1.005 is shown as typed, so it rounds up", 1.005L, 2, "1.01"},
        {"a third to 18 decimals", 1.0L / 3, 18, "0.333333333333333333"},
        {"small value vanishes at 8 decimals", 1.5E-12L, 8, "0.00000000"},
        {"small value at 18 decimals", 1.5E-12L, 18, "0.000000000001500000"},
        {"half at no decimals becomes one", 0.5L, 0, "1"},
        {"one twentieth at no decimals is zero", 0.05L, 0, "0"},
        {"carry adds an integer digit", 9.995L, 2, "10.00"},
        {"negative value rounding to zero loses its sign", -0.001L, 2, "0.00"},
        {"zeros after the 18th digit", 123456789.123456789L, 18, "123456789.123456789000000000"},
        {"18 integer digits stay fixed", 123456789012345678.0L, 2, "123456789012345678.00"},
        {"more than 18 decimals show 18", 0.5L, 255, "0.500000000000000000"},
        {"negative decimals count as none", 2.5L, -3, "3"},
        {"zero", 0.0L, 2, "0.00"},
        {"negative zero has no sign", -0.0L, 2, "0.00"},
        {"denormal counts as zero", -kDenormal, 2, "0.00"},
        {"below the tolerance but normal", 1E-400L, 18, "0.000000000000000000"},
        {"not a number", kNaN, 2, "NAN"},
        {"infinity", kInf, 2, "INF"},
        {"negative infinity", -kInf, 2, "-INF"},
    };
    for (const FloatRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(FloatToFixedText(row.value, row.decimals), row.expected);
    }
}

TEST_F(NumberText, FixedTextTakesExponentFormPast18IntegerDigits)
{
    // Among these rows, only 3 decimals gives a three-digit exponent such as E020. For
    // 1234567890123456789, eighteen significant digits end in ...789, which rounds half up to
    // ...79.
    const FloatRow rows[] = {
        {"rounding up to 1E18 makes 19 integer digits", 999999999999999999.5L, 2, "1E18"},
        {"19 integer digits", 1234567890123456789.0L, 0, "1.23456789012345679E18"},
        {"1E20 at 8 decimals", 1E20L, 8, "1E20"},
        {"1E20 at 3 decimals pads the exponent", 1E20L, 3, "1E020"},
        {"1.5E20 at 3 decimals", 1.5E20L, 3, "1.5E020"},
        {"1E20 at no decimals", 1E20L, 0, "1E20"},
        {"negative", -1.5E20L, 1, "-1.5E20"},
        {"far beyond double range", 1E4000L, 2, "1E4000"},
    };
    for (const FloatRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(FloatToFixedText(row.value, row.decimals), row.expected);
    }
}

TEST_F(NumberText, TrimmedFixedTextDropsFractionZeros)
{
    // Zeros are dropped only from the fraction, and the separator goes too once no fraction digit
    // is left. Integer zeros and exponent forms are left as they are.
    const FloatRow rows[] = {
        {"trailing zeros", 12.5L, 4, "12.5"},
        {"no fraction left drops the separator", 12.0L, 3, "12"},
        {"integer zeros stay without decimals", 100.0L, 0, "100"},
        {"integer zeros stay with decimals", 1200.0L, 2, "1200"},
        {"zero", 0.0L, 2, "0"},
        {"exponent form untouched", 1E20L, 8, "1E20"},
        {"exponent form with a fraction untouched", 1.5E20L, 3, "1.5E020"},
        {"rounded fraction", 0.125L, 2, "0.13"},
    };
    for (const FloatRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(FloatToFixedTextTrimmed(row.value, row.decimals), row.expected);
    }
}

// The padded text with the zeros that end its fraction, and then a bare separator, cut off.
std::string withoutFractionZeros(const std::string& padded, char separator)
{
    // Texts without a separator, such as INF, NAN or the empty blank-when-zero text, and any
    // exponent form are returned unchanged.
    const std::size_t point = padded.find(separator);
    if (point == std::string::npos || padded.find('E') != std::string::npos)
        return padded;
    std::size_t end = padded.size();
    // Stops just after the separator, so only fraction zeros are removed: "12.500" becomes "12.5".
    while (end > point + 1 && padded[end - 1] == '0')
        --end;
    // If only the separator is left, it is cut too: "12.000" becomes "12".
    return padded.substr(0, end == point + 1 ? point : end);
}

// The trimmed text is laid out without the zeros rather than cut from the padded one: the
// two agree for values of every size, each number of decimals (0 to 18, and beyond at
// both ends) and both switches.
TEST_F(NumberText, TrimmedFixedTextIsThePaddedTextWithoutFractionZeros)
{
    std::vector<Extended> values = {
        0.0L,    -0.0L, kDenormal, 0.5L, 0.05L, 9.999L, 0.0049L,
        -0.001L, 1E20L, 1.5E20L,   kInf, -kInf, kNaN,   std::numeric_limits<Extended>::max()};
    // A 64-bit linear congruential step that wraps modulo 2^64. It is deterministic, so a failure
    // reproduces on every run.
    std::uint64_t state = 0x853C49E6748FEA9B;  // a fixed sequence, the same on every run
    for (int binaryExponent = -100; binaryExponent <= 80; ++binaryExponent) {
        state = state * 6364136223846793005 + 1442695040888963407;
        // Shifting right by 0 to 39 bits varies the significand's width. The exponent offset
        // places magnitudes from far below one up to about 2^80, about 1.2 * 10^24, which is past
        // the eighteen-digit limit, so both fixed and exponent forms occur.
        const Extended value = std::ldexp(static_cast<Extended>(state >> (state % 40)), binaryExponent - 64);
        // A negative odd exponent gives the remainder -1, which is still nonzero, so odd exponents
        // get a minus sign on both sides of zero.
        values.push_back(binaryExponent % 2 == 0 ? value : -value);
    }
    for (const char separator : {'.', ','}) {
        // The thousands separator is whichever of '.' and ',' is not the decimal one.
        const SeparatorScope separators(separator == '.' ? ',' : '.', separator);
        for (const auto& [blankWhenZero, showPlusSign] : {std::pair{false, false}, {true, false}, {false, true}}) {
            const TextSwitchScope switches(blankWhenZero, showPlusSign);
            for (const Extended value : values) {
                // Decimal counts from -1 to 19 go one step past both 0 and 18, where the other
                // tests expect clamping.
                for (int decimals = -1; decimals <= 19; ++decimals) {
                    const std::string padded = FloatToFixedText(value, decimals);
                    SCOPED_TRACE(padded + " at " + std::to_string(decimals) + " decimals");
                    EXPECT_EQ(FloatToFixedTextTrimmed(value, decimals), withoutFractionZeros(padded, separator));
                }
            }
        }
    }
}

// lakh selects grouping with a first group of three and later groups of two, as in 12,34,567.
struct GroupedRow {
    const char* name;
    Extended value;
    int decimals;
    bool lakh;
    const char* expected;
};

TEST_F(NumberText, GroupedTextGroupsTheIntegerDigits)
{
    // Unlike FloatToFixedText, the grouped text keeps the minus sign of a negative value that
    // rounds to zero, while negative zero itself still shows none.
    const GroupedRow rows[] = {
        {"eight decimals", 1234567.891L, 8, false, "1,234,567.89100000"},
        {"no decimals rounds", 1234567.891L, 0, false, "1,234,568"},
        {"lakh", 1234567.891L, 2, true, "12,34,567.89"},
        {"carry makes a new group", 999.5L, 0, false, "1,000"},
        {"short integer", 12.5L, 1, false, "12.5"},
        {"negative tie", -2.5L, 0, false, "-3"},
        {"negative value rounding to zero keeps its sign", -0.001L, 2, false, "-0.00"},
        {"tiny negative result", -0.000000001L, 8, false, "-0.00000000"},
        {"negative zero has no sign", -0.0L, 2, false, "0.00"},
        {"exponent form is not grouped", 1E20L, 8, false, "1E20"},
        {"negative exponent form", -1.5E20L, 3, false, "-1.5E020"},
        {"not a number has no sign", kNaN, 2, false, "NAN"},
        {"negative infinity", -kInf, 2, false, "-INF"},
    };
    for (const GroupedRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(FloatToGroupedText(row.value, row.decimals, row.lakh), row.expected);
    }
}

TEST_F(NumberText, TrimmedGroupedText)
{
    const GroupedRow rows[] = {
        {"trailing zeros", 1234567.5L, 4, false, "1,234,567.5"},
        {"whole number", 1000.0L, 2, false, "1,000"},
        {"lakh", 1234567.0L, 3, true, "12,34,567"},
        {"no decimals keeps integer zeros", 1000.0L, 0, false, "1,000"},
        {"exponent form untouched", 1E20L, 8, false, "1E20"},
        {"exponent form with a fraction untouched", -1.5E20L, 3, false, "-1.5E020"},
        {"negative", -1234.25L, 4, false, "-1,234.25"},
    };
    for (const GroupedRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(FloatToGroupedTextTrimmed(row.value, row.decimals, row.lakh), row.expected);
    }
}

TEST_F(NumberText, ExponentTextHasDecimalsPlusOneDigits)
{
    // The rows expect decimals + 1 digits, but never fewer than two or more than eighteen. The
    // exponent always carries a sign, and rounding is half up, with any carry moving the exponent:
    // 9.96 at one decimal becomes 1.0E+1.
    const FloatRow rows[] = {
        {"below one", 0.125L, 2, "1.25E-1"},
        {"four decimals", 1234.5L, 4, "1.2345E+3"},
        {"no decimals still shows two digits", 1234.5L, 0, "1.2E+3"},
        {"one decimal", 1234.5L, 1, "1.2E+3"},
        {"tie rounds half up", 1.25L, 1, "1.3E+0"},
        {"carry moves the exponent", 9.96L, 1, "1.0E+1"},
        {"negative", -0.00012345L, 3, "-1.235E-4"},
        {"padded with zeros", 2.0L, 3, "2.000E+0"},
        {"zero", 0.0L, 2, "0.00E+0"},
        {"negative denormal is zero", -kDenormal, 1, "0.0E+0"},
        {"large exponent", 1E4000L, 2, "1.00E+4000"},
        {"at most 18 digits", 1.0L / 3, 255, "3.33333333333333333E-1"},
        {"not a number", kNaN, 2, "NAN"},
        {"negative infinity", -kInf, 2, "-INF"},
    };
    for (const FloatRow& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(FloatToExponentText(row.value, row.decimals), row.expected);
    }
}

TEST_F(NumberText, IntegerTexts)
{
    EXPECT_EQ(IntToText(0), "0");
    EXPECT_EQ(IntToText(-42), "-42");
    // The most negative values have no positive counterpart in their own type, so these rows show
    // that they are converted without negating them first.
    EXPECT_EQ(IntToText(std::numeric_limits<std::int32_t>::min()), "-2147483648");
    EXPECT_EQ(Int64ToText(std::numeric_limits<std::int64_t>::min()), "-9223372036854775808");
    EXPECT_EQ(Int64ToText(1234567), "1234567");
}

TEST_F(NumberText, GroupedInt64Text)
{
    constexpr auto kMin = std::numeric_limits<std::int64_t>::min();
    constexpr auto kMax = std::numeric_limits<std::int64_t>::max();
    struct Row {
        const char* name;
        std::int64_t value;
        bool lakh;
        const char* expected;
    };
    // Lakh grouping of the largest value, 9223372036854775807: the last three digits form one
    // group, and the rest are grouped in twos from the right.
    const Row rows[] = {
        {"most negative value", kMin, false, "-9,223,372,036,854,775,808"},
        {"largest value in lakh", kMax, true, "92,23,37,20,36,85,47,75,807"},
        {"standard", 1234, false, "1,234"},
        {"lakh", 1234567, true, "12,34,567"},
        {"three digits", -123, true, "-123"},
        {"zero", 0, false, "0"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(Int64ToGroupedText(row.value, row.lakh), row.expected);
    }
}

TEST_F(NumberText, GroupDigitsUsesTheCurrentSeparator)
{
    std::string digits = "1234567";
    // GroupDigits changes the string in place. The second call uses the blank set just before it,
    // which the fixture's scope puts back after the test.
    GroupDigits(digits, false);
    EXPECT_EQ(digits, "1,234,567");

    SetThousandSeparator(' ');
    digits = "1234567";
    GroupDigits(digits, true);
    EXPECT_EQ(digits, "12 34 567");
}

TEST_F(NumberText, InsertThousandSeparatorsRegroupsAnyText)
{
    struct Row {
        const char* name;
        const char* text;
        bool lakh;
        const char* expected;
    };
    // Existing separators and surrounding blanks are removed first. After that, only runs of
    // integer digits are grouped, and each letter restarts the count. Digits after an exponent
    // letter are left alone whatever their case or sign.
    const Row rows[] = {
        {"sign and fraction stay", "-1234567.891", false, "-1,234,567.891"},
        {"exponent stays", "1E20", false, "1E20"},
        {"digits before the exponent letter are grouped", "12345E5", false, "12,345E5"},
        {"a long exponent is not grouped", "1E4000", false, "1E4000"},
        {"nor a signed one", "-1234E-4000", false, "-1,234E-4000"},
        {"nor one written in lower case", "1234e1234", true, "1,234e1234"},
        {"nor one after decimals", "1.5E1234", false, "1.5E1234"},
        {"old separators removed first", "1,2,3,4", false, "1,234"},
        {"trimmed", "  1234 \t", false, "1,234"},
        {"fraction digits not grouped", "1234.5678", false, "1,234.5678"},
        {"letters reset the count", "ab1234cd5678", false, "ab1,234cd5,678"},
        {"lakh", "1234567.891", true, "12,34,567.891"},
        {"only separators", " ,,, ", false, ""},
        {"empty", "", false, ""},
        {"lone decimal separator", ".", false, "."},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(InsertThousandSeparators(row.text, row.lakh), row.expected);
    }
}

TEST_F(NumberText, BlankWhenZeroEmptiesZeroValues)
{
    // The switch stays on for the rest of this test only, since the fixture's scope restores it.
    SetTextBlankWhenZero(true);
    EXPECT_EQ(FloatToFixedText(0.0L, 2), "");
    // 1E-400 lies inside the zero tolerance that floatSign uses, so it counts as zero and blanks.
    // 0.001 lies outside it, so it is shown even though it rounds to zero.
    EXPECT_EQ(FloatToFixedText(1E-400L, 2), "") << "below the zero tolerance";
    EXPECT_EQ(FloatToFixedTextTrimmed(-0.0L, 2), "");
    EXPECT_EQ(FloatToGroupedText(0.0L, 2, false), "");
    EXPECT_EQ(FloatToGroupedTextTrimmed(0.0L, 2, false), "");
    EXPECT_EQ(FloatToExponentText(0.0L, 2), "");
    EXPECT_EQ(IntToText(0), "");
    EXPECT_EQ(Int64ToGroupedText(0, false), "");
    EXPECT_EQ(FloatToFixedText(0.001L, 2), "0.00") << "rounds to zero but is not zero";
    EXPECT_EQ(IntToText(7), "7");
}

TEST_F(NumberText, ShowPlusSignMarksValuesAboveZero)
{
    SetTextShowPlusSign(true);
    EXPECT_EQ(FloatToFixedText(1.5L, 1), "+1.5");
    // The plus sign depends on the value being above zero, not on the rounded text, so +0.00
    // appears while an exact zero gets no sign.
    EXPECT_EQ(FloatToFixedText(0.001L, 2), "+0.00");
    EXPECT_EQ(FloatToFixedText(0.0L, 1), "0.0");
    EXPECT_EQ(FloatToFixedText(-1.0L, 0), "-1");
    EXPECT_EQ(FloatToFixedTextTrimmed(12.5L, 3), "+12.5");
    EXPECT_EQ(FloatToGroupedText(1234.0L, 0, false), "+1,234");
    EXPECT_EQ(FloatToGroupedTextTrimmed(1234.5L, 2, false), "+1,234.5");
    EXPECT_EQ(FloatToExponentText(2.0L, 1), "2.0E+0") << "exponent text never shows a plus";
    EXPECT_EQ(IntToText(5), "+5");
    EXPECT_EQ(Int64ToGroupedText(1234567, false), "+1,234,567");
    EXPECT_EQ(Int64ToGroupedText(-5, false), "-5");
}

TEST_F(NumberText, SwappedSeparatorsAreUsedEverywhere)
{
    // Sets the separators the other way round from the fixture, to show that each function reads
    // the current separators rather than fixed ones.
    SetThousandSeparator('.');
    SetDecimalSeparator(',');
    EXPECT_EQ(FloatToFixedText(1234.5L, 2), "1234,50");
    EXPECT_EQ(FloatToFixedTextTrimmed(12.5L, 3), "12,5");
    EXPECT_EQ(FloatToGroupedText(1234567.891L, 2, false), "1.234.567,89");
    EXPECT_EQ(FloatToGroupedText(1.5E20L, 3, false), "1,5E020");
    EXPECT_EQ(FloatToExponentText(0.125L, 2), "1,25E-1");
    EXPECT_EQ(InsertThousandSeparators("1234567,891", false), "1.234.567,891");
    EXPECT_EQ(Int64ToGroupedText(1234567, false), "1.234.567");
}

TEST_F(NumberText, BlankThousandsSeparator)
{
    SetThousandSeparator(' ');
    SetDecimalSeparator(',');
    EXPECT_EQ(FloatToGroupedText(1234567.5L, 1, false), "1 234 567,5");
    EXPECT_EQ(InsertThousandSeparators("1234567", false), "1 234 567");
}

TEST_F(NumberText, SeparatorScopeRestoresAlsoOnException)
{
    try {
        // The scope is destroyed while the exception unwinds, which must bring back the fixture's
        // ',' and '.'.
        const SeparatorScope scope('.', ',');
        EXPECT_EQ(ThousandSeparator(), '.');
        EXPECT_EQ(DecimalSeparator(), ',');
        throw std::runtime_error("operation failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_EQ(ThousandSeparator(), ',');
    EXPECT_EQ(DecimalSeparator(), '.');

    {
        // Built without arguments, the scope only saves the current separators, so the two changes
        // inside the block are undone when it closes.
        const SeparatorScope saved;
        SetThousandSeparator('\'');
        SetDecimalSeparator(',');
    }
    EXPECT_EQ(ThousandSeparator(), ',');
    EXPECT_EQ(DecimalSeparator(), '.');
}

TEST_F(NumberText, TextSwitchScopeRestoresAlsoOnException)
{
    // Set before the scope, so the final checks show that the scope restores this value and not
    // the fixture's default.
    SetTextShowPlusSign(true);
    try {
        const TextSwitchScope scope(true, false);
        EXPECT_TRUE(TextBlankWhenZero());
        EXPECT_FALSE(TextShowPlusSign());
        throw std::runtime_error("operation failed");
    } catch (const std::runtime_error&) {
    }
    EXPECT_FALSE(TextBlankWhenZero());
    EXPECT_TRUE(TextShowPlusSign());
}

// Separators come from the locale or a field's properties, so even odd ones must only
// ever shorten the text from its end.
TEST_F(NumberText, TrimmingWithOddSeparatorsOnlyCutsTheEnd)
{
    // '0', 'E' and '1' also occur inside numbers or exponent forms, and '\0' is a character that
    // could end a C string. The check is only that the trimmed text is a prefix of the padded one.
    for (const char separator : {'0', 'E', '1', '\0'}) {
        SetDecimalSeparator(separator);
        for (const Extended value : {100.0L, 0.5L, 1E20L, 1.5E20L, 0.0L}) {
            const std::string full = FloatToFixedText(value, 3);
            const std::string trimmed = FloatToFixedTextTrimmed(value, 3);
            SCOPED_TRACE(full);
            EXPECT_TRUE(full.starts_with(trimmed));
        }
    }
    // The separator's own digit ends the text, where only the padded text's zeros followed it.
    SetDecimalSeparator('1');
    // With '1' as the separator, 100.0 at three decimals pads to "1001000" and trims to "100".
    // 1000.0 pads to "10001000" and trims to "1000".
    EXPECT_EQ(FloatToFixedTextTrimmed(100.0L, 3), "100");
    EXPECT_EQ(FloatToFixedTextTrimmed(1000.0L, 3), "1000");
}

TEST(FloatSign, ByZeroTolerance)
{
    struct Row {
        const char* name;
        Extended value;
        int expected;
    };
    // The tolerance is the extended value nearest 5E-324, 0x8.18995ce7aa0e1b2p-1077.
    const Row rows[] = {
        {"at minus the tolerance", -5E-324L, -1},
        {"next value inside the tolerance below zero", -0x8.18995ce7aa0e1b1p-1077L, 0},
        {"far below the tolerance", 1E-400L, 0},
        {"negative zero", -0.0L, 0},
        {"next value inside the tolerance above zero", 0x8.18995ce7aa0e1b1p-1077L, 0},
        {"at the tolerance", 5E-324L, 1},
        {"ordinary negative", -3.0L, -1},
        {"ordinary positive", 3.0L, 1},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        EXPECT_EQ(floatSign(row.value), row.expected);
    }
}

}  // namespace
}  // namespace pelbrook
