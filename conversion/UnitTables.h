// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

// What the unit tables under units/ need: the row types and the unit enumerations.
#include "conversion/QelkitConversion.h"
#include "conversion/QelkitUnits.h"

namespace pelbrook {

// The constants the tables compute, each with the form the tables write it in.
inline constexpr Constant kPoundalRatio{1.0L / 0.0254L / 12 * 9.80665L,
                                        "[1÷0.0254÷12×9.80665]"};  // feet in a metre times standard gravity
inline constexpr Constant kNoonSunLux{10000.0L / 6.4516L / 144 * 10000,
                                      "[10000÷6.4516÷144×10000]"};              // lux in the noon-day sun
inline constexpr Constant kFeetPerMetre{1.0L / 0.0254L / 12, "[1÷0.0254÷12]"};  // feet in a metre
inline constexpr Constant kSqInchesPerSqCentimetre{1.0L / 6.4516L,
                                                   "[1÷6.4516]"};  // square inches in a square centimetre
inline constexpr Constant kPoundsPerKilogram{1.0L / 0.45359237L, "[1÷0.45359237]"};  // pounds in a kilogram
inline constexpr Constant kGramsPerPound{0.45359237L * 1000, "[0.45359237×1000]"};   // grams in a pound
inline constexpr Constant kMilesPerKilometre{1000.0L / 0.0254L / 36 / 1760,
                                             "[1000÷0.0254÷36÷1760]"};               // miles in a kilometre
inline constexpr Constant kWattsPerMetricHorsepower{9.80665L * 75, "[9.80665×75]"};  // watts in a metric horsepower
inline constexpr Constant kSqFeetPerSqMetre{10000.0L / 6.4516L / 144,
                                            "[10000÷6.4516÷144]"};              // square feet in a square metre
inline constexpr Constant kPerStandardGravity{1.0L / 9.80665L, "[1÷9.80665]"};  // the reciprocal of standard gravity
inline constexpr Constant kUKGallonsPerLitre{1.0L / 0.56826125L / 8, "[1÷0.56826125÷8]"};  // UK gallons in a litre
inline constexpr Constant kInchesPerMetre{1.0L / 0.0254L, "[1÷0.0254]"};                   // inches in a metre
inline constexpr Constant kBinaryDegreesPerRadian{0.31830988618379067154L * 128,
                                                  "[0.31830988618379067154×128]"};  // binary degrees in a radian
inline constexpr Constant kGradsPerRadian{0.31830988618379067154L * 200,
                                          "[0.31830988618379067154×200]"};  // grads in a radian
inline constexpr Constant kPointsPerRadian{0.31830988618379067154L * 16,
                                           "[0.31830988618379067154×16]"};  // points in a radian
inline constexpr Constant kRadiansPerGrad{0.005L * 3.1415926535897932383L,
                                          "[0.005×3.1415926535897932383]"};  // radians in a grad
inline constexpr Constant kUSGallonsPerLitre{1.0L / 0.473176473L / 8,
                                             "[1÷0.473176473÷8]"};  // US gallons in a litre: a US pint is 231/8 in³
inline constexpr Constant kLitresPerUSGallon{8.0L * 0.473176473L, "[8×0.473176473]"};  // litres in a US gallon

}  // namespace pelbrook
