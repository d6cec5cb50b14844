// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "conversion/UnitTables.h"

namespace pelbrook {

namespace {

using enum TQelTempType;

// Base unit ettCelsius. Temperature converts by formulas, written here as chains of steps
// in the order their brackets give; the convertor adds the absolute-zero tests around them.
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

}  // namespace

constinit const CategoryInfo kTemperatureCategory{TQelUnitCategory::eucTemperature, "eucTemperature", "Temp", 2, kRows};

}  // namespace pelbrook
