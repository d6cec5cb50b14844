// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "calculator/QelkitMath.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>
#include <functional>
#include <ios>
#include <string>
#include <utility>
#include <vector>

namespace pelbrook {
namespace {

// Each ValueCase pairs a label with a deferred computation and the one Extended value it must
// produce; expectValues runs a list of them in order.
struct ValueCase {
    const char* name;
    // Held as a std::function so the call runs inside ASSERT_NO_THROW in expectValues rather than
    // when the vector is built; an exception from a case becomes a reported failure for that case
    // instead of escaping the list's construction.
    std::function<Extended()> compute;
    Extended expected;  // exactly: every result is correctly rounded
};

// Runs each case, requiring that it returns without throwing and gives a bit-for-bit equal result;
// EXPECT_EQ on Extended is exact equality, so a result one unit in the last place away fails.
void expectValues(const std::vector<ValueCase>& cases)
{
    for (const ValueCase& c : cases) {
        // All cases share the same assertion lines, so SCOPED_TRACE attaches the case name to
        // every failure reported during this iteration.
        SCOPED_TRACE(c.name);
        // Declared and initialized outside the macro because the assignment happens inside
        // ASSERT_NO_THROW and the value is needed afterwards.
        Extended actual = 0;
        // On failure ASSERT_NO_THROW returns from expectValues, so a throwing case skips every
        // later case in the same list; the enclosing TEST goes on with its next statement.
        ASSERT_NO_THROW(actual = c.compute());
        // std::hexfloat prints the exact significand and exponent, in the same form as the hex
        // literals used for the expected values, so a mismatch can be compared digit by digit.
        EXPECT_EQ(actual, c.expected) << std::hexfloat << "actual " << actual;
    }
}

// Each ErrorCase names a computation that must throw EMathError whose what() text equals message
// exactly.
struct ErrorCase {
    const char* name;
    std::function<Extended()> compute;
    // Compared as a whole string, so wording, capitalization and punctuation all have to match.
    std::string message;
};

// Runs each case expecting EMathError; a normal return is recorded with ADD_FAILURE, which does
// not abort, so the loop still reaches the remaining cases.
void expectErrors(const std::vector<ErrorCase>& cases)
{
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            // The result is kept only so the failure message can show which value came back
            // instead of an error.
            const Extended value = c.compute();
            ADD_FAILURE() << "no error, value " << value;
        } catch (const EMathError& error) {
            // what() gives a C string and message is a std::string, so EXPECT_EQ compares
            // contents, not pointers. Exceptions of any other type are not caught here and
            // propagate out of expectErrors.
            EXPECT_EQ(error.what(), c.message);
        }
    }
}

// Probes both sides of the zero tolerance and of the nearness test: IsNegative counts
// -ZeroTolerance itself as negative but half of it as zero, so the cut-off is inclusive.
TEST(MathTests, ZeroAndSignTests)
{
    EXPECT_TRUE(IsNegative(-ZeroTolerance));
    EXPECT_FALSE(IsNegative(-ZeroTolerance / 2)) << "below the tolerance counts as zero";
    EXPECT_FALSE(IsNegative(0));
    // These two checks bound the tolerance of NearlyEqual near 1 between a difference of 1E-16,
    // which passes, and one of 1E-14, which does not.
    EXPECT_TRUE(NearlyEqual(1, 1 + 1E-16L));
    EXPECT_FALSE(NearlyEqual(1, 1 + 1E-14L));
    // Example: 1E4 against 1E20 is a relative difference of 1E-16, inside the tolerance, even
    // though the absolute difference is enormous.
    EXPECT_TRUE(NearlyEqual(1E20L, 1E20L + 1E4L)) << "the tolerance scales with the smaller";
    // With one side exactly zero, the absolute bound is placed by this pair of checks between
    // 1E-16 and 1E-14.
    EXPECT_TRUE(NearlyEqual(0, 1E-16L)) << "against exact zero the tolerance is absolute";
    EXPECT_FALSE(NearlyEqual(0, 1E-14L));
}

// Covers floor and ceiling on both sides of zero, XSign with its zero tolerance, and XRoundTo,
// whose second argument counts decimal places and whose ties go to the even neighbour.
TEST(MathTests, RoundingAndSign)
{
    // Worked example: XRoundTo(1234, -2) rounds at the hundreds digit, giving 1200, so a negative
    // count moves the rounding point left of the decimal point. The 1E30 and 1E20 cases exceed the
    // 64-bit integer range and must come back unchanged. The two small XSign cases place its zero
    // threshold between 1E-330 and 1E-300.
    expectValues({
        {"floor of -2.5", [] { return XFloor(-2.5L); }, -3},
        {"floor of 2.5", [] { return XFloor(2.5L); }, 2},
        {"floor of a whole negative", [] { return XFloor(-3); }, -3},
        {"ceiling of -2.5", [] { return XCeil(-2.5L); }, -2},
        {"ceiling of 2.5", [] { return XCeil(2.5L); }, 3},
        {"ceiling of a whole number", [] { return XCeil(3); }, 3},
        {"floor beyond the 64-bit range", [] { return XFloor(-1E30L); }, -1E30L},
        {"sign of a negative", [] { return XSign(-1E-300L); }, -1},
        {"sign below the tolerance", [] { return XSign(-1E-330L); }, 0},
        {"sign of a positive", [] { return XSign(7); }, 1},
        {"round a tie down to even", [] { return XRoundTo(2.5L, 0); }, 2},
        {"round a tie up to even", [] { return XRoundTo(3.5L, 0); }, 4},
        {"round a negative tie to even", [] { return XRoundTo(-2.5L, 0); }, -2},
        {"round to hundreds", [] { return XRoundTo(1234, -2); }, 1200},
        {"round to two decimals", [] { return XRoundTo(3.14159L, 2); }, 3.14L},
        {"round zero", [] { return XRoundTo(0, 5); }, 0},
        {"round beyond the 64-bit integers", [] { return XRoundTo(1E20L, 0); }, 1E20L},
    });
}

