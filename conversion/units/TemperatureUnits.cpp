// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "conversion/UnitTables.h"

namespace pelbrook {

namespace {

using enum TQelTempType;

// Temperature converts by formulas of its own; the rows give codes and names only.
constexpr std::array<UnitRow, 8> kRows{{
    {ettKelvin, "ettKelvin", "Kelvin", Unchanged, Unchanged},
    {ettFahrenheit, "ettFahrenheit", "Fahrenheit", Unchanged, Unchanged},
    {ettCelsius, "ettCelsius", "Celsius", Unchanged, Unchanged},
    {ettReaumur, "ettReaumur", "Réaumur", Unchanged, Unchanged},
    {ettRankine, "ettRankine", "Rankine", Unchanged, Unchanged},
    {ettRomer, "ettRomer", "Rømer", Unchanged, Unchanged},
    {ettDelisle, "ettDelisle", "Delisle", Unchanged, Unchanged},
    {ettNewton, "ettNewton", "Newton", Unchanged, Unchanged},
}};
static_assert(RowsMatchEnumeration<TQelTempType>(kRows));

}  // namespace

constinit const CategoryInfo kTemperatureCategory{TQelUnitCategory::eucTemperature, "eucTemperature", "Temp", 2, kRows};

}  // namespace pelbrook
