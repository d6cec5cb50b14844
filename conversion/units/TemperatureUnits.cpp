// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "base/CheckedArithmetic.h"
#include "conversion/UnitTables.h"

namespace pelbrook {

namespace {

using enum TQelTempType;

// Base unit ettCelsius. Temperature converts by formulas, written here as chains of steps
// in the order their brackets give; RefuseBelowAbsoluteZero below tests the values first.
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

const char* RefuseBelow(Extended value, Extended limit, const char* message)
{
    return value < limit ? message : nullptr;
}

Extended CelsiusLimit()
{
    return checkedSub(kAbsoluteZeroC, kTolerance);
}

const char* RefuseBelowFahrenheitZero(Extended v)
{
    return RefuseBelow(v, checkedSub(kAbsoluteZeroF, kTolerance), "Temperature cannot be below -459.67 F");
}

// The test of the value in the unit itself, before any conversion.
const char* RefuseInUnit(TQelTempType unit, Extended v)
{
    switch (unit) {
    case ettKelvin:
        return RefuseBelow(v, -kTolerance, "Temperature cannot be below 0 Kelvin");
    case ettFahrenheit:
        return RefuseBelowFahrenheitZero(v);
    case ettReaumur:
        return RefuseBelow(v, checkedSub(checkedMul(kAbsoluteZeroC, 0.8L), kTolerance),
                           "Temperature cannot be below 0 Rankine");
    case ettRankine:
        // Rankine goes through Fahrenheit, whose test applies to the value in Fahrenheit.
        if (const char* refusal = RefuseBelow(v, -kTolerance, "Temperature cannot be below 0 Rankine"))
            return refusal;
        return RefuseBelowFahrenheitZero(checkedAdd(v, kAbsoluteZeroF));
    case ettCelsius:
    case ettRomer:
    case ettDelisle:
    case ettNewton:
        break;
    }
    return nullptr;
}

// Refuses values below absolute zero. The tests of Kelvin, Fahrenheit, Réaumur and Rankine
// look at the input, those of Rømer, Delisle and Newton at the Celsius value; every unit out
// of Celsius tests that value, and so do Celsius to itself and a user's own unit, for no
// temperature lies below absolute zero.
const char* RefuseBelowAbsoluteZero(int from, int to, Extended v)
{
    const auto unit = static_cast<TQelTempType>(from);
    if (const char* refusal = RefuseInUnit(unit, v))
        return refusal;
    const Extended celsius = kTemperatureCategory.Units()[static_cast<std::size_t>(from)].toBase.Run(v);
    if (unit == ettRomer || unit == ettDelisle || unit == ettNewton)
        if (const char* refusal = RefuseBelow(celsius, CelsiusLimit(), "Temperature cannot be below 0 Rankine"))
            return refusal;
    const bool ownUnit = static_cast<std::size_t>(from) >= kRows.size();  // no test of its own above
    if (static_cast<TQelTempType>(to) != ettCelsius || from == to || ownUnit)
        return RefuseBelow(celsius, CelsiusLimit(), "Temperature cannot be below -273.15 C");
    return nullptr;
}

}  // namespace

constinit const CategoryInfo kTemperatureCategory{
    TQelUnitCategory::eucTemperature, "eucTemperature", "Temp", 2, kRows, RefuseBelowAbsoluteZero};

}  // namespace pelbrook