// Radian trigonometry, including every axis case of XArcTan2 and the exact argument limit of XTan.
TEST(MathTests, Trigonometry)
{
    // XArcTan2 takes x first and y second: (0, 2) lies on the positive y axis and gives HalfPi. On
    // the negative x axis the result is +Pi rather than -Pi, the origin gives 0 rather than an
    // error, and the third-quadrant point (-1, -1) gives a negative angle.
    expectValues({
        {"tangent of 1", [] { return XTan(1); }, 0xc.75922e5f71d2dc5p-3L},
        {"atan2 of the origin", [] { return XArcTan2(0, 0); }, 0},
        {"atan2 up the y axis", [] { return XArcTan2(0, 2); }, HalfPi},
        {"atan2 down the y axis", [] { return XArcTan2(0, -2); }, -HalfPi},
        {"atan2 along +x", [] { return XArcTan2(3, 0); }, 0},
        {"atan2 along -x", [] { return XArcTan2(-3, 0); }, Pi},
        {"atan2 first quadrant", [] { return XArcTan2(1, 1); }, 0xc.90fdaa22168c235p-4L},
        {"atan2 third quadrant", [] { return XArcTan2(-1, -1); }, -0x9.6cbe3f9990e91a8p-2L},
        {"arcsin of 1", [] { return XArcSin(1); }, HalfPi},
        {"arcsin of -1", [] { return XArcSin(-1); }, -HalfPi},
        {"arcsin of 0.5", [] { return XArcSin(0.5L); }, 0x8.60a91c16b9b2c23p-4L},
        {"arccos of 0", [] { return XArcCos(0); }, HalfPi},
        {"arccos of 1", [] { return XArcCos(1); }, 0},
        {"arccos of -1", [] { return XArcCos(-1); }, Pi},
        {"arccos of 0.5", [] { return XArcCos(0.5L); }, 0x8.60a91c16b9b2c23p-3L},
        {"arccos of -0.5", [] { return XArcCos(-0.5L); }, 0x8.60a91c16b9b2c23p-2L},
    });
    // XArcSin and XArcCos report out-of-range input with different messages, and XArcCos uses the
    // same text below -1 as above 1; the strings are pinned exactly. The 1.0000001 cases show that
    // an excess of 1E-7 over 1 is not absorbed by any tolerance.
    expectErrors({
        {"tangent of 1E19", [] { return XTan(1E19L); }, "Angle Magnitude Too Large"},
        {"tangent at the limit", [] { return XTan(-0x1p63L); }, "Angle Magnitude Too Large"},
        {"arcsin of -2", [] { return XArcSin(-2); }, "Invalid Value"},
        {"arcsin just above 1", [] { return XArcSin(1.0000001L); }, "Invalid Value"},
        {"arccos just above 1", [] { return XArcCos(1.0000001L); }, "Value must be <= 1"},
        {"arccos below -1", [] { return XArcCos(-1.5L); }, "Value must be <= 1"},
    });
    // Together with the error case at -2^63, this fixes the XTan bound: -2^63 + 1, which the
    // 64-bit significand holds exactly, is accepted, so only magnitudes below 2^63 pass.
    EXPECT_NO_THROW(XTan(-0x1p63L + 1)) << "just inside the tangent limit";
}

// Hyperbolic functions and their inverses: sinh and cosh report overflow beyond the range, tanh
// saturates to ±1 instead, and the inverse functions reject arguments outside their domains.
TEST(MathTests, Hyperbolic)
{
    // tanh(±20000) must give exactly ±1 with no exception, although sinh and cosh at the same
    // magnitude throw below. arcosh accepts its boundary value 1 and gives 0, and sinh(-1) is the
    // exact negation of sinh(1).
    expectValues({
        {"sinh of 1", [] { return XSinh(1); }, 0x9.66cfe2275cc12d4p-3L},
        {"sinh is odd", [] { return XSinh(-1); }, -0x9.66cfe2275cc12d4p-3L},
        {"cosh of -1", [] { return XCosh(-1); }, 0xc.583aa8ecfaa8261p-3L},
        {"tanh of 0.5", [] { return XTanh(0.5L); }, 0xe.c9a9ebab4579b29p-5L},
        {"tanh far out is 1", [] { return XTanh(20000); }, 1},
        {"tanh far out negative is -1", [] { return XTanh(-20000); }, -1},
        {"arsinh of a large negative", [] { return XArSinh(-1E10L); }, -0xb.dc08214d3e152eap1L},
        {"arsinh of 0", [] { return XArSinh(0); }, 0},
        {"arcosh of 1", [] { return XArCosh(1); }, 0},
        {"arcosh of 2", [] { return XArCosh(2); }, 0xa.892138cc021a4dfp-3L},
        {"artanh of 0.5", [] { return XArTanh(0.5L); }, 0x8.c9f53d5681854bbp-4L},
    });
    // Overflow is reported for both signs of sinh and for cosh at a negative argument. artanh
    // rejects both endpoints ±1, while arcosh rejects values below 1.
    expectErrors({
        {"sinh overflows", [] { return XSinh(20000); }, "Floating point overflow"},
        {"sinh overflows negative", [] { return XSinh(-20000); }, "Floating point overflow"},
        {"cosh overflows", [] { return XCosh(-20000); }, "Floating point overflow"},
        {"arcosh below 1", [] { return XArCosh(0.5L); }, "Not Defined for that Value"},
        {"artanh of 1", [] { return XArTanh(1); }, "Not Defined for that Value"},
        {"artanh of -1", [] { return XArTanh(-1); }, "Not Defined for that Value"},
    });
}

// Logarithms and base-2 and natural exponentials, including their error messages, which differ
// between XLn and the base-10 and base-2 routines.
TEST(MathTests, LogarithmsAndExponentials)
{
    // log10 of 1 + 2^-40 checks accuracy very close to 1, where the result itself is tiny.
    // exp2(-20000) underflows to 0 with no exception, while exp2(20000) below throws overflow.
    expectValues({
        {"log10 near 1", [] { return XLog10(1.05L); }, 0xa.d952e50fa3e343bp-9L},
        {"log10 a hair above 1", [] { return XLog10(1 + 0x1p-40L); }, 0xd.e5bd8a936b943a9p-45L},
        {"log10 of 1", [] { return XLog10(1); }, 0},
        {"log10 of 1000", [] { return XLog10(1000); }, 0xcp-2L},
        {"log2 of 8", [] { return XLog2(8); }, 3},
        {"log2 of a quarter", [] { return XLog2(0.25L); }, -2},
        {"exp2 of 10", [] { return XExp2(10); }, 1024},
        {"exp2 of a half", [] { return XExp2(0.5L); }, 0xb.504f333f9de6484p-3L},
        {"exp2 underflows silently", [] { return XExp2(-20000); }, 0},
        {"ln of e", [] { return XLn(2.718281828459045235360L); }, 0x8p-3L},
    });
    // XLn reports 0 as a division by zero and a negative as an invalid operation, whereas XLog10
    // and XLog2 use "Value must be > 0" for both. XExp already overflows at 12000.
    expectErrors({
        {"log10 of 0", [] { return XLog10(0); }, "Value must be > 0"},
        {"log10 of -1", [] { return XLog10(-1); }, "Value must be > 0"},
        {"log2 of -8", [] { return XLog2(-8); }, "Value must be > 0"},
        {"exp2 overflows", [] { return XExp2(20000); }, "Floating point overflow"},
        {"ln of 0", [] { return XLn(0); }, "Floating point division by zero"},
        {"ln of a negative", [] { return XLn(-1); }, "Invalid floating point operation"},
        {"exp overflows", [] { return XExp(12000); }, "Floating point overflow"},
    });
}

