// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "conversion/UnitTables.h"

namespace pelbrook {

namespace {

using enum TQelRActiveType;

// Base unit ertBecquerels; "to" chains lead into it, "from" chains out of it.
constexpr std::array<UnitRow, 8> kRows{{
    {ertBecquerels, "ertBecquerels", "Becquerels", Unchanged, Unchanged},
    {ertKilobecquerels, "ertKilobecquerels", "Kilobecquerels", Steps{Mul(1000)}, Steps{Mul(0.001L)}},
    {ertMegabecquerels, "ertMegabecquerels", "Megabecquerels", Steps{Mul(1000000)}, Reverse},
    {ertGigabecquerels, "ertGigabecquerels", "Gigabecquerels", Steps{Mul(1000000000)}, Reverse},
    {ertCuries, "ertCuries", "Curies", Steps{Div(Fraction<1, 37000000000>)}, Reverse},
    {ertMillicuries, "ertMillicuries", "Millicuries", Steps{Mul(0.001L), Div(Fraction<1, 37000000000>)}, Steps{Mul(Fraction<1, 37000000000>), Mul(1000)}},
    {ertMicrocuries, "ertMicrocuries", "Microcuries", Steps{Mul(0.000001L), Div(Fraction<1, 37000000000>)}, Steps{Mul(Fraction<1, 37000000000>), Mul(1000000)}},
    {ertRutherfords, "ertRutherfords", "Rutherfords", Steps{Mul(1000000)}, Reverse},
}};
static_assert(RowsMatchEnumeration<TQelRActiveType>(kRows));

}  // namespace

constinit const CategoryInfo kRadioactivityCategory{TQelUnitCategory::eucRadioactivity, "eucRadioactivity", "RActive", 0, kRows};

}  // namespace pelbrook
