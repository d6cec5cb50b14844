// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include "base/Extended.h"
#include "base/MathError.h"

#include <cstdint>

namespace pelbrook {

// Extended-precision routines behind the calculator's functions. Each returns a finite
// value or raises an EMathError (its own messages, or the platform's overflow,
// division-by-zero and invalid-operation errors); none hands on an infinity or a NaN.
// Each result is the correctly rounded one, computed by MPFR at the extended type's
// precision and exponent range (subnormals included), so every processor gives its bits.

inline constexpr Extended Pi = 3.141592653589793238462643L;
inline constexpr Extended HalfPi = 1.570796326794896619231322L;

// Angle conversion factors of the calculator's angle modes, each the extended value
// nearest the true factor.
inline constexpr Extended DegreesToRadians = 0.01745329251994329576923690768488613L;
inline constexpr Extended RadiansToDegrees = 57.29577951308232087679815481410517L;
inline constexpr Extended GradsToRadians = 0.01570796326794896619231321691639751L;
inline constexpr Extended RadiansToGrads = 63.66197723675813430755350534900574L;

// An angle unit beside radians: a quarter turn in the unit, one unit in radians and the
// units in a full turn.
struct AngleUnit {
    Extended quarterTurn;
    Extended radians;
    unsigned long fullTurn;
};

inline constexpr AngleUnit Degrees{90, DegreesToRadians, 360};
inline constexpr AngleUnit Grads{100, GradsToRadians, 400};

// Tests and small routines
bool IsNegative(Extended x);
bool NearlyEqual(Extended a, Extended b);
Extended XFloor(Extended x);
Extended XCeil(Extended x);
Extended XSign(Extended x);

// The natural logarithm and exponential with their faults raised.
Extended XLn(Extended x);
Extended XExp(Extended x);

// Trigonometry, in radians
Extended XSin(Extended x);
Extended XCos(Extended x);
Extended XTan(Extended x);
Extended XArcTan(Extended x);
Extended XArcTan2(Extended x, Extended y);  // the angle of the point (x, y): x first
Extended XArcSin(Extended x);
Extended XArcCos(Extended x);

// Trigonometry in degrees or grads, with no rounded pi: sin(30) is 0.5 and cos(90) is 0 in
// degrees, however many turns lie before them; the tangent at an odd multiple of a quarter
// turn raises "Not Defined for that Value".
Extended XSinIn(Extended x, const AngleUnit& unit);
Extended XCosIn(Extended x, const AngleUnit& unit);
Extended XTanIn(Extended x, const AngleUnit& unit);

// Hyperbolic functions
Extended XSinh(Extended x);
Extended XCosh(Extended x);
Extended XTanh(Extended x);
Extended XArSinh(Extended x);
Extended XArCosh(Extended x);
Extended XArTanh(Extended x);

// Logarithms and exponentials
Extended XLog10(Extended x);
Extended XLog2(Extended x);
Extended XExp2(Extended x);

// Powers; XRoot(x, y) is x to the power 1/y for the true quotient 1/y.
Extended XtoI(Extended x, std::int32_t n);
Extended XtoY(Extended x, Extended y);
Extended XRoot(Extended x, Extended y);

// Gamma family
Extended XLnGamma(Extended x);
Extended XRecGamma(Extended x);
Extended XGamma(Extended x);

// x rounded to `places` decimals (negative: to tens, hundreds, ...), ties to even.
Extended XRoundTo(Extended x, std::int8_t places);

}  // namespace pelbrook
