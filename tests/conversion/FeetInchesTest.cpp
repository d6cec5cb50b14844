// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "conversion/FeetInches.h"

#include "numtext/QelkitConvert.h"

#include "conversion/QelkitUnits.h"

#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <string>

namespace pelbrook {
namespace {

// Every string these tests expect depends on the process-wide decimal and thousands separators.
// SetUp resets them to '.' and ',' before each test, so the ',' set by
// ErrorTakesTheDecimalSeparator cannot leak into later tests.
class FeetInchesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        SetDecimalSeparator('.');
        SetThousandSeparator(',');
    }
};

// Renders a length given in inches at one denominator. It returns "none" when ToFeetInches gives
// no value, so refused inputs can sit in the same table as rendered ones.
std::string Shown(Extended inches, int denominator)
{
    const auto length = ToFeetInches(inches, 1, denominator);
    return length ? FeetInchesText(*length) : "none";
}

TEST_F(FeetInchesTest, TextsAtEachDenominator)
{
    // The bracket holds the shown length less the true one. For example, 1.2 m is 47.2440944…
    // inches, and the nearest sixteenth is 47.25, so the bracket reads +0.0059. At 32nds and 64ths
    // the same mark is 8/32 and 16/64, which are reduced back to ¼. A value of 1/128 inch is
    // exactly half a 64th, so it rounds away from zero to one 64th. A denominator of 8, a
    // non-finite value and more than 10^15 feet all give "none".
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
        {"on a mark, no error", 11.96875L, 32, "11 ³¹⁄₃₂″"},
        {"an exact tie rounds away from zero", 1.0L / 128, 64, "0 ¹⁄₆₄″ (+0.0078″)"},
        {"a negative tie rounds away from zero", -1.0L / 128, 64, "−0 ¹⁄₆₄″ (−0.0078″)"},
        {"a tiny error in E form, never -0", 11.96875L + 0x1p-60L, 32, "11 ³¹⁄₃₂″ (−8.7E-19″)"},
        {"fixed at 18 decimals", 0.5L + 0x1p-56L, 16, "0 ½″ (−0.000000000000000014″)"},
        {"E form beyond 18 decimals", 0.5L + 0x1p-59L, 16, "0 ½″ (−1.7E-18″)"},
        {"a subnormal length", 0x1p-16440L, 16, "0″ (−1.2E-4949″)"},
    };
    // EXPECT rather than ASSERT, so every failing row is reported together with its name.
    for (const auto& c : cases)
        EXPECT_EQ(Shown(c.inches, c.denominator), c.text) << c.name;
}

TEST_F(FeetInchesTest, ErrorIsTheShownLessTheTrueLength)
{
    // At sixteenths the error is 47.25 − 47.2440944… ≈ +0.0059. It is held as the digits "59" with
    // exponent -3, and a positive sign.
    const auto length = ToFeetInches(1.2L / 0.0254L, 1, 16);
    ASSERT_TRUE(length);
    EXPECT_FALSE(length->error.negative);
    EXPECT_EQ(length->error.digits, "59");
    EXPECT_EQ(length->error.exponent, -3);
    // At 64ths the nearest mark is 0.2440944 × 64 ≈ 15.6, which rounds to 16/64. That fraction is
    // stored reduced, as 1/4.
    const auto finer = ToFeetInches(1.2L / 0.0254L, 1, 64);
    EXPECT_EQ(finer->numerator, 1);
    EXPECT_EQ(finer->denominator, 4);
}

