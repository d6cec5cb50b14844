// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "conversion/UnitTables.h"

namespace pelbrook {

namespace {

using enum TQelAccelerationType;

// Base unit eatMetresPerSec2; "to" chains lead into it, "from" chains out of it.
constexpr std::array<UnitRow, 6> kRows{{
    {eatMetresPerSec2, "eatMetresPerSec2", "Metres per Second Squared", Unchanged, Unchanged},
    {eatCentimetresPerSec2, "eatCentimetresPerSec2", "Centimetres per Second Squared", Steps{Mul(0.01L)}, Steps{Mul(100)}},
    {eatFeetPerSec2, "eatFeetPerSec2", "Feet per Second Squared", Steps{Mul(0.3048L)}, Steps{Mul(kFeetPerMetre)}},
    {eatInchesPerSec2, "eatInchesPerSec2", "Inches per Second Squared", Steps{Mul(Fraction<1, 12>), Mul(0.3048L)}, Steps{Mul(kFeetPerMetre), Mul(12)}},
    {eatGravity, "eatGravity", "Gravity", Steps{Mul(9.80665L)}, Reverse},
    {eatMillimetresPerSec2, "eatMillimetresPerSec2", "Millimetres per Second Squared", Steps{Mul(0.1L), Mul(0.01L)}, Steps{Mul(100), Mul(10)}},
}};
static_assert(RowsMatchEnumeration<TQelAccelerationType>(kRows));

}  // namespace

constinit const CategoryInfo kAccelerationCategory{TQelUnitCategory::eucAcceleration, "eucAcceleration", "Accel", 0, kRows};

}  // namespace pelbrook
