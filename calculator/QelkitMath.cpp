// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "calculator/QelkitMath.h"

#include "base/CheckedArithmetic.h"
#include "base/MpfrLibrary.h"

#include <algorithm>
#include <cmath>

namespace pelbrook {

namespace {

constexpr Extended NearlyEqualFactor = 1E-15L;
constexpr Extended TangentLimit = 0x1p63L;  // 9223372036854775808

constexpr const char* NotDefined = "Not Defined for that Value";

[[noreturn]] void raise(const char* message)
{
    throw EMathError(message);
}

// A result of MPFR rounded to the extended type is NaN for an invalid operation and an
// infinity for an overflow.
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

// ---- The extended type in MPFR -----------------------------------------------------------

// The extended type: a 64-bit significand, and in MPFR's convention (significand in
// [1/2, 1)) exponents up to 2^16384 and down to the smallest subnormal, 2^-16445.
constexpr mpfr_prec_t ExtendedPrecision = 64;
constexpr mpfr_exp_t ExtendedEmax = 16384;
constexpr mpfr_exp_t ExtendedEmin = -16444;

// An MPFR number; a value given is taken exactly.
class Number {
public:
    explicit Number(mpfr_prec_t precision = ExtendedPrecision) { Mpfr().init2(m_value, precision); }
    explicit Number(Extended x) : Number() { Mpfr().set_ld(m_value, x, MPFR_RNDN); }
    Number(const Number&) = delete;
    Number& operator=(const Number&) = delete;
    ~Number() { Mpfr().clear(m_value); }