// Feet and yards are scaled exactly: the value just below 1/128 foot is just below 1.5
// sixteenths of an inch, where 12 times it in extended would round up onto the tie.
TEST_F(FeetInchesTest, FeetAndYardsScaleExactly)
{
    // from is an integer unit code of the distance category; value is measured in that unit.
    const struct {
        const char* name;
        int from;
        Extended value;
        const char* text;
    } cases[] = {
        {"a foot is 12 inches", static_cast<int>(TQelDistType::edtFeet), 1, "1′ 0″"},
        {"a yard is 36 inches", static_cast<int>(TQelDistType::edtYards), 1.5L, "4′ 6″"},
        {"3/32 inch in feet is a tie at sixteenths", static_cast<int>(TQelDistType::edtFeet), 3.0L / 32 / 12,
         "0 ⅛″ (+0.031″)"},
        {"just below that tie rounds down", static_cast<int>(TQelDistType::edtFeet),
         std::nextafter(3.0L / 32 / 12, 0.0L), "0 ¹⁄₁₆″ (−0.031″)"},
        {"metres go through their conversion", static_cast<int>(TQelDistType::edtMetres), 1.2L, "3′ 11 ¼″ (+0.0059″)"},
    };
    // Here 3/32/12 feet is 3/32 inch, which is 1.5 sixteenths. That exact tie rounds up to 2/16 =
    // ⅛ with an error of +1/32, and the next value down rounds to 1/16 instead.
    for (const auto& c : cases) {
        const auto length = LengthInFeetInches(kDistanceCategory, c.from, c.value, 16);
        ASSERT_TRUE(length) << c.name;
        EXPECT_EQ(FeetInchesText(*length), c.text) << c.name;
    }
}

// The nearest mark by exact integer arithmetic: value = m × 2^e, so the length in marks is
// m × scale × denominator / 2^-e, rounded half away from zero by its remainder.
__extension__ typedef unsigned __int128 Wide;  // holds 64 bits times 36 × 64

std::int64_t NearestMark(Extended value, int scale, int denominator)
{
    int exponent = 0;
    const Extended fraction = std::frexp(std::fabs(value), &exponent);
    const auto significand = static_cast<Wide>(std::ldexp(fraction, 64));
    const Wide marks = significand * static_cast<unsigned>(scale * denominator);
    const int shift = 64 - exponent;
    const Wide whole = marks >> shift;
    const Wide rest = marks & ((static_cast<Wide>(1) << shift) - 1);
    return static_cast<std::int64_t>(whole + (rest >= (static_cast<Wide>(1) << (shift - 1)) ? 1 : 0));
}

// 5000 lengths of every kind, a fifth of them exact ties, against exact rational rounding.
TEST_F(FeetInchesTest, AgreesWithExactRationalRounding)
{
    // The fixed seed makes the 5000 lengths the same on every run.
    std::mt19937_64 random(20);
    const int units[] = {static_cast<int>(TQelDistType::edtInches), static_cast<int>(TQelDistType::edtFeet),
                         static_cast<int>(TQelDistType::edtYards)};
    const int scales[] = {1, 12, 36};
    for (int i = 0; i < 5000; ++i) {
        // Because which is 0 exactly when i % 3 is 0, inches are always tried at 16ths. Feet and
        // yards use 64ths for odd i and 32nds for even i; for example, i = 1 is feet at 64ths and
        // i = 2 is yards at 32nds.
        const int which = i % 3;
        const int denominator = 16 << (i % 3 == 0 ? 0 : i % 2 + 1);
        // The 63-bit integer from random() >> 1 is scaled by 2^(k − 67), where k is 0 to 23. That
        // keeps magnitudes below 2^(k − 4), at most 2^19 of the unit.
        Extended value = std::ldexp(static_cast<Extended>(random() >> 1), -63 + static_cast<int>(random() % 24) - 4);
        // An odd count over twice the marks per unit lands halfway between marks. For example,
        // 3/(2·16·12) feet is 3/32 inch, which is 1.5 sixteenths.
        if (i % 5 == 0)  // a tie: an odd number of half marks
            value = static_cast<Extended>(2 * (random() % 100000) + 1) / (2 * denominator * scales[which]);
        if (i % 2 == 1)
            value = -value;
        const auto length = LengthInFeetInches(kDistanceCategory, units[which], value, denominator);
        ASSERT_TRUE(length);
        const std::int64_t marks = NearestMark(value, scales[which], denominator);
        // Rebuilds the mark count from the parts. The reduced fraction is scaled back up, so ¼ at
        // 64ths counts as 16 marks.
        const std::int64_t shown = (length->feet * 12 + length->inches) * denominator
            + length->numerator * (denominator / length->denominator);
        SCOPED_TRACE(std::to_string(static_cast<double>(value)) + " in unit " + std::to_string(units[which]));
        EXPECT_EQ(shown, marks);
        // A negative length that rounds to zero marks must not be flagged negative, so no "−0″"
        // appears. A nonzero result such as −0 ¹⁄₆₄″ is still flagged.
        EXPECT_EQ(length->negative, value < 0 && marks != 0);
        const std::string text = FeetInchesText(*length);
        EXPECT_EQ(text.find("0″)"), std::string::npos) << text << ": no error of 0 is shown";
    }
}

