// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "base/CheckedArithmetic.h"
#include "conversion/UnitTables.h"

namespace pelbrook {

namespace {

using enum TQelTempType;

// Base unit ettCelsius. Temperature converts by formulas, written here as chains of steps
// in the order their brackets give; BelowAbsoluteZero below tests the values first.
constexpr std::array<UnitRow, 8> kRows{{
    {ettKelvin, "ettKelvin", "Kelvin", Steps{Sub(273.15L)}, Steps{Add(273.15L)}},
    {ettFahrenheit, "ettFahrenheit", "Fahrenheit", Steps{Sub(32), Mul(5), Div(9)}, Steps{Mul(9), Div(5), Add(32)}},
    {ettCelsius, "ettCelsius", "Celsius", Unchanged, Unchanged},
    {ettReaumur, "ettReaumur", "Réaumur", Steps{Mul(1.25L)}, Steps{Mul(0.8L)}},
    {ettRankine, "ettRankine", "Rankine", Steps{Sub(459.67L), Sub(32), Mul(5), Div(9)}, Steps{Mul(9), Div(5), Add(32), Add(459.67L)}},
    {ettRomer, "ettRomer", "Rømer", Steps{Sub(7.5L), Mul(40), Div(21)}, Steps{Mul(21), Div(40), Add(7.5L)}},
    {ettDelisle, "ettDelisle", "Delisle", Steps{Mul(2), Div(3), SubtractFrom(100)}, Steps{SubtractFrom(100), Mul(1.5L)}},
    {ettNewton, "ettNewton", "Newton", Steps{Mul(100), Div(33)}, Steps{Mul(0.33L)}},
}};
static_assert(RowsMatchEnumeration<TQelTempType>(kRows));

constexpr Extended kAbsoluteZeroC = -273.15L;
constexpr Extended kAbsoluteZeroF = -459.67L;
constexpr Extended kTolerance = 0.01L;

RefusalTest Below(Extended limit, const char* message)
{
    return {RefusalTest::Kind::Below, limit, message};
}

Extended CelsiusLimit()
{
    return checkedSub(kAbsoluteZeroC, kTolerance);
}

// The test of the value in the unit itself, before any conversion.
RefusalTest InUnit(TQelTempType unit)
{
    switch (unit) {
    case ettKelvin:
        return Below(-kTolerance, "Temperature cannot be below 0 Kelvin");
    case ettFahrenheit:
        return Below(checkedSub(kAbsoluteZeroF, kTolerance), "Temperature cannot be below -459.67 F");
    case ettReaumur:
        return Below(checkedSub(checkedMul(kAbsoluteZeroC, 0.8L), kTolerance), "Temperature cannot be below 0 Rankine");
    case ettRankine:
        // Rankine goes through Fahrenheit, whose test of v − 459.67 against −459.67 − 0.01
        // refuses nothing this one passes: rounding keeps the order, so for v ≥ −0.01 the
        // difference is at least −0.01 − 459.67, the very limit.
        return Below(-kTolerance, "Temperature cannot be below 0 Rankine");
    case ettCelsius:
    case ettRomer:
    case ettDelisle:
    case ettNewton:
        break;
    }
    return {};
}

// The test of the value in Celsius. Rømer, Delisle and Newton test it in their own words;
// every unit out of Celsius tests it, and so do Celsius to itself and a user's own unit,
// for no temperature lies below absolute zero.
RefusalTest InCelsius(int from, int to)
{
    const auto unit = static_cast<TQelTempType>(from);
    if (unit == ettRomer || unit == ettDelisle || unit == ettNewton)
        return Below(CelsiusLimit(), "Temperature cannot be below 0 Rankine");
    const bool ownUnit = static_cast<std::size_t>(from) >= kRows.size();  // no test of its own above
    if (static_cast<TQelTempType>(to) != ettCelsius || from == to || ownUnit)
        return Below(CelsiusLimit(), "Temperature cannot be below -273.15 C");
    return {};
}

// Refuses values below absolute zero: Kelvin, Fahrenheit, Réaumur and Rankine look at the
// input, the others at the Celsius value.
RefusalTests BelowAbsoluteZero(int from, int to)
{
    return {InUnit(static_cast<TQelTempType>(from)), InCelsius(from, to)};
}

}  // namespace

constinit const CategoryInfo kTemperatureCategory{
    TQelUnitCategory::eucTemperature, "eucTemperature", "Temp", 2, kRows, BelowAbsoluteZero};

}  // namespace pelbrook
