// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "calculator/QelkitMath.h"

#include "base/CheckedArithmetic.h"

#include <array>
#include <cmath>

namespace pelbrook {

namespace {

constexpr Extended NearlyEqualFactor = 1E-15L;
constexpr Extended UnitTolerance = 1E-16L;        // "nearly 1" for the arcsine
constexpr Extended TangentLimit = 0x1p63L;        // 9223372036854775808
constexpr Extended NearOneBand = 0.1L;
constexpr Extended Log10Of2 = 0.3010299956639811952137389L;
constexpr Extended Log10OfE = 0.4342944819032518276511289L;
constexpr Extended Log2OfE = 1.442695040888963407359925L;
constexpr Extended HalfLnTwoPi = 0.9189385332046727417803297L;

// Taylor coefficients a1..a26 of 1/gamma(z) about 0 (the published series, to 20 digits).
constexpr std::array<Extended, 26> RecGammaSeries = {
    1.0L,
    0.57721566490153286061L,
    -0.65587807152025388108L,
    -0.042002635034095235529L,
    0.16653861138229148950L,
    -0.042197734555544336748L,
    -0.0096219715278769735621L,
    0.0072189432466630995424L,
    -0.0011651675918590651121L,
    -0.00021524167411495097282L,
    0.00012805028238811618615L,
    -0.000020134854780788238656L,
    -0.0000012504934821426706573L,
    0.0000011330272319816958824L,
    -2.0563384169776071035E-7L,
    6.1160951044814158179E-9L,
    5.0020076444692229301E-9L,
    -1.1812745704870201446E-9L,
    1.0434267116911005105E-10L,
    7.7822634399050712540E-12L,
    -3.6968056186422057082E-12L,
    5.1003702874544759790E-13L,
    -2.0583260535665067832E-14L,
    -5.3481225394230179824E-15L,
    1.2267786282382607902E-15L,
    -1.1812593016974587695E-16L,
};

[[noreturn]] void raise(const char* message)
{
    throw EMathError(message);
}

constexpr const char* NotDefined = "Not Defined for that Value";

// The platform functions signal their faults in the result: NaN for an invalid
// operation, an infinity for an overflow.
Extended finite(Extended result)
{
    if (std::isnan(result))
        throw EInvalidOp();
    if (std::isinf(result))
        throw EOverflow();
    return result;
}

Extended magnitude(Extended x)
{
    return std::fabs(x);
}

Extended withSignOf(Extended x, Extended value)
{
    return x < 0 ? -value : value;
}

bool closeTo(Extended a, Extended b, Extended factor)
{
    const Extended tolerance =
        (a == 0 || b == 0) ? factor : std::fmin(magnitude(a), magnitude(b)) * factor;
    return magnitude(b - a) <= tolerance;
}

bool isIntegral(Extended x)
{
    return IsZero(x - std::trunc(x));
}

// A zero or a negative integer: where gamma has its poles.
bool isGammaPole(Extended x)
{
    return IsZero(x) || (IsNegative(x) && NearlyEqual(std::trunc(x), x));
}

// |x| to the power n by repeated squaring. x is squared only while bits of n remain,
// so no square beyond what the result needs can overflow.
Extended powerBySquaring(Extended x, std::uint32_t n)
{
    Extended result = 1;
    for (;;) {
        if (n & 1u)
            result = checkedMul(result, x);
        n >>= 1;
        if (n == 0)
            return result;
        x = checkedMul(x, x);
    }
}

// |x|^y as 2^(y log2 |x|). When that overflows although the true result tends to zero
// (a huge exponent of the wrong sign for the base), the answer is 0.
Extended powerByLogarithm(Extended x, Extended y)
{
    const Extended base = magnitude(x);
    try {
        return XExp2(checkedMul(y, XLog2(base)));
    } catch (const EMathError&) {
        if ((base > 1) != (y > 0))
            return 0;
        throw;
    }
}

void requirePositive(Extended x)
{
    if (x < ZeroTolerance)
        raise("Value must be > 0");
}

// Sum of a_k u^k, k = 1..26, by Horner's rule.
Extended recGammaSeries(Extended u)
{
    Extended sum = 0;
    for (auto k = RecGammaSeries.rbegin(); k != RecGammaSeries.rend(); ++k)
        sum = (sum + *k) * u;
    return sum;
}

}  // namespace

bool IsNegative(Extended x)
{
    return x <= -ZeroTolerance;
}

bool NearlyEqual(Extended a, Extended b)
{
    return closeTo(a, b, NearlyEqualFactor);
}

Extended XFloor(Extended x)
{
    const Extended t = std::trunc(x);
    return x >= t ? t : t - 1;
}

Extended XCeil(Extended x)
{
    const Extended t = std::trunc(x);
    return x > t ? t + 1 : t;
}

Extended XSign(Extended x)
{
    if (IsNegative(x))
        return -1;
    return IsZero(x) ? 0 : 1;
}

Extended XLn(Extended x)
{
    if (x == 0)
        throw EZeroDivide();
    if (x < 0)
        throw EInvalidOp();
    return finite(std::log(x));
}

Extended XExp(Extended x)
{
    return finite(std::exp(x));
}

Extended XTan(Extended x)
{
    if (magnitude(x) >= TangentLimit)
        raise("Angle Magnitude Too Large");
    return finite(std::tan(x));
}

Extended XArcTan2(Extended x, Extended y)
{
    if (IsZero(x)) {
        if (IsZero(y))
            return 0;
        return y > 0 ? HalfPi : -HalfPi;
    }
    if (IsZero(y))
        return x > 0 ? 0 : Pi;
    return finite(std::atan2(y, x));
}

Extended XArcSin(Extended x)
{
    if (magnitude(x) > 1)
        raise("Invalid Value");
    if (IsZero(x))
        return 0;
    if (closeTo(magnitude(x), 1, UnitTolerance))
        return withSignOf(x, HalfPi);
    return XArcTan2(std::sqrt(1 - x * x), x);
}

Extended XArcCos(Extended x)
{
    if (magnitude(x) > 1)
        raise("Value must be <= 1");
    return XArcTan2(x, std::sqrt(1 - x * x));
}

// sinh and cosh work on e^|x| and take the sign from symmetry: with e^x itself, a large
// negative x would underflow to 0 and fail as a division by zero instead of an overflow.
Extended XSinh(Extended x)
{
    const Extended a = XExp(magnitude(x));
    return withSignOf(x, (a - 1 / a) / 2);
}

Extended XCosh(Extended x)
{
    const Extended a = XExp(magnitude(x));
    return (a + 1 / a) / 2;
}

// tanh through e^(-2|x|), which cannot overflow: tanh is bounded by 1 for every x.
Extended XTanh(Extended x)
{
    const Extended b = std::exp(-2 * magnitude(x));
    return withSignOf(x, (1 - b) / (1 + b));
}

// On |x| and signed afterwards: x + sqrt(x^2 + 1) cancels to nothing for large negative x.
Extended XArSinh(Extended x)
{
    const Extended a = magnitude(x);
    return withSignOf(x, XLn(a + std::sqrt(checkedMul(a, a) + 1)));
}

Extended XArCosh(Extended x)
{
    if (x < 1)
        raise(NotDefined);
    return XLn(x + std::sqrt(checkedMul(x, x) - 1));
}

Extended XArTanh(Extended x)
{
    if (magnitude(x) >= 1)
        raise(NotDefined);
    return XLn((1 + x) / (1 - x)) / 2;
}

// Near 1 the logarithm goes through log(1 + y), which keeps the digits of y = x - 1.
Extended XLog10(Extended x)
{
    requirePositive(x);
    const Extended y = x - 1;
    if (magnitude(y) < NearOneBand)
        return std::log1p(y) * Log10OfE;
    return std::log2(x) * Log10Of2;
}

Extended XLog2(Extended x)
{
    requirePositive(x);
    const Extended y = x - 1;
    if (magnitude(y) < NearOneBand)
        return std::log1p(y) * Log2OfE;
    return std::log2(x);
}

// exp2l splits x into its nearest integer n and the rest: 2^(x - n) scaled by 2^n.
Extended XExp2(Extended x)
{
    return finite(std::exp2(x));
}

Extended XtoI(Extended x, std::int32_t n)
{
    if (n == 0)
        return 1;
    if (x == 0) {
        if (n < 0)
            raise("Cannot Raise 0 to a Negative Power");
        return 0;
    }
    if (x == 1)
        return 1;
    if (x == -1)
        return (n & 1) ? -1 : 1;
    const std::uint32_t count =
        n < 0 ? 0u - static_cast<std::uint32_t>(n) : static_cast<std::uint32_t>(n);
    if (n > 0)
        return powerBySquaring(x, count);
    // When x^|n| overflows, (1/x)^|n| may still be representable or underflow to 0.
    try {
        return checkedDiv(1, powerBySquaring(x, count));
    } catch (const EMathError&) {
        return powerBySquaring(checkedDiv(1, x), count);
    }
}

Extended XtoY(Extended x, Extended y)
{
    if (IsZero(y))
        return 1;
    if (IsZero(x)) {
        if (y < 0)
            raise("Cannot Raise 0 to a Negative Power");
        return 0;
    }
    if (isIntegral(y)) {
        if (y >= -2147483648.0L && y <= 2147483647.0L)
            return XtoI(x, static_cast<std::int32_t>(y));
        const Extended power = powerByLogarithm(x, y);
        return (x > 0 || isIntegral(y / 2)) ? power : -power;
    }
    if (x < 0)
        raise("Invalid XtoY");
    return powerByLogarithm(x, y);
}

// Stirling's series in w = z - 1/2 after raising the argument above 10; negative
// arguments go through the reflection gamma(x) gamma(1 - x) = pi / sin(pi x).
Extended XLnGamma(Extended x)
{
    if (isGammaPole(x))
        raise(NotDefined);
    Extended z = x >= 0 ? x : 1 - x;
    Extended p = 1;
    while (z <= 10) {
        p *= z;
        z += 1;
    }
    const Extended w = z - 0.5L;
    const Extended f = 1 / (w * w);
    const Extended series =
        f * (f * (f * (f * 0.0005660478426014386L - 0.0007685928044064347L) + 0.002430554511376954L) -
             0.04166666666554424L);
    const Extended lnGamma = finite(w * (XLn(w) - 1 + series) + HalfLnTwoPi - XLn(p));
    if (x >= 0)
        return lnGamma;
    return finite(XLn(checkedDiv(Pi, std::sin(Pi * x))) - lnGamma);
}

// For x < 0: the series gives 1/gamma(u) for u in [-1, 0), and 1/gamma(u - 1) = (u - 1)/gamma(u)
// walks down to x. The walk ends at once when the product overflows (or is zero), so a
// huge negative x answers after a few thousand steps.
Extended XRecGamma(Extended x)
{
    if (IsZero(x))
        return 0;
    if (x > 0)
        return XExp(-XLnGamma(x));
    Extended u = x - std::trunc(x);
    if (IsZero(u))
        u = -1;
    Extended s = recGammaSeries(u);
    while (u > x && s != 0) {
        u -= 1;
        s = checkedMul(s, u);
    }
    return s;
}

// Far out on the negative axis 1/gamma overflows while gamma itself underflows to 0,
// and underflow is silent.
Extended XGamma(Extended x)
{
    if (isGammaPole(x))
        raise(NotDefined);
    if (x > 0)
        return XExp(XLnGamma(x));
    Extended reciprocal = 0;
    try {
        reciprocal = XRecGamma(x);
    } catch (const EOverflow&) {
        return 0;
    }
    if (IsZero(reciprocal))
        raise(NotDefined);
    return checkedDiv(1, reciprocal);
}

// nearbyint rounds ties to even like the FPU's integer store, and stays exact beyond the
// 64-bit integer range, where every extended value is already whole.
Extended XRoundTo(Extended x, std::int8_t places)
{
    if (IsZero(x))
        return 0;
    const Extended scale = XtoI(10, places);
    return checkedDiv(std::nearbyint(checkedMul(x, scale)), scale);
}

}  // namespace pelbrook