// XtoI raises to a 32-bit integer exponent, with cases at both ends of the int range.
TEST(MathTests, IntegerPowers)
{
    // INT32_MIN has no positive int of the same magnitude, so these cases exercise that end
    // directly. For bases 1 and -1 the result is 1 because INT32_MIN is even, and INT32_MAX is
    // odd, so -1 to it stays -1. Underflow to 0 (10^-5000, 2^INT32_MIN) comes back without error.
    // The last two cases use operands far outside the double range with exponent ±1.
    expectValues({
        {"2 to the 10th", [] { return XtoI(2, 10); }, 1024},
        {"2 to the -2nd", [] { return XtoI(2, -2); }, 0.25L},
        {"-2 cubed", [] { return XtoI(-2, 3); }, -8},
        {"anything to the 0th", [] { return XtoI(0, 0); }, 1},
        {"0 to a positive power", [] { return XtoI(0, 5); }, 0},
        {"1 to the most negative power", [] { return XtoI(1, INT32_MIN); }, 1},
        {"-1 to an even power", [] { return XtoI(-1, INT32_MIN); }, 1},
        {"-1 to an odd power", [] { return XtoI(-1, INT32_MAX); }, -1},
        {"10^-5000 through 0.1^5000", [] { return XtoI(10, -5000); }, 0},
        {"2 to the most negative power", [] { return XtoI(2, INT32_MIN); }, 0},
        {"a huge base to the 1st", [] { return XtoI(1E3000L, 1); }, 1E3000L},
        {"a tiny base to the -1st", [] { return XtoI(0x1p-10000L, -1); }, 0x1p10000L},
    });
    // 0 to a negative power has its own message rather than a division error. Example:
    // 0.5^INT32_MIN equals 2^2147483648, which overflows, so a base below 1 with a negative
    // exponent reports overflow rather than underflow.
    expectErrors({
        {"0 to a negative power", [] { return XtoI(0, -1); }, "Cannot Raise 0 to a Negative Power"},
        {"overflow", [] { return XtoI(10, 5000); }, "Floating point overflow"},
        {"overflow of the reciprocal too", [] { return XtoI(0.5L, INT32_MIN); }, "Floating point overflow"},
    });
}

// XtoY raises to a real exponent; a negative base is accepted here only with a whole exponent,
// whose parity then sets the sign.
TEST(MathTests, RealPowers)
{
    // 3000000001 and 3000000000 exceed INT32_MAX, so the odd/even decision has to be made on the
    // real exponent: 3000000001 is odd and gives -1. Both 0^0 and 5^0 give 1. Results that shrink
    // past the range come back as 0 without error, even when the exponent is as extreme as
    // -1E4930.
    expectValues({
        {"-2 cubed", [] { return XtoY(-2, 3); }, -8},
        {"5 to the 0th", [] { return XtoY(5, 0); }, 1},
        {"0 to the 0th", [] { return XtoY(0, 0); }, 1},
        {"0 to a positive power", [] { return XtoY(0, 2.5L); }, 0},
        {"square root of 2", [] { return XtoY(2, 0.5L); }, 0xb.504f333f9de6484p-3L},
        {"-1 to an odd power beyond 32 bits", [] { return XtoY(-1, 3000000001.0L); }, -1},
        {"-1 to an even power beyond 32 bits", [] { return XtoY(-1, 3000000000.0L); }, 1},
        {"10 to a huge negative power tends to 0", [] { return XtoY(10, -1E10L); }, 0},
        {"a half to a huge power tends to 0", [] { return XtoY(0.5L, 1E10L); }, 0},
        {"exponent product overflows towards 0", [] { return XtoY(1E100L, -1E4930L); }, 0},
    });
    // (-8)^(1/3) is rejected as "Invalid XtoY" because 1/3 is not whole, even though a real cube
    // root exists. Growth beyond the range reports overflow, the counterpart of the silent zeros
    // above.
    expectErrors({
        {"0 to a negative power", [] { return XtoY(0, -1); }, "Cannot Raise 0 to a Negative Power"},
        {"cube root of a negative", [] { return XtoY(-8, 1.0L / 3); }, "Invalid XtoY"},
        {"10 to a huge power", [] { return XtoY(10, 1E10L); }, "Floating point overflow"},
        {"exponent product overflows upwards", [] { return XtoY(1E100L, 1E4930L); }, "Floating point overflow"},
    });
}

// Gamma, its logarithm and its reciprocal. XRecGamma returns 0 at the poles and far out, where
// XGamma raises errors.
TEST(MathTests, GammaFamily)
{
    // At 0 and -3 XGamma throws but XRecGamma returns 0, the limit of 1/gamma there.
    // XRecGamma(1800) is 0 although XGamma(1760) already overflows. At a far-out negative
    // half-integer, gamma underflows to 0 and its reciprocal overflows.
    expectValues({
        {"ln gamma of -1.5", [] { return XLnGamma(-1.5L); }, 0xd.c2c0a8c107c324p-4L},
        {"reciprocal gamma of 0", [] { return XRecGamma(0); }, 0},
        {"reciprocal gamma at a pole", [] { return XRecGamma(-3); }, 0},
        {"reciprocal gamma of 3.5", [] { return XRecGamma(3.5L); }, 0x9.a0fb5e0163f5e75p-5L},
        {"reciprocal gamma of -0.5", [] { return XRecGamma(-0.5L); }, -0x9.06eba8214db688dp-5L},
        {"reciprocal of an overflowing gamma", [] { return XRecGamma(1800); }, 0},
        {"gamma far out on the negative axis underflows", [] { return XGamma(-123456789012.5L); }, 0},
    });
    // -1E20 exceeds 2^63 in magnitude, where every value with a 64-bit significand is a whole
    // number, so it is a pole. XLnGamma accepts -1.5, where gamma is positive, but rejects -0.5,
    // where gamma is negative, with a different message from the pole case.
    expectErrors({
        {"gamma of 0", [] { return XGamma(0); }, "Not Defined for that Value"},
        {"gamma of -2", [] { return XGamma(-2); }, "Not Defined for that Value"},
        {"gamma of a huge negative integer", [] { return XGamma(-1E20L); }, "Not Defined for that Value"},
        {"ln gamma of -3", [] { return XLnGamma(-3); }, "Not Defined for that Value"},
        {"ln gamma where gamma is negative", [] { return XLnGamma(-0.5L); }, "Invalid floating point operation"},
        {"gamma overflows", [] { return XGamma(1760); }, "Floating point overflow"},
        {"reciprocal gamma far out overflows", [] { return XRecGamma(-123456789012.5L); }, "Floating point overflow"},
    });
}

// Gamma is a pole only at a true non-positive integer: a hair beside one, it is finite.
TEST(MathTests, GammaPolesAreExact)
{
    // Three poles at growing distance from zero; the spacing of Extended values grows with
    // magnitude, so the neighbours of -170 lie farther from their pole than those of -1.
    for (const Extended pole : {-1.0L, -10.0L, -170.0L}) {
        SCOPED_TRACE(static_cast<double>(pole));
        EXPECT_THROW(XGamma(pole), EMathError);
        // std::nextafter toward 0 and toward -1E9 gives the adjacent representable values on
        // either side of the pole, one step away; neither may throw.
        EXPECT_NO_THROW(XGamma(std::nextafter(pole, 0.0L)));
        EXPECT_NO_THROW(XGamma(std::nextafter(pole, -1E9L)));
    }
}

