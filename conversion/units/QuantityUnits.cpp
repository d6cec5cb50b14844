// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "conversion/UnitTables.h"

namespace pelbrook {

namespace {

using enum TQelQuantityType;

// Base unit eqtUnits; "to" chains lead into it, "from" chains out of it.
constexpr std::array<UnitRow, 15> kRows{{
    {eqtUnits, "eqtUnits", "Units", Unchanged, Unchanged},
    {eqtPairs, "eqtPairs", "Pairs", Steps{Mul(2)}, Reverse},
    {eqtCouples, "eqtCouples", "Couples", Steps{Mul(2)}, Reverse},
    {eqtDozens, "eqtDozens", "Dozens", Steps{Mul(12)}, Reverse},
    {eqtDozensBakers, "eqtDozensBakers", "Dozens (Baker's)", Steps{Mul(13)}, Reverse},
    {eqtDozensMetric, "eqtDozensMetric", "Dozens (Metric)", Steps{Mul(10)}, Reverse},
    {eqtScores, "eqtScores", "Scores", Steps{Mul(20)}, Reverse},
    {eqtGross, "eqtGross", "Gross", Steps{Mul(144)}, Reverse},
    {eqtGreatGross, "eqtGreatGross", "Great Gross", Steps{Mul(1728)}, Reverse},
    {eqtBraces, "eqtBraces", "Braces", Steps{Mul(2)}, Reverse},
    {eqtDoubles, "eqtDoubles", "Doubles", Steps{Mul(2)}, Reverse},
    {eqtTriples, "eqtTriples", "Triples", Steps{Mul(3)}, Reverse},
    {eqtTrebles, "eqtTrebles", "Trebles", Steps{Mul(3)}, Reverse},
    {eqtCenturies, "eqtCenturies", "Centuries", Steps{Mul(100)}, Reverse},
    {eqtHalfCenturies, "eqtHalfCenturies", "Half Centuries", Steps{Mul(50)}, Reverse},
}};
// Checked at compile time over the whole table, so any edit to kRows that makes
// RowsMatchEnumeration false stops the build. Each to chain multiplies by the number of base units
// one unit holds, and Reverse takes the value back. For example, 3 gross × 144 gives 432 units.
// Pairs, Couples, Braces and Doubles share the factor 2, and Triples and Trebles share 3.
static_assert(RowsMatchEnumeration<TQelQuantityType>(kRows));

}  // namespace

// constinit makes this a constant initialisation, done before any dynamic initialiser in another
// file can read it. kRows lies in an unnamed namespace, so other translation units reach the rows
// only through this object.
constinit const CategoryInfo kQuantityCategory{TQelUnitCategory::eucQuantity, "eucQuantity", "Quantity", 0, kRows};

}  // namespace pelbrook
