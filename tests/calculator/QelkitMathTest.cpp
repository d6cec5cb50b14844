// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "calculator/QelkitMath.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <functional>
#include <string>
#include <vector>

namespace pelbrook {
namespace {

// Tolerances relative to the expected value: exact, a few units in the last place of the
// platform functions, and the accuracy of the 16-digit gamma approximations.
constexpr Extended Exact = 0;
constexpr Extended FewUlps = 0x1p-60L;
constexpr Extended GammaAccuracy = 1E-15L;

struct ValueCase {
    const char* name;
    std::function<Extended()> compute;
    Extended expected;
    Extended tolerance;
};

void expectValues(const std::vector<ValueCase>& cases)
{
    for (const ValueCase& c : cases) {
        SCOPED_TRACE(c.name);
        Extended actual = 0;
        ASSERT_NO_THROW(actual = c.compute());
        if (c.tolerance == Exact)
            EXPECT_EQ(actual, c.expected);
        else
            EXPECT_LE(std::fabs(actual - c.expected), c.tolerance * std::fabs(c.expected))
                << "actual " << actual;
    }
}

struct ErrorCase {
    const char* name;
    std::function<Extended()> compute;
    std::string message;
};

void expectErrors(const std::vector<ErrorCase>& cases)
{
    for (const ErrorCase& c : cases) {
        SCOPED_TRACE(c.name);
        try {
            const Extended value = c.compute();
            ADD_FAILURE() << "no error, value " << value;
        } catch (const EMathError& error) {
            EXPECT_EQ(error.what(), c.message);
        }
    }
}

TEST(MathTests, ZeroAndSignTests)
{
    EXPECT_TRUE(IsNegative(-ZeroTolerance));
    EXPECT_FALSE(IsNegative(-ZeroTolerance / 2)) << "below the tolerance counts as zero";
    EXPECT_FALSE(IsNegative(0));
    EXPECT_TRUE(NearlyEqual(1, 1 + 1E-16L));
    EXPECT_FALSE(NearlyEqual(1, 1 + 1E-14L));
    EXPECT_TRUE(NearlyEqual(1E20L, 1E20L + 1E4L)) << "the tolerance scales with the smaller";
    EXPECT_TRUE(NearlyEqual(0, 1E-16L)) << "against exact zero the tolerance is absolute";
    EXPECT_FALSE(NearlyEqual(0, 1E-14L));
}

TEST(MathTests, RoundingAndSign)
{
    expectValues({
        {"floor of -2.5", [] { return XFloor(-2.5L); }, -3, Exact},
        {"floor of 2.5", [] { return XFloor(2.5L); }, 2, Exact},
        {"floor of a whole negative", [] { return XFloor(-3); }, -3, Exact},
        {"ceiling of -2.5", [] { return XCeil(-2.5L); }, -2, Exact},
        {"ceiling of 2.5", [] { return XCeil(2.5L); }, 3, Exact},
        {"ceiling of a whole number", [] { return XCeil(3); }, 3, Exact},
        {"floor beyond the 64-bit range", [] { return XFloor(-1E30L); }, -1E30L, Exact},
        {"sign of a negative", [] { return XSign(-1E-300L); }, -1, Exact},
        {"sign below the tolerance", [] { return XSign(-1E-330L); }, 0, Exact},
        {"sign of a positive", [] { return XSign(7); }, 1, Exact},
        {"round a tie down to even", [] { return XRoundTo(2.5L, 0); }, 2, Exact},
        {"round a tie up to even", [] { return XRoundTo(3.5L, 0); }, 4, Exact},
        {"round a negative tie to even", [] { return XRoundTo(-2.5L, 0); }, -2, Exact},
        {"round to hundreds", [] { return XRoundTo(1234, -2); }, 1200, Exact},
        {"round to two decimals", [] { return XRoundTo(3.14159L, 2); }, 3.14L, Exact},
        {"round zero", [] { return XRoundTo(0, 5); }, 0, Exact},
        {"round beyond the 64-bit integers", [] { return XRoundTo(1E20L, 0); }, 1E20L, Exact},
    });
}

TEST(MathTests, Trigonometry)
{
    expectValues({
        {"tangent of 1", [] { return XTan(1); }, 1.557407724654902230507L, FewUlps},
        {"atan2 of the origin", [] { return XArcTan2(0, 0); }, 0, Exact},
        {"atan2 up the y axis", [] { return XArcTan2(0, 2); }, HalfPi, Exact},
        {"atan2 down the y axis", [] { return XArcTan2(0, -2); }, -HalfPi, Exact},
        {"atan2 along +x", [] { return XArcTan2(3, 0); }, 0, Exact},
        {"atan2 along -x", [] { return XArcTan2(-3, 0); }, Pi, Exact},
        {"atan2 first quadrant", [] { return XArcTan2(1, 1); }, 0.7853981633974483096157L, FewUlps},
        {"atan2 third quadrant", [] { return XArcTan2(-1, -1); }, -2.356194490192344928847L, FewUlps},
        {"arcsin of 1", [] { return XArcSin(1); }, HalfPi, Exact},
        {"arcsin of -1", [] { return XArcSin(-1); }, -HalfPi, Exact},
        {"arcsin nearly 1", [] { return XArcSin(1 - 0x1p-63L); }, HalfPi, Exact},
        {"arcsin of 0.5", [] { return XArcSin(0.5L); }, 0.5235987755982988730771L, FewUlps},
        {"arccos of 0", [] { return XArcCos(0); }, HalfPi, Exact},
        {"arccos of 1", [] { return XArcCos(1); }, 0, Exact},
        {"arccos of -1", [] { return XArcCos(-1); }, Pi, Exact},
        {"arccos of 0.5", [] { return XArcCos(0.5L); }, 1.047197551196597746154L, FewUlps},
        {"arccos of -0.5", [] { return XArcCos(-0.5L); }, 2 * 1.047197551196597746154L, FewUlps},
    });
    expectErrors({
        {"tangent of 1E19", [] { return XTan(1E19L); }, "Angle Magnitude Too Large"},
        {"tangent at the limit", [] { return XTan(-0x1p63L); }, "Angle Magnitude Too Large"},
        {"arcsin of -2", [] { return XArcSin(-2); }, "Invalid Value"},
        {"arcsin just above 1", [] { return XArcSin(1.0000001L); }, "Invalid Value"},
        {"arccos just above 1", [] { return XArcCos(1.0000001L); }, "Value must be <= 1"},
        {"arccos below -1", [] { return XArcCos(-1.5L); }, "Value must be <= 1"},
    });
    EXPECT_NO_THROW(XTan(-0x1p63L + 1)) << "just inside the tangent limit";
}

TEST(MathTests, Hyperbolic)
{
    expectValues({
        {"sinh of 1", [] { return XSinh(1); }, 1.175201193643801456882L, FewUlps},
        {"sinh is odd", [] { return XSinh(-1); }, -1.175201193643801456882L, FewUlps},
        {"cosh of -1", [] { return XCosh(-1); }, 1.543080634815243778478L, FewUlps},
        {"tanh of 0.5", [] { return XTanh(0.5L); }, 0.4621171572600097585023L, FewUlps},
        {"tanh far out is 1", [] { return XTanh(20000); }, 1, Exact},
        {"tanh far out negative is -1", [] { return XTanh(-20000); }, -1, Exact},
        {"arsinh of a large negative", [] { return XArSinh(-1E10L); }, -23.7189981105004021496L, FewUlps},
        {"arsinh of 0", [] { return XArSinh(0); }, 0, Exact},
        {"arcosh of 1", [] { return XArCosh(1); }, 0, Exact},
        {"arcosh of 2", [] { return XArCosh(2); }, 1.316957896924816708625L, FewUlps},
        {"artanh of 0.5", [] { return XArTanh(0.5L); }, 0.5493061443340548456976L, FewUlps},
    });
    expectErrors({
        {"sinh overflows", [] { return XSinh(20000); }, "Floating point overflow"},
        {"sinh overflows negative", [] { return XSinh(-20000); }, "Floating point overflow"},
        {"cosh overflows", [] { return XCosh(-20000); }, "Floating point overflow"},
        {"arcosh below 1", [] { return XArCosh(0.5L); }, "Not Defined for that Value"},
        {"artanh of 1", [] { return XArTanh(1); }, "Not Defined for that Value"},
        {"artanh of -1", [] { return XArTanh(-1); }, "Not Defined for that Value"},
    });
}

TEST(MathTests, LogarithmsAndExponentials)
{
    expectValues({
        {"log10 near 1", [] { return XLog10(1.05L); }, 0.02118929906993807277557L, FewUlps},
        {"log10 a hair above 1", [] { return XLog10(1 + 0x1p-40L); }, 3.949885303000467805632E-13L, FewUlps},
        {"log10 of 1", [] { return XLog10(1); }, 0, Exact},
        {"log10 of 1000", [] { return XLog10(1000); }, 3, FewUlps},
        {"log2 of 8", [] { return XLog2(8); }, 3, Exact},
        {"log2 of a quarter", [] { return XLog2(0.25L); }, -2, Exact},
        {"exp2 of 10", [] { return XExp2(10); }, 1024, Exact},
        {"exp2 of a half", [] { return XExp2(0.5L); }, 1.414213562373095048802L, FewUlps},
        {"exp2 underflows silently", [] { return XExp2(-20000); }, 0, Exact},
        {"ln of e", [] { return XLn(2.718281828459045235360L); }, 1, FewUlps},
    });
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

TEST(MathTests, IntegerPowers)
{
    expectValues({
        {"2 to the 10th", [] { return XtoI(2, 10); }, 1024, Exact},
        {"2 to the -2nd", [] { return XtoI(2, -2); }, 0.25L, Exact},
        {"-2 cubed", [] { return XtoI(-2, 3); }, -8, Exact},
        {"anything to the 0th", [] { return XtoI(0, 0); }, 1, Exact},
        {"0 to a positive power", [] { return XtoI(0, 5); }, 0, Exact},
        {"1 to the most negative power", [] { return XtoI(1, INT32_MIN); }, 1, Exact},
        {"-1 to an even power", [] { return XtoI(-1, INT32_MIN); }, 1, Exact},
        {"-1 to an odd power", [] { return XtoI(-1, INT32_MAX); }, -1, Exact},
        {"10^-5000 through 0.1^5000", [] { return XtoI(10, -5000); }, 0, Exact},
        {"2 to the most negative power", [] { return XtoI(2, INT32_MIN); }, 0, Exact},
        {"a huge base to the 1st", [] { return XtoI(1E3000L, 1); }, 1E3000L, Exact},
        {"a tiny base to the -1st", [] { return XtoI(0x1p-10000L, -1); }, 0x1p10000L, Exact},
    });
    expectErrors({
        {"0 to a negative power", [] { return XtoI(0, -1); }, "Cannot Raise 0 to a Negative Power"},
        {"overflow", [] { return XtoI(10, 5000); }, "Floating point overflow"},
        {"overflow of the reciprocal too", [] { return XtoI(0.5L, INT32_MIN); }, "Floating point overflow"},
    });
}

TEST(MathTests, RealPowers)
{
    expectValues({
        {"-2 cubed", [] { return XtoY(-2, 3); }, -8, Exact},
        {"5 to the 0th", [] { return XtoY(5, 0); }, 1, Exact},
        {"0 to the 0th", [] { return XtoY(0, 0); }, 1, Exact},
        {"0 to a positive power", [] { return XtoY(0, 2.5L); }, 0, Exact},
        {"square root of 2", [] { return XtoY(2, 0.5L); }, 1.414213562373095048802L, FewUlps},
        {"-1 to an odd power beyond 32 bits", [] { return XtoY(-1, 3000000001.0L); }, -1, Exact},
        {"-1 to an even power beyond 32 bits", [] { return XtoY(-1, 3000000000.0L); }, 1, Exact},
        {"10 to a huge negative power tends to 0", [] { return XtoY(10, -1E10L); }, 0, Exact},
        {"a half to a huge power tends to 0", [] { return XtoY(0.5L, 1E10L); }, 0, Exact},
        {"exponent product overflows towards 0", [] { return XtoY(1E100L, -1E4930L); }, 0, Exact},
    });
    expectErrors({
        {"0 to a negative power", [] { return XtoY(0, -1); }, "Cannot Raise 0 to a Negative Power"},
        {"cube root of a negative", [] { return XtoY(-8, 1.0L / 3); }, "Invalid XtoY"},
        {"10 to a huge power", [] { return XtoY(10, 1E10L); }, "Floating point overflow"},
        {"exponent product overflows upwards", [] { return XtoY(1E100L, 1E4930L); }, "Floating point overflow"},
    });
}

TEST(MathTests, GammaFamily)
{
    const Extended rootPi = 1.772453850905516027298L;
    expectValues({
        {"gamma of 5", [] { return XGamma(5); }, 24, GammaAccuracy},
        {"gamma of a half", [] { return XGamma(0.5L); }, rootPi, GammaAccuracy},
        {"gamma of -0.5", [] { return XGamma(-0.5L); }, -2 * rootPi, GammaAccuracy},
        {"gamma of -2.5", [] { return XGamma(-2.5L); }, -0.9453087204829418812257L, GammaAccuracy},
        {"gamma of 10.5", [] { return XGamma(10.5L); }, 1133278.388948785567335L, GammaAccuracy},
        {"ln gamma of -1.5", [] { return XLnGamma(-1.5L); }, 0.8600470153764810145109L, GammaAccuracy},
        {"ln gamma of 100", [] { return XLnGamma(100); }, 359.134205369575398776L, GammaAccuracy},
        {"reciprocal gamma of 0", [] { return XRecGamma(0); }, 0, Exact},
        {"reciprocal gamma of 3.5", [] { return XRecGamma(3.5L); }, 0.3009011112254700197056L, GammaAccuracy},
        {"reciprocal gamma of -0.5", [] { return XRecGamma(-0.5L); }, -0.282094791773878143474L, GammaAccuracy},
        {"gamma far out on the negative axis underflows", [] { return XGamma(-123456789012.5L); }, 0, Exact},
    });
    expectErrors({
        {"gamma of 0", [] { return XGamma(0); }, "Not Defined for that Value"},
        {"gamma of -2", [] { return XGamma(-2); }, "Not Defined for that Value"},
        {"ln gamma of -3", [] { return XLnGamma(-3); }, "Not Defined for that Value"},
        {"ln gamma where gamma is negative", [] { return XLnGamma(-0.5L); }, "Invalid floating point operation"},
        {"gamma overflows", [] { return XGamma(1760); }, "Floating point overflow"},
        {"reciprocal gamma far out overflows at once", [] { return XRecGamma(-123456789012.5L); },
         "Floating point overflow"},
    });
}

}  // namespace
}  // namespace pelbrook