// Where the true result is an 80-bit value, the routine gives exactly that value.
TEST(MathTests, ExactWhereTheResultIsRepresentable)
{
    // (n - 1)! for n = 1..26; 25! is the last that the 64-bit significand holds.
    const std::pair<int, Extended> factorials[] = {
        {1, 1.0L},
        {2, 1.0L},
        {3, 2.0L},
        {4, 6.0L},
        {5, 24.0L},
        {6, 120.0L},
        {7, 720.0L},
        {8, 5040.0L},
        {9, 40320.0L},
        {10, 362880.0L},
        {11, 3628800.0L},
        {12, 39916800.0L},
        {13, 479001600.0L},
        {14, 6227020800.0L},
        {15, 87178291200.0L},
        {16, 1307674368000.0L},
        {17, 20922789888000.0L},
        {18, 355687428096000.0L},
        {19, 6402373705728000.0L},
        {20, 121645100408832000.0L},
        {21, 2432902008176640000.0L},
        {22, 51090942171709440000.0L},
        {23, 1124000727777607680000.0L},
        {24, 25852016738884976640000.0L},
        {25, 620448401733239439360000.0L},
        {26, 15511210043330985984000000.0L},
    };
    // Gamma(n) equals (n - 1)!, so n = 26 checks 25!; n is converted from int to Extended for the
    // call.
    for (const auto& [n, factorial] : factorials)
        EXPECT_EQ(XGamma(n), factorial) << "gamma(" << n << ")";

    // XRoot(x, n) is x to the power 1/n. Worked: XRoot(8, 1.5) is 8^(2/3) = 4, XRoot(8, -3) is
    // 8^(-1/3) = 0.5, and XRoot(-2, 0.5) is (-2)^2 = 4, so a negative base is accepted when 1/n is
    // whole. 12157665459056928801 is 3^40, which lies between 2^63 and 2^64 and so still fits the
    // 64-bit significand; its 5th root is 3^8 = 6561.
    expectValues({
        {"ln gamma of 1", [] { return XLnGamma(1); }, 0},
        {"ln gamma of 2", [] { return XLnGamma(2); }, 0},
        {"10^27, the last exact power of ten", [] { return XtoY(10, 27); }, 1E27L},
        {"10^-2 is the nearest value to 0.01", [] { return XtoY(10, -2); }, 0.01L},
        {"10^-20", [] { return XtoI(10, -20); }, 1E-20L},
        {"log of 1000", [] { return XLog10(1000); }, 3},
        {"log of 1E27", [] { return XLog10(1E27L); }, 27},
        {"log of the value nearest 1E-30", [] { return XLog10(1E-30L); }, -30},
        {"lg2 of 2^-16000", [] { return XLog2(0x1p-16000L); }, -16000},
        {"cube root of 27000", [] { return XRoot(27000, 3); }, 30},
        {"8th root of 1E24", [] { return XRoot(1E24L, 8); }, 1000},
        {"square root of a quarter", [] { return XRoot(0.25L, 2); }, 0.5L},
        {"negative root", [] { return XRoot(8, -3); }, 0.5L},
        {"8 to the power 1/1.5, where 1/1.5 is no extended value", [] { return XRoot(8, 1.5L); }, 4},
        {"a negative base to the power 1/0.5", [] { return XRoot(-2, 0.5L); }, 4},
        {"5th root of 3^40", [] { return XRoot(12157665459056928801.0L, 5); }, 6561},
    });
    // Checks both directions for every exact power of ten: XtoY must produce 10^k, and XLog10 must
    // map that value back to exactly k.
    for (int k = 0; k <= 27; ++k) {
        // strtold parses "1E" followed by k, so k = 3 gives "1E3" and 1000; up to k = 27 the
        // parsed value is exactly 10^k.
        const Extended power = std::strtold(("1E" + std::to_string(k)).c_str(), nullptr);
        EXPECT_EQ(XtoY(10, k), power) << "10^" << k;
        EXPECT_EQ(XLog10(power), k) << "log 1E" << k;
    }
}

// The unit circle at every multiple of 30 and 45 degrees where the value is 0, 1/2 or 1,
// however many turns lie before the angle.
TEST(MathTests, DegreesExactOnTheUnitCircle)
{
    struct Point {
        int degrees;
        Extended sine;
    };
    // Each entry pairs an angle in degrees with its sine, restricted to angles whose sine is 0,
    // ±1/2 or ±1.
    const Point points[] = {{0, 0}, {30, 0.5L}, {90, 1}, {150, 0.5L}, {180, 0}, {210, -0.5L}, {270, -1}, {330, -0.5L}};
    // Whole turns added to every angle; 360 * 1E12 = 3.6E14 is an integer the significand holds
    // exactly, so the sum introduces no rounding and the expected values remain exact.
    const Extended turns[] = {0, 1, -1, 10, -10000, 1E12L};
    for (const Extended turn : turns) {
        for (const Point& point : points) {
            // Example: 210 degrees with -10000 turns gives 210 - 3600000 = -3599790.
            const Extended angle = point.degrees + 360 * turn;
            SCOPED_TRACE(static_cast<double>(angle));
            EXPECT_EQ(XSinIn(angle, Degrees), point.sine);
            // Example: for the 150 entry, cos(60) and sin(150) are both 0.5.
            EXPECT_EQ(XCosIn(angle - 90, Degrees), point.sine) << "cos x = sin(x + 90)";
        }
        // The expected tangent follows from the angle modulo 180: 0 and 180 give 0, 45 and 225
        // give 1, 135 and 315 give -1; for example 315 % 180 = 135.
        for (const int degrees : {45, 135, 225, 315, 0, 180})
            EXPECT_EQ(XTanIn(degrees + 360 * turn, Degrees),
                      degrees % 180 == 0        ? 0
                          : degrees % 180 == 45 ? 1
                                                : -1)
                << degrees << " + " << static_cast<double>(turn) << " turns";
    }
    // EXPECT_EQ treats -0 and +0 as equal, so signbit is needed to tell them apart.
    EXPECT_FALSE(std::signbit(XCosIn(90, Degrees))) << "cos 90 is 0, not -0";
    // With 400 grads to a turn, 100 grads is a right angle: sin 100 = 1, cos 200 = -1, tan 50 = 1,
    // and -150 grads is -135 degrees, whose tangent is 1.
    EXPECT_EQ(XSinIn(100, Grads), 1);
    EXPECT_EQ(XCosIn(200, Grads), -1);
    EXPECT_EQ(XCosIn(-100, Grads), 0);
    EXPECT_EQ(XTanIn(50, Grads), 1);
    EXPECT_EQ(XTanIn(-150, Grads), 1);
}