    operator mpfr_ptr() { return m_value; }
    operator mpfr_srcptr() const { return m_value; }

private:
    mpfr_t m_value;
};

// MPFR's exponent range narrowed to the extended type's for the rounding of one result,
// so overflow, underflow and subnormals come out as the extended type has them.
class ExtendedRange {
public:
    ExtendedRange() : m_emin(Mpfr().get_emin()), m_emax(Mpfr().get_emax())
    {
        Mpfr().set_emin(ExtendedEmin);
        Mpfr().set_emax(ExtendedEmax);
    }
    ExtendedRange(const ExtendedRange&) = delete;
    ExtendedRange& operator=(const ExtendedRange&) = delete;
    ~ExtendedRange()
    {
        Mpfr().set_emin(m_emin);
        Mpfr().set_emax(m_emax);
    }

private:
    mpfr_exp_t m_emin;
    mpfr_exp_t m_emax;
};

// The extended value of a result that `ternary` says is above (> 0), below or exactly the
// true one, rounded once more where it lies among the subnormals.
Extended extendedOf(Number& result, int ternary)
{
    Mpfr().subnormalize(result, ternary, MPFR_RNDN);
    return finite(Mpfr().get_ld(result, MPFR_RNDN));
}

// The correctly rounded extended value of an MPFR function of extended arguments.
template <class Function, class... Arguments>
Extended correctlyRounded(Function function, Arguments... arguments)
{
    const ExtendedRange range;
    Number result;
    const int ternary = function(result, static_cast<mpfr_srcptr>(Number(arguments))..., MPFR_RNDN);
    return extendedOf(result, ternary);
}

// The correctly rounded extended value of a result that MPFR has no single function for:
// `approximate` gives it at a precision with an error below 2^-(precision - lostBits)
// of its size, and the precision doubles until that settles the rounding.
template <class Approximation>
Extended roundedOnceSettled(Approximation approximate, mpfr_prec_t lostBits)
{
    for (mpfr_prec_t precision = 2 * ExtendedPrecision;; precision *= 2) {
        Number approximation(precision);
        approximate(approximation, precision);
        const bool settled =
            Mpfr().can_round(approximation, precision - lostBits, MPFR_RNDN, MPFR_RNDN, ExtendedPrecision);
        // An exact midpoint between two extended values never settles; 4096 bits decide
        // every case but that, where rounding to the even one is right anyway.
        if (settled || precision >= 4096 || !Mpfr().number_p(approximation)) {
            const ExtendedRange range;
            Number result;
            const int ternary = Mpfr().set(result, approximation, MPFR_RNDN);
            return extendedOf(result, Mpfr().check_range(result, ternary, MPFR_RNDN));
        }
    }
}

// sin, cos and tan of an angle in degrees or grads: MPFR's sinu, cosu and tanu take the
// angle in units of which a full turn holds the given number, with no rounded pi.
using TurnFunction = int (*)(mpfr_ptr, mpfr_srcptr, unsigned long, mpfr_rnd_t);

Extended inTurns(TurnFunction function, Extended x, const AngleUnit& unit)
{
    return correctlyRounded([function, &unit](mpfr_ptr r, mpfr_srcptr angle,
                                              mpfr_rnd_t rnd) { return function(r, angle, unit.fullTurn, rnd); },
                            x);
}

// Exact zeros come out unsigned: cos 90 degrees is 0, not -0.
Extended unsignedZero(Extended value)
{
    return value == 0 ? 0 : value;
}

// True when x is an odd number of quarter turns, where the tangent has a pole.
bool isOddQuarterTurn(Extended x, const AngleUnit& unit)
{
    int quotient = 0;
    return std::remquo(x, unit.quarterTurn, &quotient) == 0 && quotient % 2 != 0;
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
    return correctlyRounded(Mpfr().log, x);
}

Extended XExp(Extended x)
{
    return correctlyRounded(Mpfr().exp, x);
}

Extended XSin(Extended x)
{
    return correctlyRounded(Mpfr().sin, x);
}

Extended XCos(Extended x)
{
    return correctlyRounded(Mpfr().cos, x);
}

Extended XTan(Extended x)
{
    if (magnitude(x) >= TangentLimit)
        raise("Angle Magnitude Too Large");
    return correctlyRounded(Mpfr().tan, x);
}

Extended XArcTan(Extended x)
{
    return correctlyRounded(Mpfr().atan, x);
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
    return correctlyRounded(Mpfr().atan2, y, x);
}

Extended XArcSin(Extended x)
{
    if (magnitude(x) > 1)
        raise("Invalid Value");
    return correctlyRounded(Mpfr().asin, x);
}

Extended XArcCos(Extended x)
{
    if (magnitude(x) > 1)
        raise("Value must be <= 1");
    return correctlyRounded(Mpfr().acos, x);
}

Extended XSinIn(Extended x, const AngleUnit& unit)
{
    return unsignedZero(inTurns(Mpfr().sinu, x, unit));
}

Extended XCosIn(Extended x, const AngleUnit& unit)
{
    return unsignedZero(inTurns(Mpfr().cosu, x, unit));
}

// The tangent keeps the radian routine's limit on the angle's size.
Extended XTanIn(Extended x, const AngleUnit& unit)
{
    if (magnitude(x) * unit.radians >= TangentLimit)
        raise("Angle Magnitude Too Large");
    if (isOddQuarterTurn(x, unit))
        raise(NotDefined);
    return unsignedZero(inTurns(Mpfr().tanu, x, unit));
}

Extended XSinh(Extended x)
{
    return correctlyRounded(Mpfr().sinh, x);
}

Extended XCosh(Extended x)
{
    return correctlyRounded(Mpfr().cosh, x);
}

Extended XTanh(Extended x)
{
    return correctlyRounded(Mpfr().tanh, x);
}

Extended XArSinh(Extended x)
{
    return correctlyRounded(Mpfr().asinh, x);
}

Extended XArCosh(Extended x)
{
    if (x < 1)
        raise(NotDefined);
    return correctlyRounded(Mpfr().acosh, x);
}

Extended XArTanh(Extended x)
{
    if (magnitude(x) >= 1)
        raise(NotDefined);
    return correctlyRounded(Mpfr().atanh, x);
}

// Every positive value has a logarithm, also those below the zero tolerance.
Extended XLog10(Extended x)
{
    if (!(x > 0))
        raise("Value must be > 0");
    return correctlyRounded(Mpfr().log10, x);
}

Extended XLog2(Extended x)
{
    if (!(x > 0))
        raise("Value must be > 0");
    return correctlyRounded(Mpfr().log2, x);
}

Extended XExp2(Extended x)
{
    return correctlyRounded(Mpfr().exp2, x);
}

Extended XtoI(Extended x, std::int32_t n)
{
    if (n == 0)
        return 1;
    if (x == 0 && n < 0)
        raise("Cannot Raise 0 to a Negative Power");
    return correctlyRounded(
        [n](mpfr_ptr r, mpfr_srcptr base, mpfr_rnd_t rnd) { return Mpfr().pow_si(r, base, n, rnd); }, x);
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
    if (x < 0 && !isWhole(y))
        raise("Invalid XtoY");
    return correctlyRounded(Mpfr().pow, x, y);
}

// x to the power 1/y, where 1/y is the true quotient, not its rounding: a whole y takes
// MPFR's root; any other y the power to 1/y computed wider until the rounding is settled.
// The error of 1/y grows by the factor |ln x / y| < 2^14 |1/y| in the power.
Extended XRoot(Extended x, Extended y)
{
    const Extended reciprocal = checkedDiv(1, y);
    if (isWhole(reciprocal) && reciprocal * y == 1)  // y = 1/2^k: a whole power
        return XtoY(x, reciprocal);
    if (x < 0)
        raise("Invalid XtoY");
    if (x == 0)
        return XtoY(x, reciprocal);
    if (isWhole(y) && magnitude(y) <= 0x1p62L) {
        const auto degree = static_cast<long>(y);
        return correctlyRounded(
            [degree](mpfr_ptr r, mpfr_srcptr base, mpfr_rnd_t rnd) { return Mpfr().rootn_si(r, base, degree, rnd); },
            x);
    }
    const int exponentOfReciprocal = std::ilogb(reciprocal) + 1;
    return roundedOnceSettled(
        [x, y](mpfr_ptr root, mpfr_prec_t precision) {
            Number exponent(precision);
            Mpfr().ui_div(exponent, 1, Number(y), MPFR_RNDN);
            Mpfr().pow(root, Number(x), exponent, MPFR_RNDN);
        },
        16 + std::max(exponentOfReciprocal, 0));
}

Extended XLnGamma(Extended x)
{
    if (isGammaPole(x))
        raise(NotDefined);
    int sign = 1;
    const Extended lnGamma = correctlyRounded(
        [&sign](mpfr_ptr r, mpfr_srcptr z, mpfr_rnd_t rnd) { return Mpfr().lgamma(r, &sign, z, rnd); }, x);
    if (sign < 0)
        throw EInvalidOp();  // the logarithm of a negative gamma
    return lnGamma;
}

// Far out on the negative axis gamma underflows to 0, so its reciprocal overflows; where
// gamma overflows, its reciprocal underflows silently to 0. Gamma and the division each
// round once: within 2 units of the wider precision.
Extended XRecGamma(Extended x)
{
    if (isGammaPole(x))
        return 0;
    return roundedOnceSettled(
        [x](mpfr_ptr reciprocal, mpfr_prec_t) {
            Mpfr().gamma(reciprocal, Number(x), MPFR_RNDN);
            Mpfr().ui_div(reciprocal, 1, reciprocal, MPFR_RNDN);
        },
        2);
}

Extended XGamma(Extended x)
{
    if (isGammaPole(x))
        raise(NotDefined);
    return correctlyRounded(Mpfr().gamma, x);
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
