// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "conversion/UnitTables.h"

namespace pelbrook {

namespace {

using enum TQelLuminousType;

// Base unit eltCandela; "to" chains lead into it, "from" chains out of it.
constexpr std::array<UnitRow, 5> kRows{{
    {eltCandela, "eltCandela", "Candela", Unchanged, Unchanged},
    {eltCandles, "eltCandles", "Candles (International)", Steps{Mul(1.01937L)}, Reverse},
    {eltHefnerUnits, "eltHefnerUnits", "Hefner Units", Steps{Mul(0.903L)}, Reverse},
    {eltViolle, "eltViolle", "Violle", Steps{Mul(20.4L)}, Reverse},
    {eltLumensPerSteradian, "eltLumensPerSteradian", "Lumens per Steradian", Unchanged, Unchanged},
}};
static_assert(RowsMatchEnumeration<TQelLuminousType>(kRows));

}  // namespace

constinit const CategoryInfo kLuminousIntensityCategory{TQelUnitCategory::eucLuminousIntensity, "eucLuminousIntensity", "Luminous", 0, kRows};

}  // namespace pelbrook