// Domain errors of the angle-unit and root functions, each checked against its exact message.
TEST(MathTests, DomainChecksKeepTheirMessages)
{
    // 360 * 1E15 = 3.6E17 lies where Extended values are spaced 2^-5 apart, so adding 90 is exact
    // and the argument is a true pole after 10^15 turns. Degree arguments also have a magnitude
    // limit, reached at 1E30. -0.0 is rejected like 0, XLog2 rejects even a negative as tiny as
    // -1E-400, and a root of degree 0 reports a division by zero.
    expectErrors({
        {"tan 90 degrees", [] { return XTanIn(90, Degrees); }, "Not Defined for that Value"},
        {"tan -270 degrees", [] { return XTanIn(-270, Degrees); }, "Not Defined for that Value"},
        {"tan 90 degrees after many turns", [] { return XTanIn(90 + 360 * 1E15L, Degrees); },
         "Not Defined for that Value"},
        {"tan 100 grads", [] { return XTanIn(100, Grads); }, "Not Defined for that Value"},
        {"tan 300 grads", [] { return XTanIn(300, Grads); }, "Not Defined for that Value"},
        {"tan of a huge angle in degrees", [] { return XTanIn(1E30L, Degrees); }, "Angle Magnitude Too Large"},
        {"log of 0", [] { return XLog10(0); }, "Value must be > 0"},
        {"log of -0", [] { return XLog10(-0.0L); }, "Value must be > 0"},
        {"lg2 of a tiny negative", [] { return XLog2(-1E-400L); }, "Value must be > 0"},
        {"root of a negative", [] { return XRoot(-8, 3); }, "Invalid XtoY"},
        {"root of degree 0", [] { return XRoot(8, 0); }, "Floating point division by zero"},
        {"root overflows", [] { return XRoot(1E4000L, 0.5L); }, "Floating point overflow"},
    });
    // Near 90 the Extended values are 2^-57 apart, far finer than this 1E-15 gap, so the argument
    // is not the pole and XTanIn must return without throwing.
    EXPECT_NO_THROW(XTanIn(89.999999999999999L, Degrees));
}

// Same shape as ValueCase, with the label spelling out the call.
struct ReferenceCase {
    const char* call;
    std::function<Extended()> compute;
    Extended reference;  // the correctly rounded result
};

// The same bits on every processor: MPFR rounds each result correctly.
void expectCorrectlyRounded(const std::vector<ReferenceCase>& cases)
{
    // Same checks as expectValues: ASSERT_NO_THROW leaves this helper at the first throwing case,
    // skipping the rest of the list.
    for (const ReferenceCase& c : cases) {
        SCOPED_TRACE(c.call);
        Extended actual = 0;
        ASSERT_NO_THROW(actual = c.compute());
        EXPECT_EQ(actual, c.reference) << std::hexfloat << "actual " << actual;
    }
}

