// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "calculator/QelkitMath.h"

#include "base/CheckedArithmetic.h"

#include <cmath>
#include <limits>
#include <optional>

namespace pelbrook {

namespace {

constexpr Extended NearlyEqualFactor = 1E-15L;
constexpr Extended TangentLimit = 0x1p63L;  // 9223372036854775808

// 25! is the largest factorial whose 64-bit significand holds it exactly.
constexpr int LargestExactFactorialArgument = 26;

constexpr const char* NotDefined = "Not Defined for that Value";

[[noreturn]] void raise(const char* message)
{
    throw EMathError(message);
}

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

bool isWhole(Extended x)
{
    return x == std::trunc(x);
}

// Zero and the negative integers, exactly: gamma is finite a hair beside each of them,
// also beside 0 (gamma of 1E-400 is about 1E400).
bool isGammaPole(Extended x)
{
    return x == 0 || (x < 0 && isWhole(x));
}

// (n - 1)! for a whole n in 1..26: every partial product is exact.
std::optional<Extended> exactGamma(Extended x)
{
    if (x < 1 || x > LargestExactFactorialArgument || !isWhole(x))
        return std::nullopt;
    Extended product = 1;
    for (Extended factor = 2; factor < x; factor += 1)
        product *= factor;
    return product;
}

// An angle as a whole number of quarter turns (0..3) plus a remainder of at most half
// a quarter turn. remquo is exact, so no turn adds an error however many there are.
struct ReducedAngle {
    Extended remainder;
    int quadrant;
};

ReducedAngle reduce(Extended x, const AngleUnit& unit)
{
    int quotient = 0;
    const Extended remainder = std::remquo(x, unit.quarterTurn, &quotient);
    return {remainder, quotient & 3};
}

// True when `multiple` times r is exactly the quarter turn. The plain product is rounded,
// so the fma (slow for this type, so only asked when the product matches) confirms it:
// 33.3... grads, the nearest value to a third of 100, does not count.
bool isExactPart(Extended r, Extended multiple, const AngleUnit& unit)
{
    return multiple * magnitude(r) == unit.quarterTurn && std::fma(multiple, magnitude(r), -unit.quarterTurn) == 0;
}

// Exact zeros come out unsigned: cos 90 degrees is 0, not -0.
Extended unsignedZero(Extended value)
{
    return value == 0 ? 0 : value;
}

// sine and cosine of a reduced remainder: sin 30 degrees is exactly one half.
Extended sineOfRemainder(Extended r, const AngleUnit& unit)
{
    if (isExactPart(r, 3, unit))
        return withSignOf(r, 0.5L);
    return std::sin(r * unit.radians);
}

Extended cosineOfRemainder(Extended r, const AngleUnit& unit)
{
    return std::cos(r * unit.radians);
}

// The sine of `quadrant` quarter turns plus r: sin r, cos r, -sin r, -cos r.
Extended sineInQuadrant(int quadrant, Extended r, const AngleUnit& unit)
{
    const Extended value = quadrant % 2 == 0 ? sineOfRemainder(r, unit) : cosineOfRemainder(r, unit);
    return unsignedZero(quadrant >= 2 ? -value : value);
}

// tan 45 degrees (50 grads) is exactly 1.
Extended tangentOfRemainder(Extended r, const AngleUnit& unit)
{
    if (isExactPart(r, 2, unit))
        return withSignOf(r, 1);
    return std::tan(r * unit.radians);
}

// x^n for a whole n; powl handles the signs, and underflows silently to 0 where the
// power tends to zero (10^-5000). A negative n goes through 1 / x^|n| while that power is
// a normal value: 10^-2 is then the correctly rounded 0.01, as 10^2 is exact, where powl
// misses it by an ulp.
Extended wholePower(Extended x, Extended n)
{
    if (n < 0) {
        const Extended reciprocal = std::pow(x, -n);
        if (std::isnormal(reciprocal))
            return 1 / reciprocal;
    }
    return finite(std::pow(x, n));
}

// log10l misses powers of ten by an ulp (log 1000 = 3.0000000000000000002). For the
// extended value nearest 10^k the correctly rounded logarithm is k, and log10l is within
// an ulp; so a result within an ulp of a whole number is that number, which for any
// other argument is still within 2 ulps of the true logarithm.
Extended wholeWithinUlp(Extended logarithm)
{
    const Extended whole = std::nearbyint(logarithm);
    const Extended size = magnitude(whole);
    const Extended ulp = std::nextafter(size, std::numeric_limits<Extended>::infinity()) - size;
    return magnitude(logarithm - whole) <= ulp ? whole : logarithm;
}

// An integer root y of x lands on the exact root when there is one: the computed root is
// within an ulp or two, so the exact root, if representable, is it or a neighbour, and
// a neighbour whose y-th power rounds to x is within half an ulp of the true root anyway.
std::optional<Extended> exactRoot(Extended x, Extended y, Extended root)
{
    if (!isWhole(y) || magnitude(y) < 2)
        return std::nullopt;
    constexpr Extended Infinity = std::numeric_limits<Extended>::infinity();
    for (const Extended candidate : {root, std::nextafter(root, -Infinity), std::nextafter(root, Infinity)})
        if (std::pow(candidate, y) == x)
            return candidate;
    return std::nullopt;
}

}  // namespace

bool IsNegative(Extended x)
{
    return x <= -ZeroTolerance;
}

bool NearlyEqual(Extended a, Extended b)
{
    const Extended tolerance =
        (a == 0 || b == 0) ? NearlyEqualFactor : std::fmin(magnitude(a), magnitude(b)) * NearlyEqualFactor;
    return magnitude(b - a) <= tolerance;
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

// (1 - x)(1 + x) keeps the digits of 1 - x^2 near |x| = 1, where 1 - x * x loses them,
// and the arctangent of the two sides is exact at the ends: arcsin(1) is pi/2.
Extended XArcSin(Extended x)
{
    if (magnitude(x) > 1)
        raise("Invalid Value");
    return std::atan2(x, std::sqrt((1 - x) * (1 + x)));
}

Extended XArcCos(Extended x)
{
    if (magnitude(x) > 1)
        raise("Value must be <= 1");
    return std::atan2(std::sqrt((1 - x) * (1 + x)), x);
}

Extended XSinIn(Extended x, const AngleUnit& unit)
{
    const auto [r, quadrant] = reduce(x, unit);
    return sineInQuadrant(quadrant, r, unit);
}

// cos x = sin(x + a quarter turn)
Extended XCosIn(Extended x, const AngleUnit& unit)
{
    const auto [r, quadrant] = reduce(x, unit);
    return sineInQuadrant((quadrant + 1) & 3, r, unit);
}

// The tangent keeps the radian routine's limit on the angle's size.
Extended XTanIn(Extended x, const AngleUnit& unit)
{
    if (magnitude(x) * unit.radians >= TangentLimit)
        raise("Angle Magnitude Too Large");
    const auto [r, quadrant] = reduce(x, unit);
    if (quadrant % 2 == 0)
        return unsignedZero(tangentOfRemainder(r, unit));
    if (r == 0)
        raise(NotDefined);
    return -1 / tangentOfRemainder(r, unit);
}

Extended XSinh(Extended x)
{
    return finite(std::sinh(x));
}

Extended XCosh(Extended x)
{
    return finite(std::cosh(x));
}

Extended XTanh(Extended x)
{
    return std::tanh(x);
}

Extended XArSinh(Extended x)
{
    return std::asinh(x);
}

Extended XArCosh(Extended x)
{
    if (x < 1)
        raise(NotDefined);
    return std::acosh(x);
}

Extended XArTanh(Extended x)
{
    if (magnitude(x) >= 1)
        raise(NotDefined);
    return std::atanh(x);
}

// Every positive value has a logarithm, also those below the zero tolerance.
Extended XLog10(Extended x)
{
    if (!(x > 0))
        raise("Value must be > 0");
    return wholeWithinUlp(finite(std::log10(x)));
}

Extended XLog2(Extended x)
{
    if (!(x > 0))
        raise("Value must be > 0");
    return finite(std::log2(x));
}

Extended XExp2(Extended x)
{
    return finite(std::exp2(x));
}

Extended XtoI(Extended x, std::int32_t n)
{
    if (n == 0)
        return 1;
    if (x == 0 && n < 0)
        raise("Cannot Raise 0 to a Negative Power");
    return wholePower(x, n);
}

// Only an exact zero base is zero: 1E-400 ^ 0.5 is 1E-200, a value like any other.
Extended XtoY(Extended x, Extended y)
{
    if (IsZero(y))
        return 1;
    if (x == 0) {
        if (y < 0)
            raise("Cannot Raise 0 to a Negative Power");
        return 0;
    }
    if (!isWhole(y)) {
        if (x < 0)
            raise("Invalid XtoY");
        return finite(std::pow(x, y));
    }
    return wholePower(x, y);
}

// 1/y is rounded, and x^(rounded 1/y) would carry that rounding times ln x: thousands
// of ulps for a large x. The rest lo = 1/y - hi is exact through fma, and
// x^(hi + lo) = x^hi (1 + lo ln|x|) to far below an ulp.
Extended XRoot(Extended x, Extended y)
{
    const Extended hi = checkedDiv(1, y);
    const Extended lo = std::fma(-hi, y, 1) / y;
    const Extended power = XtoY(x, hi);
    if (lo == 0 || power == 0)
        return power;
    const Extended root = finite(power + power * (lo * std::log(magnitude(x))));
    return exactRoot(x, y, root).value_or(root);
}

Extended XLnGamma(Extended x)
{
    if (isGammaPole(x))
        raise(NotDefined);
    int sign = 1;
    const Extended lnGamma = finite(lgammal_r(x, &sign));
    if (sign < 0)
        throw EInvalidOp();  // the logarithm of a negative gamma
    return lnGamma;
}

// Far out on the negative axis gamma underflows to 0, so its reciprocal overflows; where
// gamma overflows, its reciprocal underflows silently to 0.
Extended XRecGamma(Extended x)
{
    if (isGammaPole(x))
        return 0;
    const Extended gamma = std::tgamma(x);
    if (std::isinf(gamma))
        return 0;
    if (gamma == 0)
        throw EOverflow();
    return checkedDiv(1, gamma);
}

Extended XGamma(Extended x)
{
    if (isGammaPole(x))
        raise(NotDefined);
    if (const std::optional<Extended> factorial = exactGamma(x))
        return *factorial;
    return finite(std::tgamma(x));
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
