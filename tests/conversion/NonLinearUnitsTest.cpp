// Pelbrook unit conversion utility. Licensed under the MIT licence.
// Temperature and fuel consumption, every unit at known points, into the base unit and out.
#include "conversion/QelkitConvertors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace pelbrook {
namespace {

Extended ConvertTemperature(TQelTempType from, TQelTempType to, Extended value)
{
    return TQelTempConvertor().Convert(static_cast<int>(from), static_cast<int>(to), value);
}

Extended ConvertFuel(TQelFuelType from, TQelFuelType to, Extended value)
{
    return TQelFuelConvertor().Convert(static_cast<int>(from), static_cast<int>(to), value);
}

// Within a few units in the last place of the intermediates, which reach about 1000 (a value
// near zero comes out of a difference of such numbers).
void ExpectNear(Extended got, Extended expected)
{
    EXPECT_LE(std::fabs(got - expected), 1e-18L * std::max<Extended>(1000, std::fabs(expected)))
        << "got " << static_cast<double>(got) << ", expected " << static_cast<double>(expected);
}

struct TemperaturePoint {
    const char* name;
    Extended celsius;
    Extended inScale[8];  // in code order: K, F, C, Ré, R, Rø, De, N
};

const TemperaturePoint kTemperaturePoints[] = {
    {"water freezes", 0, {273.15L, 32, 0, 0, 491.67L, 7.5L, 150, 0}},
    {"water boils", 100, {373.15L, 212, 100, 80, 671.67L, 60, 0, 33}},
    {"body temperature", 37, {310.15L, 98.6L, 37, 29.6L, 558.27L, 26.925L, 94.5L, 12.21L}},
    {"absolute zero", -273.15L, {0, -459.67L, -273.15L, -218.52L, 0, -135.90375L, 559.725L, -90.1395L}},
};

TEST(Temperature, EveryScaleAtKnownPointsBothWays)
{
    using enum TQelTempType;
    for (const TemperaturePoint& point : kTemperaturePoints)
        for (int code = 0; code < 8; ++code) {
            const auto scale = static_cast<TQelTempType>(code);
            const Extended inScale = point.inScale[code];
            SCOPED_TRACE(std::string(point.name) + ", scale " + std::to_string(code));
            ExpectNear(ConvertTemperature(ettCelsius, scale, point.celsius), inScale);
            ExpectNear(ConvertTemperature(scale, ettCelsius, inScale), point.celsius);
        }
}

struct FuelPoint {
    TQelFuelType unit;
    Extended tenKilometresPerLitre;  // 10 km/l in the unit
};

// A mile is 1.609344 km, a UK gallon 4.54609 l, a US gallon 8 US pints of 0.473176473 l.
const FuelPoint kFuelPoints[] = {
    {TQelFuelType::eftKilometresPerLitre, 10},
    {TQelFuelType::eftKPL, 10},
    {TQelFuelType::eftLitresPer100Kilometres, 10},
    {TQelFuelType::eftMilesPerLitre, 6.2137119223733396962L},
    {TQelFuelType::eftMilesPerGallonUK, 28.248093633182215859L},
    {TQelFuelType::eftMilesPerGallonUS, 23.521458333333333333L},
    {TQelFuelType::eftMPGUK, 28.248093633182215859L},
    {TQelFuelType::eftMPGUS, 23.521458333333333333L},
};

TEST(FuelConsumption, EveryUnitAtTenKilometresPerLitre)
{
    for (const FuelPoint& point : kFuelPoints) {
        SCOPED_TRACE(static_cast<int>(point.unit));
        ExpectNear(ConvertFuel(TQelFuelType::eftKilometresPerLitre, point.unit, 10), point.tenKilometresPerLitre);
        ExpectNear(ConvertFuel(point.unit, TQelFuelType::eftKilometresPerLitre, point.tenKilometresPerLitre), 10);
    }
}

}  // namespace
}  // namespace pelbrook