// Reference values made by: python3 tests/calculator/math_references.py
// (mpmath 1.3.0 at 300 bits, rounded to the nearest 80-bit value).
TEST(MathTests, CorrectlyRounded)
{
    // The hexfloat literals have at most sixteen hex digits, one 64-bit significand, so each
    // expected value is exactly one Extended value and nothing is left to decimal parsing. Cases
    // cluster where accuracy is hard to get: ln gamma next to 1 and 2, arcsin and arccos next to
    // ±1, hyperbolic functions at tiny arguments, and results near both ends of the exponent
    // range.
    expectCorrectlyRounded({
        // gamma
        {"XGamma(0.5)", [] { return XGamma(0.5L); }, 0xe.2dfc48da77b553dp-3L},
        {"XGamma(1.5)", [] { return XGamma(1.5L); }, 0xe.2dfc48da77b553dp-4L},
        {"XGamma(2.5)", [] { return XGamma(2.5L); }, 0xa.a27d36a3d9c7feep-3L},
        {"XGamma(3.7)", [] { return XGamma(3.7L); }, 0x8.575fabacd2298edp-1L},
        {"XGamma(10.1)", [] { return XGamma(10.1L); }, 0xd.e0d180bcf39907ap15L},
        {"XGamma(20.5)", [] { return XGamma(20.5L); }, 0xf.015ddeaa4e5d60fp55L},
        {"XGamma(33.3)", [] { return XGamma(33.3L); }, 0x9.0349b95caff7747p116L},
        {"XGamma(100.25)", [] { return XGamma(100.25L); }, 0xd.be81afa3de240f9p516L},
        {"XGamma(170.5)", [] { return XGamma(170.5L); }, 0xc.ac4fc248b3d3d3fp1012L},
        {"XGamma(1000.5)", [] { return XGamma(1000.5L); }, 0xa.aa776a9abffa3fdp8521L},
        {"XGamma(1754.5)", [] { return XGamma(1754.5L); }, 0xd.03f32b02a5b1b28p16369L},
        {"XGamma(1e-10)", [] { return XGamma(1e-10L); }, 0x9.502f8ffdb0ee607p30L},
        {"XGamma(1e-100)", [] { return XGamma(1e-100L); }, 0x9.24d692ca61be759p329L},
        {"XGamma(1e-400)", [] { return XGamma(1e-400L); }, 0xd.a763fc8cb9ff9e6p1325L},
        {"XGamma(-0.5)", [] { return XGamma(-0.5L); }, -0xe.2dfc48da77b553dp-2L},
        {"XGamma(-1.5)", [] { return XGamma(-1.5L); }, 0x9.73fd85e6fa78e29p-2L},
        {"XGamma(-2.5)", [] { return XGamma(-2.5L); }, -0xf.1ffc097190c16a7p-4L},
        {"XGamma(-20.2)", [] { return XGamma(-20.2L); }, -0xb.10667b4d998a825p-63L},
        {"XGamma(-100.5)", [] { return XGamma(-100.5L); }, -0xb.c997da89b148efcp-530L},
        {"XGamma(-170.7)", [] { return XGamma(-170.7L); }, -0xa.87399f47cb651fbp-1026L},
        // ln gamma
        {"XLnGamma(0.5)", [] { return XLnGamma(0.5L); }, 0x9.28682473d0de85fp-4L},
        {"XLnGamma(0.9999999999)", [] { return XLnGamma(0.9999999999L); }, 0xf.ddcb4d20f6cff7ap-38L},
        {"XLnGamma(1.0000000001)", [] { return XLnGamma(1.0000000001L); }, -0xf.ddcb4d327c67d99p-38L},
        {"XLnGamma(1.5)", [] { return XLnGamma(1.5L); }, -0xf.75cad84a60c8a69p-7L},
        {"XLnGamma(1.9999999999)", [] { return XLnGamma(1.9999999999L); }, -0xb.9f148cbfff3e528p-38L},
        {"XLnGamma(2.0000000001)", [] { return XLnGamma(2.0000000001L); }, 0xb.9f148cc79c6fe34p-38L},
        {"XLnGamma(3.7)", [] { return XLnGamma(3.7L); }, 0xb.6cb12f1acdc3245p-3L},
        {"XLnGamma(10.1)", [] { return XLnGamma(10.1L); }, 0xd.070bfe0a31fef83p0L},
        {"XLnGamma(1000.5)", [] { return XLnGamma(1000.5L); }, 0xb.8a564b64eae9537p9L},
        {"XLnGamma(1e6)", [] { return XLnGamma(1e6L); }, 0xc.38c9091b3a86aadp20L},
        {"XLnGamma(1e300)", [] { return XLnGamma(1e300L); }, 0x8.0bf9c73d0d5a604p1003L},
        {"XLnGamma(1e4000)", [] { return XLnGamma(1e4000L); }, 0xe.bc62dd1c59326cfp13297L},
        {"XLnGamma(1e-300)", [] { return XLnGamma(1e-300L); }, 0xa.cb1a23fc3fda9abp6L},
        {"XLnGamma(1e-400)", [] { return XLnGamma(1e-400L); }, 0xe.6422daa5aa78ce4p6L},
        {"XLnGamma(-1.5)", [] { return XLnGamma(-1.5L); }, 0xd.c2c0a8c107c324p-4L},
        {"XLnGamma(-3.5)", [] { return XLnGamma(-3.5L); }, -0xa.78d87f3252ec33p-3L},
        {"XLnGamma(-101.5)", [] { return XLnGamma(-101.5L); }, -0xb.8c2b1042a665465p5L},
        // power
        {"XtoY(1.0000001, 1000000000)", [] { return XtoY(1.0000001L, 1000000000); }, 0x9.a4a2249cedffbb6p141L},
        {"XtoY(10, 100.5)", [] { return XtoY(10, 100.5L); }, 0xe.7530acd3f5535c3p330L},
        {"XtoY(2, 0.5)", [] { return XtoY(2, 0.5L); }, 0xb.504f333f9de6484p-3L},
        {"XtoY(3.7, -12.25)", [] { return XtoY(3.7L, -12.25L); }, 0xe.b362bc225563b8p-27L},
        {"XtoY(0.5, 1000.75)", [] { return XtoY(0.5L, 1000.75L); }, 0x9.837f0518db8a96fp-1004L},
        {"XtoY(1e-400, 0.5)", [] { return XtoY(1e-400L, 0.5L); }, 0xc.3f490aa77bd60fdp-668L},
        {"XtoY(123456.789, 200.125)", [] { return XtoY(123456.789L, 200.125L); }, 0xe.5b0485eb86e70f7p3381L},
        {"XtoY(1.5, -27)", [] { return XtoY(1.5L, -27); }, 0x9.3a5be4817bf00c4p-19L},
        {"XtoY(-1.5, 27)", [] { return XtoY(-1.5L, 27); }, -0xd.def20eff76p12L},
        {"XtoY(0.999999999, -1e12)", [] { return XtoY(0.999999999L, -1e12L); }, 0xc.f3922ce848a88cap1439L},
        {"XtoY(7, 3000.3)", [] { return XtoY(7, 3000.3L); }, 0xf.0037e99051b9cc7p8419L},
        {"XtoY(1e300, -15.5)", [] { return XtoY(1e300L, -15.5L); }, 0x8.315c26ab5891d85p-15450L},
        // ten to the power
        {"XtoY(10, 100.5)", [] { return XtoY(10, 100.5L); }, 0xe.7530acd3f5535c3p330L},
        {"XtoY(10, -0.5)", [] { return XtoY(10, -0.5L); }, 0xa.1e89b12424876dap-5L},
        {"XtoY(10, 0.30102999566398119521)", [] { return XtoY(10, 0.30102999566398119521L); }, 0xf.fffffffffffffffp-3L},
        {"XtoY(10, -2)", [] { return XtoY(10, -2); }, 0xa.3d70a3d70a3d70ap-10L},
        {"XtoY(10, -3)", [] { return XtoY(10, -3); }, 0x8.3126e978d4fdf3bp-13L},
        {"XtoY(10, -20)", [] { return XtoY(10, -20); }, 0xb.ce5086492111aebp-70L},
        {"XtoY(10, 4900.1)", [] { return XtoY(10, 4900.1L); }, 0xd.bc565a7034675d8p16274L},
        {"XtoY(10, -4900.1)", [] { return XtoY(10, -4900.1L); }, 0x9.519c0d99d82ad79p-16281L},
        {"XtoY(10, 1e-10)", [] { return XtoY(10, 1e-10L); }, 0x8.00000007e960118p-3L},
        {"XtoY(10, 3.5)", [] { return XtoY(10, 3.5L); }, 0xc.5a4714bc9e97515p8L},
        // root
        {"XRoot(2, 2)", [] { return XRoot(2, 2); }, 0xb.504f333f9de6484p-3L},
        {"XRoot(10, 3)", [] { return XRoot(10, 3); }, 0x8.9e24209c3827654p-2L},
        {"XRoot(1e4000, 3)", [] { return XRoot(1e4000L, 3); }, 0x9.6e6b0cdaffba1cdp4426L},
        {"XRoot(1e-4000, 7)", [] { return XRoot(1e-4000L, 7); }, 0xd.812a9c685ee51ap-1902L},
        {"XRoot(123456.789, 2.5)", [] { return XRoot(123456.789L, 2.5L); }, 0xd.996a9853d7ada22p3L},
        {"XRoot(5, 0.3)", [] { return XRoot(5, 0.3L); }, 0xd.5bf3af48661b5e3p4L},
        {"XRoot(1e100, -4)", [] { return XRoot(1e100L, -4); }, 0xf.79687aed3eec551p-87L},
        {"XRoot(2, 1000.5)", [] { return XRoot(2, 1000.5L); }, 0x8.016b5a5d5309008p-3L},
        {"XRoot(1e4900, 1.5)", [] { return XRoot(1e4900L, 1.5L); }, 0xc.65518bd9f3df304p10848L},
        // log10
        {"XLog10(1.05)", [] { return XLog10(1.05L); }, 0xa.d952e50fa3e343bp-9L},
        {"XLog10(0.95)", [] { return XLog10(0.95L); }, -0xb.67cfc583ade9331p-9L},
        {"XLog10(1.0000000001)", [] { return XLog10(1.0000000001L); }, 0xb.f0136310cca7d13p-38L},
        {"XLog10(2)", [] { return XLog10(2); }, 0x9.a209a84fbcff799p-5L},
        {"XLog10(1e-400)", [] { return XLog10(1e-400L); }, -0xc.8p5L},
        {"XLog10(1e-4940)", [] { return XLog10(1e-4940L); }, -0x9.a60000000000f14p9L},
        {"XLog10(1e4900)", [] { return XLog10(1e4900L); }, 0x9.92p9L},
        {"XLog10(0.001)", [] { return XLog10(0.001L); }, -0xcp-2L},
        {"XLog10(12345.6789)", [] { return XLog10(12345.6789L); }, 0x8.2edb0d1412893acp-1L},
        {"XLog10(0.1)", [] { return XLog10(0.1L); }, -0x8p-3L},
        // log2
        {"XLog2(1.05)", [] { return XLog2(1.05L); }, 0x9.02847aa3f6fb6c4p-7L},
        {"XLog2(0.95)", [] { return XLog2(0.95L); }, -0x9.78d9de97cf0bd91p-7L},
        {"XLog2(1.0000000001)", [] { return XLog2(1.0000000001L); }, 0x9.ea0415c57e3c4fbp-36L},
        {"XLog2(10)", [] { return XLog2(10); }, 0xd.49a784bcd1b8afep-2L},
        {"XLog2(1e-400)", [] { return XLog2(1e-400L); }, -0xa.618adfb383d8497p7L},
        {"XLog2(1e-4940)", [] { return XLog2(1e-4940L); }, -0x8.034a64ab5cf8877p11L},
        {"XLog2(1e4900)", [] { return XLog2(1e4900L); }, 0xf.e55ca68ae1e3307p10L},
        {"XLog2(0.001)", [] { return XLog2(0.001L); }, -0x9.f73da38d9d4a83fp0L},
        {"XLog2(12345.6789)", [] { return XLog2(12345.6789L); }, 0xd.977addfae843a98p0L},
        // arcsin
        {"XArcSin(0.99999999999999999)", [] { return XArcSin(0.99999999999999999L); }, 0xc.90fda9889f18779p-3L},
        {"XArcSin(-0.99999999999999999)", [] { return XArcSin(-0.99999999999999999L); }, -0xc.90fda9889f18779p-3L},
        {"XArcSin(0.9999999999)", [] { return XArcSin(0.9999999999L); }, 0xc.90f640020214721p-3L},
        {"XArcSin(0.5)", [] { return XArcSin(0.5L); }, 0x8.60a91c16b9b2c23p-4L},
        {"XArcSin(-0.3)", [] { return XArcSin(-0.3L); }, -0x9.c00acf0a7b7f5b8p-5L},
        {"XArcSin(1e-20)", [] { return XArcSin(1e-20L); }, 0xb.ce5086492111aebp-70L},
        {"XArcSin(1e-330)", [] { return XArcSin(1e-330L); }, 0xd.953e8624b85dd79p-1100L},
        {"XArcSin(0.7071067811865475244)", [] { return XArcSin(0.7071067811865475244L); }, 0xc.90fdaa22168c234p-4L},
        // arccos
        {"XArcCos(0.99999999999999999)", [] { return XArcCos(0.99999999999999999L); }, 0x9.97773abb820b3e4p-31L},
        {"XArcCos(-0.99999999999999999)", [] { return XArcCos(-0.99999999999999999L); }, 0xc.90fda9d55ad24d7p-2L},
        {"XArcCos(0.9999999999)", [] { return XArcCos(0.9999999999L); }, 0xe.d44028ef6271f73p-20L},
        {"XArcCos(0.5)", [] { return XArcCos(0.5L); }, 0x8.60a91c16b9b2c23p-3L},
        {"XArcCos(-0.3)", [] { return XArcCos(-0.3L); }, 0xf.01005de4b56bfa3p-3L},
        {"XArcCos(1e-20)", [] { return XArcCos(1e-20L); }, 0xc.90fdaa22168c235p-3L},
        {"XArcCos(0.7071067811865475244)", [] { return XArcCos(0.7071067811865475244L); }, 0xc.90fdaa22168c235p-4L},
        // hyperbolic
        {"XSinh(1e-10)", [] { return XSinh(1e-10L); }, 0xd.be6fecebdedd5bfp-37L},
        {"XSinh(1e-25)", [] { return XSinh(1e-25L); }, 0xf.79687aed3eec551p-87L},
        {"XSinh(-3e-7)", [] { return XSinh(-3e-7L); }, -0xa.10fafa06c1e5a12p-25L},
        {"XSinh(0.5)", [] { return XSinh(0.5L); }, 0x8.566807f31dcb652p-4L},
        {"XSinh(20)", [] { return XSinh(20); }, 0xe.758445b47401fcap24L},
        {"XSinh(-11000)", [] { return XSinh(-11000); }, -0xc.838961a26b2addap15865L},
        {"XCosh(1e-10)", [] { return XCosh(1e-10L); }, 0x8p-3L},
        {"XCosh(0.5)", [] { return XCosh(0.5L); }, 0x9.0560c3157468323p-3L},
        {"XCosh(-20)", [] { return XCosh(-20); }, 0xe.758445b47402058p24L},
        {"XCosh(11000)", [] { return XCosh(11000); }, 0xc.838961a26b2addap15865L},
        {"XTanh(1e-10)", [] { return XTanh(1e-10L); }, 0xd.be6fecebdedd5bfp-37L},
        {"XTanh(1e-25)", [] { return XTanh(1e-25L); }, 0xf.79687aed3eec551p-87L},
        {"XTanh(-3e-7)", [] { return XTanh(-3e-7L); }, -0xa.10fafa06c166202p-25L},
        {"XTanh(0.5)", [] { return XTanh(0.5L); }, 0xe.c9a9ebab4579b29p-5L},
        {"XTanh(20)", [] { return XTanh(20); }, 0xf.fffffffffffff63p-4L},
        {"XArSinh(1e-10)", [] { return XArSinh(1e-10L); }, 0xd.be6fecebdedd5bfp-37L},
        {"XArSinh(1e-25)", [] { return XArSinh(1e-25L); }, 0xf.79687aed3eec551p-87L},
        {"XArSinh(-3e-7)", [] { return XArSinh(-3e-7L); }, -0xa.10fafa06c190a08p-25L},
        {"XArSinh(0.5)", [] { return XArSinh(0.5L); }, 0xf.661657628b04ca6p-5L},
        {"XArSinh(1e2500)", [] { return XArSinh(1e2500L); }, 0xb.3e93f3dd691748ep9L},
        {"XArSinh(-1e10)", [] { return XArSinh(-1e10L); }, -0xb.dc08214d3e152eap1L},
        {"XArCosh(1.0000000001)", [] { return XArCosh(1.0000000001L); }, 0xe.d44028ff961dc98p-20L},
        {"XArCosh(1.5)", [] { return XArCosh(1.5L); }, 0xf.661657628b04ca6p-4L},
        {"XArCosh(1e10)", [] { return XArCosh(1e10L); }, 0xb.dc08214d3e152eap1L},
        {"XArCosh(1e4900)", [] { return XArCosh(1e4900L); }, 0xb.04d70becd478f1cp10L},
        {"XArTanh(1e-10)", [] { return XArTanh(1e-10L); }, 0xd.be6fecebdedd5bfp-37L},
        {"XArTanh(1e-25)", [] { return XArTanh(1e-25L); }, 0xf.79687aed3eec551p-87L},
        {"XArTanh(-3e-7)", [] { return XArTanh(-3e-7L); }, -0xa.10fafa06c210218p-25L},
        {"XArTanh(0.5)", [] { return XArTanh(0.5L); }, 0x8.c9f53d5681854bbp-4L},
        {"XArTanh(0.9999999999)", [] { return XArTanh(0.9999999999L); }, 0xb.dc08214d9125f0cp0L},
    });
}

