// Pelbrook unit conversion utility. Licensed under the MIT licence.
// Numbers are read as meant or refused with the reason, by the parser and by the expression
// evaluator alike, under the separators of the common locales.
#include "calculator/QelkitExpression.h"
#include "numtext/QelkitConvert.h"
#include "numtext/ShortestText.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace pelbrook {
namespace {

// The separators the program takes from each locale: a group separator that is no ASCII
// character (French U+202F, Swiss U+2019) becomes a blank.
struct Convention {
    const char* name;
    char thousands;
    char decimal;
    bool lakh;
};

const Convention kConventions[] = {
    {"C", ',', '.', false},     {"en_US", ',', '.', false}, {"de_DE", '.', ',', false},
    {"fr_FR", ' ', ',', false}, {"de_CH", ' ', '.', false}, {"en_IN", ',', '.', true},
};

const char* const kNoBreakSpace = "\u00a0";
const char* const kNarrowNoBreakSpace = "\u202f";

std::string replacedAll(std::string text, std::string_view from, std::string_view to)
{
    for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
        text.replace(at, from.size(), to);
    return text;
}

// The text as it may come back from elsewhere: a blank group separator as the no-break
// spaces other programs write (glibc's French one is U+202F).
std::vector<std::string> spellings(const std::string& text, char thousands)
{
    if (thousands != ' ')
        return {text};
    return {text, replacedAll(text, " ", kNarrowNoBreakSpace), replacedAll(text, " ", kNoBreakSpace)};
}

// Values across the whole range a converter shows, with both signs, from a fixed seed.
std::vector<Extended> seededValues()
{
    std::mt19937_64 random(19);
    std::vector<Extended> values{0, 1, -1, 0.5L, 999.5L, 1234567.891L, 1E18L, 1E20L, -2.5E-7L};
    for (int i = 0; i < 120; ++i) {
        const Extended significand = 1 + static_cast<Extended>(random() >> 11) * 0x1p-53L * 9;
        const int power = static_cast<int>(random() % 48) - 24;
        const Extended value = significand * std::pow(10.0L, power);
        values.push_back(random() % 2 ? -value : value);
    }
    return values;
}

// The value of the plain fixed text, read by the C library rather than by the code under test.
Extended referenceValue(Extended value, int decimals)
{
    const SeparatorScope plain(',', '.', false);
    return std::strtold(FloatToFixedText(value, decimals).c_str(), nullptr);
}

// Every text the program writes reads back as the value it shows, through the parser and
// through the expression evaluator of the From field.
TEST(NumberReading, WrittenTextsReadBackUnderEachLocale)
{
    const std::vector<Extended> values = seededValues();
    for (const Convention& convention : kConventions) {
        SCOPED_TRACE(convention.name);
        const SeparatorScope separators(convention.thousands, convention.decimal, convention.lakh);
        for (const Extended value : values) {
            for (int decimals = 0; decimals <= 18; ++decimals) {
                const Extended expected = referenceValue(value, decimals);
                const bool lakh = convention.lakh;
                for (const std::string& written :
                     {FloatToFixedText(value, decimals), FloatToFixedTextTrimmed(value, decimals),
                      FloatToGroupedText(value, decimals, lakh), FloatToGroupedTextTrimmed(value, decimals, lakh)}) {
                    for (const std::string& text : spellings(written, convention.thousands)) {
                        Extended read = -1;
                        ASSERT_TRUE(ParseFloatText(text, read)) << text;
                        ASSERT_EQ(read, expected) << text;
                        const ExpressionOutcome outcome = evaluateExpressionOutcome(text, TQelAngleMode::eamRadians);
                        ASSERT_TRUE(outcome.succeeded()) << text << ": " << DescribeFailure(outcome);
                        ASSERT_EQ(outcome.value, expected) << text;
                    }
                }
            }
        }
    }
}

// The shortest text of a value, grouped or not, gives back the very same value.
TEST(NumberReading, ExactTextsReadBackToTheSameValue)
{
    for (const Convention& convention : kConventions) {
        SCOPED_TRACE(convention.name);
        const SeparatorScope separators(convention.thousands, convention.decimal, convention.lakh);
        for (const Extended value : seededValues()) {
            std::string exact = shortestText(value);
            std::replace(exact.begin(), exact.end(), '.', convention.decimal);
            for (const std::string& text : {exact, InsertThousandSeparators(exact, convention.lakh)}) {
                Extended read = 0;
                ASSERT_TRUE(ParseFloatText(text, read)) << text;
                ASSERT_EQ(std::memcmp(&read, &value, 10), 0) << text;
                ASSERT_EQ(evaluateExpressionOutcome(text, TQelAngleMode::eamRadians).value, value) << text;
            }
        }
    }
}

// Texts a person may type or paste, read as meant.
TEST(NumberReading, AcceptedTexts)
{
    struct Row {
        const char* name;
        Convention convention;
        const char* text;
        Extended value;
    };
    const Convention english{"en", ',', '.', false};
    const Convention german{"de", '.', ',', false};
    const Convention french{"fr", ' ', ',', false};
    const Convention indian{"en_IN", ',', '.', true};
    const Row rows[] = {
        {"groups of three", english, "1,234,567.5", 1234567.5L},
        {"German groups", german, "1.234.567,5", 1234567.5L},
        {"French narrow no-break space", french, "1\u202f234,5", 1234.5L},
        {"French no-break space", french, "1\u00a0234,5", 1234.5L},
        {"French thin space", french, "1\u2009234,5", 1234.5L},
        {"French blank", french, "12 345 678", 12345678},
        {"lakh groups", indian, "12,34,567", 1234567},
        {"lakh under a thousand", indian, "999", 999},
        {"threes where lakh groups are on", indian, "1,234,567", 1234567},
        {"minus sign U+2212", english, "\u22125", -5},
        {"minus sign before a grouped number", german, "\u22121.234,5", -1234.5L},
        {"trailing decimal separator", english, "12.", 12},
        {"leading decimal separator", german, ",5", 0.5L},
        {"exponent", english, "1.5e-3", 0.0015L},
        {"denormal is no underflow", english, "1e-4940", 1E-4940L},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        const SeparatorScope separators(row.convention.thousands, row.convention.decimal, row.convention.lakh);
        Extended read = 0;
        EXPECT_TRUE(ParseFloatText(row.text, read));
        EXPECT_EQ(read, row.value);
        const ExpressionOutcome outcome = evaluateExpressionOutcome(row.text, TQelAngleMode::eamRadians);
        EXPECT_TRUE(outcome.succeeded()) << DescribeFailure(outcome);
        EXPECT_EQ(outcome.value, row.value);
    }
}

// Texts that could be misread are refused, by the parser and by the evaluator, which says why
// in the words the window's hint and the command line show.
TEST(NumberReading, RefusedTextsSayWhy)
{
    struct Row {
        Convention convention;
        const char* text;
        const char* message;
    };
    const Convention english{"en", ',', '.', false};
    const Convention german{"de", '.', ',', false};
    const Convention french{"fr", ' ', ',', false};
    const Convention indian{"en_IN", ',', '.', true};
    const Row rows[] = {
        {english, "1,5", "misplaced thousands separator in '1,5' (the decimal separator is '.')"},
        {english, "1,23", "misplaced thousands separator in '1,23' (the decimal separator is '.')"},
        {english, ",5", "misplaced thousands separator in ',5' (the decimal separator is '.')"},
        {english, "1,234,5", "misplaced thousands separator in '1,234,5' (the decimal separator is '.')"},
        {english, "1,2345", "misplaced thousands separator in '1,2345' (the decimal separator is '.')"},
        {english, "1234,567", "misplaced thousands separator in '1234,567' (the decimal separator is '.')"},
        {english, "1,", "misplaced thousands separator in '1,' (the decimal separator is '.')"},
        {english, "1.234,5", "misplaced thousands separator in '1.234,5' (the decimal separator is '.')"},
        {english, "2*1,5", "misplaced thousands separator in '1,5' (the decimal separator is '.')"},
        {english, "12,34,567", "misplaced thousands separator in '12,34,567' (the decimal separator is '.')"},
        {indian, "1,23,4567", "misplaced thousands separator in '1,23,4567' (the decimal separator is '.')"},
        {german, "1.5", "misplaced thousands separator in '1.5' (the decimal separator is ',')"},
        {german, "1.2.3", "misplaced thousands separator in '1.2.3' (the decimal separator is ',')"},
        {german, "1,234.5", "misplaced thousands separator in '1,234.5' (the decimal separator is ',')"},
        {german, "0.25*4", "misplaced thousands separator in '0.25' (the decimal separator is ',')"},
        {french, "2 3", "misplaced thousands separator in '2 3' (the decimal separator is ',')"},
        {french, "1.5", "unknown separator in '1.5' (the decimal separator is ',')"},
        {english, "1.2.3", "misplaced decimal separator in '1.2.3'"},
        {english, "1e3.5", "misplaced decimal separator in '1e3.5'"},
        {english, "2 3", "blank between digits in '2 3'"},
        {english, "12 34", "blank between digits in '12 34'"},
        {english, "12\n34", "blank between digits in '12\n34'"},
        {english, "1e3 5", "blank between digits in '1e3 5'"},
        {english, "1\u202f234", "blank between digits in '1\u202f234'"},
        {english, "sin3 5", "blank between digits in 'sin3 5'"},
        {english, "5e", "incomplete exponent in '5e'"},
        {english, "5e+", "incomplete exponent in '5e+'"},
        {english, "5 e", "incomplete exponent in '5 e'"},
        {english, "1e5000", "Floating point overflow"},
        {english, "1e-5000", "Floating point underflow"},
        {english, "0x10", "unknown word '0x10'"},
        {english, "1_000", "unknown word '1_000'"},
        {english, "2*Sin30", "unknown word 'Sin30'"},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(row.text);
        const SeparatorScope separators(row.convention.thousands, row.convention.decimal, row.convention.lakh);
        const ExpressionOutcome outcome = evaluateExpressionOutcome(row.text, TQelAngleMode::eamRadians);
        EXPECT_FALSE(outcome.succeeded());
        EXPECT_EQ(outcome.value, 0);
        EXPECT_EQ(DescribeFailure(outcome), row.message);
        Extended read = -1;
        EXPECT_FALSE(ParseFloatText(row.text, read));
        EXPECT_EQ(read, 0);
    }
}

}  // namespace
}  // namespace pelbrook
