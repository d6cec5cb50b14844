// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "conversion/FeetInches.h"

#include "numtext/QelkitConvert.h"

#include <gtest/gtest.h>

namespace pelbrook {
namespace {

class FeetInchesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetDecimalSeparator('.');
        SetThousandSeparator(',');
    }
};

std::string Shown(Extended inches, int denominator)
{
    const auto length = ToFeetInches(inches, denominator);
    return length ? FeetInchesText(*length) : "none";
}

TEST_F(FeetInchesTest, TextsAtEachDenominator)
{
    const struct {
        const char* name;
        Extended inches;
        int denominator;
        const char* text;
    } cases[] = {
        {"1.2 m at sixteenths", 1.2L / 0.0254L, 16, "3′ 11 ¼″ (+0.0059″)"},
        {"1.2 m at thirty-seconds", 1.2L / 0.0254L, 32, "3′ 11 ¼″ (+0.0059″)"},
        {"1.2 m at sixty-fourths", 1.2L / 0.0254L, 64, "3′ 11 ¼″ (+0.0059″)"},
        {"exact quarter, no error", 47.25L, 16, "3′ 11 ¼″"},
        {"lowest terms: 8/16 is a half", 6.5L, 16, "6 ½″"},
        {"sixteenths without a glyph", 5.0L / 16, 16, "0 ⁵⁄₁₆″"},
        {"sixty-fourths", 12 + 33.0L / 64, 64, "1′ 0 ³³⁄₆₄″"},
        {"rounds down to a whole foot", 12.01L, 16, "1′ 0″ (−0.01″)"},
        {"rounds up into the next foot", 11.99L, 16, "1′ 0″ (+0.01″)"},
        {"negative", -(30 + 3.0L / 8), 16, "−2′ 6 ⅜″"},
        {"too small for a sixteenth is zero", 0.01L, 16, "0″ (−0.01″)"},
        {"not finite", 1E300L * 1E300L, 16, "none"},
        {"beyond 10^15 feet", 1.3E16L, 16, "none"},
        {"no other denominator", 1, 8, "none"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Shown(c.inches, c.denominator), c.text) << c.name;
}

TEST_F(FeetInchesTest, ErrorIsTheShownLessTheTrueLength)
{
    const auto length = ToFeetInches(1.2L / 0.0254L, 16);
    ASSERT_TRUE(length);
    EXPECT_EQ(length->error, 47.25L - 1.2L / 0.0254L);
    const auto finer = ToFeetInches(1.2L / 0.0254L, 64);
    EXPECT_EQ(finer->numerator, 1);
    EXPECT_EQ(finer->denominator, 4);
}

TEST_F(FeetInchesTest, ErrorTakesTheDecimalSeparator)
{
    SetDecimalSeparator(',');
    EXPECT_EQ(Shown(1.2L / 0.0254L, 16), "3′ 11 ¼″ (+0,0059″)");
}

TEST_F(FeetInchesTest, ReadsTheUsualForms)
{
    const struct {
        const char* text;
        Extended inches;
    } cases[] = {
        {"3'11-1/4\"", 47.25L}, {"3 ft 11 1/4 in", 47.25L}, {"5' 6.5\"", 66.5L},
        {"3′ 11 ¼″", 47.25L}, {"0 ⁵⁄₁₆″", 5.0L / 16}, {"11 ⁵⁄₁₆″", 11 + 5.0L / 16},
        {"-2'", -24}, {"−2′ 6 ⅜″", -(30 + 3.0L / 8)}, {"6''", 6}, {"1/2\"", 0.5L},
        {"2 feet 3 inches", 27}, {"1 foot", 12}, {"4 inch", 4}, {"5' 6", 66}, {"3 FT 2 IN", 38},
    };
    for (const auto& c : cases) {
        const auto inches = ReadFeetInches(c.text);
        ASSERT_TRUE(inches) << c.text;
        EXPECT_EQ(*inches, c.inches) << c.text;
    }
}

TEST_F(FeetInchesTest, RefusesOtherText)
{
    for (const char* text : {"", "3", "4+1/12", "3 ft 2 ft", "ft", "3 feets", "3'x", "1/0\"", "2 in 3", "' 3"})
        EXPECT_FALSE(ReadFeetInches(text)) << text;
}

// What the line shows reads back to the length shown.
TEST_F(FeetInchesTest, ShownTextReadsBack)
{
    for (Extended inches : {47.25L, 6.5L, 12 + 33.0L / 64, -(30 + 3.0L / 8), 5.0L / 16, 1000000.75L}) {
        const std::string text = Shown(inches, 64);
        EXPECT_EQ(ReadFeetInches(text), inches) << text;
    }
}

}  // namespace
}  // namespace pelbrook
