// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "conversion/UnitTables.h"

namespace pelbrook {

namespace {

using enum TQelTorqueType;

// Base unit ettNewtonMetres; "to" chains lead into it, "from" chains out of it.
constexpr std::array<UnitRow, 15> kRows{{
    {ettNewtonMetres, "ettNewtonMetres", "Newton Metres", Unchanged, Unchanged},
    {ettDyneCentimetres, "ettDyneCentimetres", "Dyne Centimetres", Steps{Mul(0.00001L), Mul(0.01L)}, Steps{Mul(100000), Mul(100)}},
    {ettGramCentimetres, "ettGramCentimetres", "Gram Centimetres", Steps{Mul(9.80665L), Mul(0.00001L)}, Steps{Div(9.80665L), Mul(100000)}},
    {ettKilogramMetres, "ettKilogramMetres", "Kilogram Metres", Steps{Mul(9.80665L)}, Reverse},
    {ettOunceInches, "ettOunceInches", "Ounce Inches", Steps{Div(16), Mul(0.45359237L), Mul(9.80665L), Mul(0.0254L)}, Steps{Div(9.80665L), Div(0.45359237L), Mul(16), Mul(kInchesPerMetre)}},
    {ettPoundInches, "ettPoundInches", "Pound Inches", Steps{Mul(0.45359237L), Mul(9.80665L), Mul(0.0254L)}, Steps{Div(9.80665L), Div(0.45359237L), Mul(kInchesPerMetre)}},
    {ettPoundFeet, "ettPoundFeet", "Pound Feet", Steps{Mul(0.45359237L), Mul(9.80665L), Mul(0.3048L)}, Steps{Div(9.80665L), Div(0.45359237L), Mul(kFeetPerMetre)}},
    {ettPoundalFeet, "ettPoundalFeet", "Poundal Feet", Steps{Div(kPoundalRatio), Mul(0.45359237L), Mul(9.80665L), Mul(0.3048L)}, Steps{Div(9.80665L), Div(0.45359237L), Mul(kPoundalRatio), Mul(kFeetPerMetre)}},
    {ettTonFeet, "ettTonFeet", "Ton Feet", Steps{Mul(2240), Mul(0.45359237L), Mul(9.80665L), Mul(0.3048L)}, Steps{Div(9.80665L), Div(0.45359237L), Div(2240), Mul(kFeetPerMetre)}},
    {ettShortTonFeet, "ettShortTonFeet", "Ton (Short) Feet", Steps{Mul(2000), Mul(0.45359237L), Mul(9.80665L), Mul(0.3048L)}, Steps{Div(9.80665L), Div(0.45359237L), Div(2000), Mul(kFeetPerMetre)}},
    {ettTonneMetres, "ettTonneMetres", "Tonne Metres", Steps{Mul(1000), Mul(9.80665L)}, Reverse},
    {ettNewtonMicrons, "ettNewtonMicrons", "Newton Microns", Steps{Mul(0.000001L)}, Steps{Mul(1000000)}},
    {ettNanonewtonMetres, "ettNanonewtonMetres", "Nanonewton Metres", Steps{Mul(1E-9L)}, Steps{Mul(1000000000)}},
    {ettNanonewtonMicrons, "ettNanonewtonMicrons", "Nanonewton Microns", Steps{Mul(1E-15L)}, Steps{Mul(1000000000000000.0L)}},
    {ettNewtonCentimetres, "ettNewtonCentimetres", "Newton Centimetres", Steps{Div(100)}, Reverse},
}};
// Checked at compile time, so an edit to kRows that makes RowsMatchEnumeration false stops the
// build. The pound rows go in by mass, then gravity, then length. For example, 1 pound foot ×
// 0.45359237 × 9.80665 × 0.3048 is about 1.35582 N·m. Their written-out from chains divide out
// gravity and the pound first, and then scale by the per-metre length constant.
static_assert(RowsMatchEnumeration<TQelTorqueType>(kRows));

}  // namespace

constinit const CategoryInfo kTorqueCategory{TQelUnitCategory::eucTorque, "eucTorque", "Torque", 0, kRows};

}  // namespace pelbrook
