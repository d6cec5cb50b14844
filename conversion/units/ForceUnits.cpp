// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "conversion/UnitTables.h"

namespace pelbrook {

namespace {

using enum TQelForceType;

// Base unit eftNewtons; "to" chains lead into it, "from" chains out of it.
constexpr std::array<UnitRow, 23> kRows{{
    {eftNewtons, "eftNewtons", "Newtons", Unchanged, Unchanged},
    {eftMillinewtons, "eftMillinewtons", "Millinewtons", Steps{Mul(0.001L)}, Steps{Mul(1000)}},
    {eftKilonewtons, "eftKilonewtons", "Kilonewtons", Steps{Mul(1000)}, Steps{Mul(0.001L)}},
    {eftMeganewtons, "eftMeganewtons", "Meganewtons", Steps{Mul(1000000)}, Steps{Mul(0.000001L)}},
    {eftGiganewtons, "eftGiganewtons", "Giganewtons", Steps{Mul(1000000000)}, Steps{Mul(1E-9L)}},
    {eftDynes, "eftDynes", "Dynes", Steps{Mul(0.00001L)}, Steps{Mul(100000)}},
    {eftKilogramsForce, "eftKilogramsForce", "Kilograms Force", Steps{Mul(9.80665L)}, Reverse},
    {eftGramsForce, "eftGramsForce", "Grams Force", Steps{Mul(0.001L), Mul(9.80665L)}, Steps{Div(9.80665L), Mul(1000)}},
    {eftPoundsForce, "eftPoundsForce", "Pounds Force", Steps{Mul(0.45359237L), Mul(9.80665L)}, Reverse},
    {eftOuncesForce, "eftOuncesForce", "Ounces Force", Steps{Div(16), Mul(0.45359237L), Mul(9.80665L)}, Reverse},
    {eftPoundals, "eftPoundals", "Poundals", Steps{Div(kPoundalRatio), Mul(0.45359237L), Mul(9.80665L)}, Reverse},
    {eftTonnesForce, "eftTonnesForce", "Tonnes Force", Steps{Mul(1000), Mul(9.80665L)}, Reverse},
    {eftTonsForce, "eftTonsForce", "Tons Force", Steps{Mul(2240), Mul(0.45359237L), Mul(9.80665L)}, Reverse},
    {eftShortTonsForce, "eftShortTonsForce", "Tons (Short) Force", Steps{Mul(2000), Mul(0.45359237L), Mul(9.80665L)}, Reverse},
    {eftJoulesPerMetre, "eftJoulesPerMetre", "Joules per Metre", Unchanged, Unchanged},
    {eftNanonewtons, "eftNanonewtons", "Nanonewtons", Steps{Mul(1E-9L)}, Steps{Mul(1000000000)}},
    {eftKiloponds, "eftKiloponds", "Kiloponds", Steps{Mul(9.80665L)}, Reverse},
    {eftCrinals, "eftCrinals", "Crinals", Steps{Mul(0.1L)}, Steps{Mul(10)}},
    {eftKipsForce, "eftKipsForce", "Kips Force", Steps{Mul(1000), Mul(0.45359237L), Mul(9.80665L)}, Steps{Div(9.80665L), Div(0.45359237L), Mul(0.001L)}},
    {eftKilopoundsForce, "eftKilopoundsForce", "Kilopounds Force", Steps{Mul(1000), Mul(0.45359237L), Mul(9.80665L)}, Steps{Div(9.80665L), Div(0.45359237L), Mul(0.001L)}},
    {eftAUForce, "eftAUForce", "Atomic Units of Force", Steps{Mul(8.2387225E-8L)}, Reverse},
    {eftFunals, "eftFunals", "Funals", Steps{Mul(1000)}, Steps{Mul(0.001L)}},
    {eftSthenes, "eftSthenes", "Sthènes", Steps{Mul(1000)}, Steps{Mul(0.001L)}},
}};
// kRows is constexpr, so this check runs over all 23 rows at compile time, and a false result
// stops the build. The array size must rise with each row added. Some rows share identical chains:
// Newtons and Joules per Metre are both Unchanged, Kilograms Force and Kiloponds both go ×9.80665,
// and Kilonewtons, Funals and Sthènes all go ×1000.
static_assert(RowsMatchEnumeration<TQelForceType>(kRows));

}  // namespace

constinit const CategoryInfo kForceCategory{TQelUnitCategory::eucForce, "eucForce", "Force", 0, kRows};

}  // namespace pelbrook
