// Pelbrook unit conversion utility. Licensed under the MIT licence.
// roundedDigits computes common magnitudes with 128-bit integers; every value here must give
// exactly the digits std::to_chars gives (toCharsDigits).
#include "numtext/DecimalDigits.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <limits>
#include <random>
#include <string>

namespace pelbrook {
namespace {

// Counts the values on which the two paths disagree and keeps the first few for the log.
class DigitsComparison {
public:
    // Takes the digits and exponent from roundedDigits and from toCharsDigits and compares the two
    // DecimalDigits whole. Only a mismatch changes any state, so one comparison object can collect
    // the result of thousands of values.
    void check(Extended value)
    {
        const DecimalDigits computed = roundedDigits(value);
        const DecimalDigits reference = toCharsDigits(value);
        if (computed == reference)
            return;
        // The count is incremented before the test, so it reads 1 at the first mismatch. Messages
        // stop after the tenth while the count keeps growing, which keeps a failure message
        // readable when a whole range breaks.
        if (++m_disagreements <= 10)
            m_firstFew += describe(value) + ": " + computed.digits + " E" + std::to_string(computed.exponent)
                + " instead of " + reference.digits + " E" + std::to_string(reference.exponent) + "\n";
    }

    // A value and its neighbours a few units in the last place up and down.
    void checkAround(Extended value)
    {
        // Checks seven values in all: the value itself and its three nearest representable
        // neighbours on each side. below steps toward zero, so for the positive inputs used here
        // it walks downwards.
        Extended below = value;
        Extended above = value;
        check(value);
        for (int step = 0; step < 3; ++step) {
            // Each step moves one representable value from the previous one, not from the original
            // value, so the neighbours are one, two and three units in the last place away.
            below = std::nextafter(below, 0.0L);
            above = std::nextafter(above, kInfinity);
            check(below);
            check(above);
        }
    }

    int disagreements() const { return m_disagreements; }
    const std::string& firstFew() const { return m_firstFew; }

private:
    // Used only as the upward target for nextafter; any value above the input would do, and
    // infinity works for every finite input.
    static constexpr Extended kInfinity = std::numeric_limits<Extended>::infinity();

    // Hexadecimal form writes every significand bit, so the logged value is the exact value
    // tested, not a rounded decimal that might parse to a neighbour.
    static std::string describe(Extended value)
    {
        char text[64];
        std::snprintf(text, sizeof text, "%La", value);
        return text;
    }