// Degrees and grads with no rounded pi; gamma beside a pole, which magnifies any error of
// its argument.
TEST(MathTests, DegreesGradsAndGammaBesideAPoleCorrectlyRounded)
{
    // Near -1 the Extended spacing is 2^-63, about 1.1E-19, so -1.0000000000000000002 lies only
    // about two steps from the pole, and any error in its distance to -1 appears in the result at
    // full relative size. The degree and grad cases include angles millions of turns out and up to
    // about 1.2E17 degrees, which still have to round correctly.
    expectCorrectlyRounded({
        // gamma next to a pole
        {"XGamma(-9.999999999999999)", [] { return XGamma(-9.999999999999999L); }, 0x8.36503fb5acb2d1ap25L},
        {"XGamma(-10.000000000000001)", [] { return XGamma(-10.000000000000001L); }, -0x8.36503fb5aca7f22p25L},
        {"XGamma(-1.0000000000000000002)", [] { return XGamma(-1.0000000000000000002L); }, 0xf.ffffffffffffffep58L},
        {"XGamma(-2.9999999999999999996)", [] { return XGamma(-2.9999999999999999996L); }, -0xa.aaaaaaaaaaaaab1p55L},
        {"XGamma(-0.0000000000000000001)", [] { return XGamma(-0.0000000000000000001L); }, -0x8.ac7230489e80001p60L},
        {"XGamma(-25.000000000001)", [] { return XGamma(-25.000000000001L); }, 0x9.12c1f44a1f82e1bp-47L},
        // degrees
        {"XSinIn(1, Degrees)", [] { return XSinIn(1, Degrees); }, 0x8.ef8595c4ee8f2bp-9L},
        {"XSinIn(29.9, Degrees)", [] { return XSinIn(29.9L, Degrees); }, 0xf.f39c8f76639e233p-5L},
        {"XSinIn(44.5, Degrees)", [] { return XSinIn(44.5L, Degrees); }, 0xb.36eca1fa19b9025p-4L},
        {"XSinIn(89.999, Degrees)", [] { return XSinIn(89.999L, Degrees); }, 0xf.fffffff5888e8dp-4L},
        {"XSinIn(3600030.5, Degrees)", [] { return XSinIn(3600030.5L, Degrees); }, 0x8.1ee08be61b0ad82p-4L},
        {"XSinIn(-1e15, Degrees)", [] { return XSinIn(-1e15L, Degrees); }, 0xf.c1c5c6408e0badp-4L},
        {"XSinIn(123456789012345678, Degrees)", [] { return XSinIn(123456789012345678, Degrees); },
         -0x9.e3779b97f4a7c16p-5L},
        {"XCosIn(1, Degrees)", [] { return XCosIn(1, Degrees); }, 0xf.ff604bfad7c4dcfp-4L},
        {"XCosIn(59.9, Degrees)", [] { return XCosIn(59.9L, Degrees); }, 0x8.06301f6b1562f56p-4L},
        {"XCosIn(89.999, Degrees)", [] { return XCosIn(89.999L, Degrees); }, 0x9.268a908a9b6f79ap-19L},
        {"XCosIn(-3600030.5, Degrees)", [] { return XCosIn(-3600030.5L, Degrees); }, 0xd.c93ba8960548a8fp-4L},
        {"XCosIn(1e18, Degrees)", [] { return XCosIn(1e18L, Degrees); }, 0xb.1d0d3f05b9c4d17p-6L},
        {"XCosIn(0.001, Degrees)", [] { return XCosIn(0.001L, Degrees); }, 0xf.fffffff5888e8dp-4L},
        {"XTanIn(1, Degrees)", [] { return XTanIn(1, Degrees); }, 0x8.efdeca0852110c6p-9L},
        {"XTanIn(44.999, Degrees)", [] { return XTanIn(44.999L, Degrees); }, 0xf.ffdb65ff9b5389cp-4L},
        {"XTanIn(89.999, Degrees)", [] { return XTanIn(89.999L, Degrees); }, 0xd.fcfc78dc9c00c01p12L},
        {"XTanIn(-90.001, Degrees)", [] { return XTanIn(-90.001L, Degrees); }, 0xd.fcfc78dc9c00c01p12L},
        {"XTanIn(3600045.25, Degrees)", [] { return XTanIn(3600045.25L, Degrees); }, 0x8.11f35b296f1a5bcp-3L},
        {"XTanIn(1e17, Degrees)", [] { return XTanIn(1e17L, Degrees); }, -0xb.57b2402b509b25p-1L},
        {"XSinIn(1, Grads)", [] { return XSinIn(1, Grads); }, 0x8.0aca1c5307378f6p-9L},
        {"XSinIn(33.3, Grads)", [] { return XSinIn(33.3L, Grads); }, 0xf.fc48e72f52c7cbcp-5L},
        {"XSinIn(99.999, Grads)", [] { return XSinIn(99.999L, Grads); }, 0xf.fffffff785a6aa9p-4L},
        {"XSinIn(4000033.5, Grads)", [] { return XSinIn(4000033.5L, Grads); }, 0x8.0947956c23fff3bp-4L},
        {"XCosIn(1, Grads)", [] { return XCosIn(1, Grads); }, 0xf.ff7ea3c8b1890cap-4L},
        {"XCosIn(66.6, Grads)", [] { return XCosIn(66.6L, Grads); }, 0x8.03b6aa646231be3p-4L},
        {"XCosIn(99.999, Grads)", [] { return XCosIn(99.999L, Grads); }, 0x8.3c498216b009e4bp-19L},
        {"XCosIn(-4000033.5, Grads)", [] { return XCosIn(-4000033.5L, Grads); }, 0xd.d5ddc2b7219df41p-4L},
        {"XTanIn(1, Grads)", [] { return XTanIn(1, Grads); }, 0x8.0b0b23b824a986ap-9L},
        {"XTanIn(49.999, Grads)", [] { return XTanIn(49.999L, Grads); }, 0xf.ffdf0efbe0d6387p-4L},
        {"XTanIn(99.999, Grads)", [] { return XTanIn(99.999L, Grads); }, 0xf.8adfa2bd853ff34p12L},
        {"XTanIn(4000050.5, Grads)", [] { return XTanIn(4000050.5L, Grads); }, 0x8.206cdcb588da45ap-3L},
    });
}

}  // namespace
}  // namespace pelbrook
