// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include "base/Extended.h"
#include "base/MathError.h"

#include <cstdint>

namespace pelbrook {

// Extended-precision routines behind the calculator's functions. Each returns a finite
// value or raises an EMathError (its own messages, or the platform's overflow,
// division-by-zero and invalid-operation errors); none hands on an infinity or a NaN.

inline constexpr Extended Pi = 3.141592653589793238462643L;
inline constexpr Extended HalfPi = 1.570796326794896619231322L;
inline constexpr Extended InversePi = 0.3183098861837906715377675L;

// Angle conversion factors of the calculator's angle modes.
inline constexpr Extended DegreesToRadians = 0.01745329251994329577L;
inline constexpr Extended RadiansToDegrees = 57.29577951308232088L;
inline constexpr Extended GradsToRadians = Pi * 0.005L;
inline constexpr Extended RadiansToGrads = InversePi * 200.0L;

// Tests and small routines
bool IsNegative(Extended x);
bool NearlyEqual(Extended a, Extended b);
Extended XFloor(Extended x);
Extended XCeil(Extended x);
Extended XSign(Extended x);

// The platform's natural logarithm and exponential with their faults raised.
Extended XLn(Extended x);
Extended XExp(Extended x);

// Trigonometry, in radians
Extended XTan(Extended x);
Extended XArcTan2(Extended x, Extended y);  // the angle of the point (x, y): x first
Extended XArcSin(Extended x);
Extended XArcCos(Extended x);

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

// Powers
Extended XtoI(Extended x, std::int32_t n);
Extended XtoY(Extended x, Extended y);

// Gamma family
Extended XLnGamma(Extended x);
Extended XRecGamma(Extended x);
Extended XGamma(Extended x);

// x rounded to `places` decimals (negative: to tens, hundreds, ...), ties to even.
Extended XRoundTo(Extended x, std::int8_t places);

}  // namespace pelbrook