    int m_disagreements = 0;
    std::string m_firstFew;
};

// On failure, the message after the count lists the first few disagreeing values with both digit
// strings and exponents.
#define EXPECT_AGREE(comparison) EXPECT_EQ((comparison).disagreements(), 0) << (comparison).firstFew()

// 10^17 is the smallest number with eighteen digits, and kEighteenDigitsHigh (10^18) is one past
// the largest.
constexpr std::uint64_t kEighteenDigitsLow = 100000000000000000;  // 10^17
constexpr std::uint64_t kEighteenDigitsHigh = 10 * kEighteenDigitsLow;

// Parses "1e<exponent>" (for example "1e-4"), so the library reader rounds the result once.
// Repeated multiplication or division would round at each step.
Extended powerOfTen(int exponent)
{
    return std::strtold(("1e" + std::to_string(exponent)).c_str(), nullptr);
}

TEST(ExactDigits, NamedValuesAgreeWithToChars)
{
    struct Row {
        const char* name;
        Extended value;
    };
    // The neighbour rows are one unit in the last place either side of 2^-6 and 2^128, since each
    // of their significands has all 64 bits set or only its lowest bit set beyond the leading one.
    // The tie rows are integers plus one half, or 19-digit integers ending in 5, which sit exactly
    // halfway at the eighteenth digit.
    const Row rows[] = {
        {"low end of the exact range", 0x1p-6L},
        {"just below the low end", 0xf.fffffffffffffffp-10L},
        {"just above the low end", 0x8.000000000000001p-9L},
        {"just below the high end", 0xf.fffffffffffffffp124L},
        {"high end of the exact range", 0x1p128L},
        {"just above the high end", 0x8.000000000000001p125L},
        {"largest 64-bit integer", 18446744073709551615.0L},
        {"2^64", 18446744073709551616.0L},
        {"2^63", 9223372036854775808.0L},
        {"2^63 + 1", 9223372036854775809.0L},
        {"one tenth", 0.1L},
        {"one hundredth", 0.01L},
        {"one thousandth", 0.001L},
        {"a third", 1.0L / 3},
        {"two thirds", 2.0L / 3},
        {"tie on an even digit", 100000000000000000.5L},
        {"tie on an odd digit carries to 10^18", 999999999999999999.5L},
        {"tie on an odd digit rounds to even", 100000000000000001.5L},
        {"eighteen nines", 999999999999999999.0L},
        {"nineteen nines round to 10^19", 9999999999999999999.0L},
        {"19 digits ending in 5, a tie at the 18th", 1000000000000000005.0L},
        {"19 digits ending in 5 on an odd digit", 1000000000000000015.0L},
        {"one", 1.0L},
        {"one and a half", 1.5L},
        {"1.005", 1.005L},
        {"123456789.123456789", 123456789.123456789L},
        {"1e38", 1e38L},
        {"negative value stays on to_chars", -1.5L},
        {"negative tenth stays on to_chars", -0.1L},
    };
    // Each row gets its own comparison so that a failure is reported under that row's name from
    // SCOPED_TRACE.
    for (const Row& row : rows) {
        SCOPED_TRACE(row.name);
        DigitsComparison comparison;
        comparison.check(row.value);
        EXPECT_AGREE(comparison);
    }
}

TEST(ExactDigits, PowersOfTwoAndTenAndTheirNeighboursAgree)
{
    DigitsComparison comparison;
    // Exponents from -12 to 132 reach past both ends of the range named in the rows above, 2^-6
    // and 2^128.
    for (int exponent = -12; exponent <= 132; ++exponent)
        comparison.checkAround(std::ldexp(1.0L, exponent));
    // 10^-4 to 10^40 spans the same range in decimal: 10^38 is still below 2^128, which is about
    // 3.4 * 10^38, and 10^39 and 10^40 lie above it.
    for (int exponent = -4; exponent <= 40; ++exponent)
        comparison.checkAround(powerOfTen(exponent));
    EXPECT_AGREE(comparison);
}

TEST(ExactDigits, ExactTiesGoToEven)
{
    // (n + 1/2) * 10^-s for an 18-digit n is a binary fraction when 5^s divides 2n + 1:
    // then it is j / 2^(s+1) with an odd j. Scaled by 10^t instead, it is the integer
    // (2n + 1) * 5^t * 2^(t-1), which has 64 bits or fewer for t = 1 and 2.
    std::mt19937_64 random(18);
    DigitsComparison comparison;
    // fivePower holds 5^scale and is advanced in the same loop header. Even after the last pass it
    // is only 5^20, about 9.5 * 10^13, so it never wraps.
    std::uint64_t fivePower = 1;
    for (int scale = 0; scale <= 19; ++scale, fivePower *= 5) {
        // The bounds are (2 * 10^17) / 5^s and (2 * 10^18) / 5^s, which are the limits of 2n + 1
        // for an eighteen-digit n, divided by 5^s. For s = 1 the odd j runs from 4 * 10^16 to 4 *
        // 10^17 - 1, and j / 4 equals (2n + 1) / 20 with 2n + 1 = 5j.
        std::uniform_int_distribution<std::uint64_t> odd(2 * kEighteenDigitsLow / fivePower,
                                                         2 * kEighteenDigitsHigh / fivePower - 1);
        for (int i = 0; i < 1000; ++i)
            comparison.checkAround(std::ldexp(static_cast<Extended>(odd(random) | 1), -(scale + 1)));
    }
    // Restarts at 5 because this loop needs 5^t for t = 1 and 2, not 5^0.
    fivePower = 5;
    for (int t = 1; t <= 2; ++t, fivePower *= 5) {
        // Capping j at the uint64 maximum divided by 5^t keeps the product j * 5^t within 64 bits.
        // For t = 1 the cap (about 3.7 * 10^18) is above 2 * 10^18 - 1 and has no effect. For t =
        // 2 it is about 7.4 * 10^17 and narrows the range.
        const std::uint64_t widest = std::numeric_limits<std::uint64_t>::max() / fivePower;
        std::uniform_int_distribution<std::uint64_t> odd(2 * kEighteenDigitsLow,
                                                         std::min(2 * kEighteenDigitsHigh - 1, widest));
        for (int i = 0; i < 1000; ++i)
            comparison.checkAround(std::ldexp(static_cast<Extended>((odd(random) | 1) * fivePower), t - 1));
    }
    EXPECT_AGREE(comparison);
}

TEST(ExactDigits, NearestValuesToDecimalTiesAgree)
{
    // (10n + 5) / 10^k is within half a unit in the last place of a decimal tie.
    std::mt19937_64 random(5);
    // Draws the n of the comment: any eighteen-digit integer.
    std::uniform_int_distribution<std::uint64_t> eighteenDigits(kEighteenDigitsLow, kEighteenDigitsHigh - 1);
    DigitsComparison comparison;
    for (int k = 0; k <= 27; ++k) {
        const Extended divisor = powerOfTen(k);
        // Only the two ends of the eighteen-digit range also get their neighbours checked, which
        // keeps the test fast at 5000 random values for each k.
        for (const std::uint64_t n : {kEighteenDigitsLow, kEighteenDigitsHigh - 1})
            comparison.checkAround(static_cast<Extended>(10 * n + 5) / divisor);
        for (int i = 0; i < 5000; ++i)
            comparison.check(static_cast<Extended>(10 * eighteenDigits(random) + 5) / divisor);
    }
    EXPECT_AGREE(comparison);
}

TEST(ExactDigits, RandomIntegersAgree)
{
    std::mt19937_64 random(64);
    // Any shift from 0 to 63 is equally likely, so bit lengths from 64 down to 1 are all well
    // represented instead of nearly every draw having 64 bits.
    std::uniform_int_distribution<int> shift(0, 63);
    DigitsComparison comparison;
    for (int i = 0; i < 100000; ++i) {
        const Extended integer = static_cast<Extended>(random() >> shift(random));
        comparison.check(integer);
        // Adding one half makes a tie at the units place wherever the sum is exact.
        comparison.check(integer + 0.5L);
    }
    EXPECT_AGREE(comparison);
}

TEST(ExactDigits, RandomExtendedValuesInAndAroundTheRangeAgree)
{
    // Random full 64-bit significands, magnitudes from 2^-10 to just below 2^132.
    std::mt19937_64 random(80);
    // The significand lies in [2^63, 2^64). Scaling by an exponent from -73 to 68 therefore gives
    // magnitudes from 2^-10 up to just below 2^132.
    std::uniform_int_distribution<int> exponent(-10 - 63, 131 - 63);
    DigitsComparison comparison;
    for (int i = 0; i < 700000; ++i) {
        // Setting the top bit makes every significand exactly 64 bits wide, so each value uses its
        // full precision.
        const std::uint64_t significand = random() | (std::uint64_t{1} << 63);
        comparison.check(std::ldexp(static_cast<Extended>(significand), exponent(random)));
    }
    EXPECT_AGREE(comparison);
}

}  // namespace
}  // namespace pelbrook