TEST_F(FeetInchesTest, ErrorTakesTheDecimalSeparator)
{
    // The error bracket follows the decimal separator. SetUp restores '.' before the next test.
    SetDecimalSeparator(',');
    EXPECT_EQ(Shown(1.2L / 0.0254L, 16), "3′ 11 ¼″ (+0,0059″)");
}

// EXPECT_EQ can compare these exactly because every expected value is a sum of binary fractions.
// Accepted forms include ASCII and typographic marks, "''" for inches, words in any case, a hyphen
// before a fraction, glyph and super/subscript fractions, and a bare number after a feet part.
TEST_F(FeetInchesTest, ReadsTheUsualForms)
{
    const struct {
        const char* text;
        Extended inches;
    } cases[] = {
        {"3'11-1/4\"", 47.25L},
        {"3 ft 11 1/4 in", 47.25L},
        {"5' 6.5\"", 66.5L},
        {"3′ 11 ¼″", 47.25L},
        {"0 ⁵⁄₁₆″", 5.0L / 16},
        {"11 ⁵⁄₁₆″", 11 + 5.0L / 16},
        {"-2'", -24},
        {"−2′ 6 ⅜″", -(30 + 3.0L / 8)},
        {"6''", 6},
        {"1/2\"", 0.5L},
        {"2 feet 3 inches", 27},
        {"1 foot", 12},
        {"4 inch", 4},
        {"5' 6", 66},
        {"3 FT 2 IN", 38},
        {"3 FT", 36},
        {"7 In", 7},
    };
    for (const auto& c : cases) {
        const auto inches = ReadFeetInches(c.text);
        ASSERT_TRUE(inches) << c.text;
        EXPECT_EQ(*inches, c.inches) << c.text;
    }
}

TEST_F(FeetInchesTest, RefusesOtherText)
{
    // The refused texts include: a number with no unit, arithmetic, a repeated unit, a unit with
    // no number, a misspelt unit, trailing text, a zero denominator, a number after the inches,
    // and a mark before its number.
    for (const char* text :
         {"", "3", "4+1/12", "3 ft 2 ft", "ft", "3 feets", "3'x", "1/0\"", "2 in 3", "' 3", "3.5", "-12.25"})
        EXPECT_FALSE(ReadFeetInches(text)) << text;
}

// What the line shows reads back to the length shown.
TEST_F(FeetInchesTest, ShownTextReadsBack)
{
    // Each value lies exactly on a 64th, so the text has no error bracket and must read back
    // unchanged. For example, 1000000.75 inches shows as 83333′ 4 ¾″, because 83333 × 12 = 999996.
    for (Extended inches : {47.25L, 6.5L, 12 + 33.0L / 64, -(30 + 3.0L / 8), 5.0L / 16, 1000000.75L}) {
        const std::string text = Shown(inches, 64);
        EXPECT_EQ(ReadFeetInches(text), inches) << text;
    }
}

}  // namespace
}  // namespace pelbrook
