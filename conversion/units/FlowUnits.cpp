// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "conversion/UnitTables.h"

namespace pelbrook {

namespace {

using enum TQelFlowType;

// Base unit eftLitresPerSecond; "to" chains lead into it, "from" chains out of it.
constexpr std::array<UnitRow, 49> kRows{{
    {eftCubicMetresPerSecond, "eftCubicMetresPerSecond", "Cubic Metres per Second", Steps{Mul(1000000), Div(1000)}, Steps{Mul(1000), Mul(0.000001L)}},
    {eftLitresPerSecond, "eftLitresPerSecond", "Litres per Second", Unchanged, Unchanged},
    {eftLitresPerMinute, "eftLitresPerMinute", "Litres per Minute", Steps{Mul(Fraction<1, 60>)}, Steps{Mul(60)}},
    {eftLitresPerHour, "eftLitresPerHour", "Litres per Hour", Steps{Mul(Fraction<1, 3600>)}, Steps{Mul(3600)}},
    {eftLitresPerDay, "eftLitresPerDay", "Litres per Day", Steps{Mul(Fraction<1, 86400>)}, Steps{Mul(86400)}},
    {eftMillilitresPerSecond, "eftMillilitresPerSecond", "Millilitres per Second", Steps{Mul(0.001L)}, Steps{Mul(1000)}},
    {eftMillilitresPerMinute, "eftMillilitresPerMinute", "Millilitres per Minute", Steps{Mul(0.001L), Mul(Fraction<1, 60>)}, Steps{Mul(1000), Mul(60)}},
    {eftMillilitresPerHour, "eftMillilitresPerHour", "Millilitres per Hour", Steps{Mul(0.001L), Mul(Fraction<1, 3600>)}, Steps{Mul(1000), Mul(3600)}},
    {eftKilolitresPerSecond, "eftKilolitresPerSecond", "Kilolitres per Second", Steps{Mul(1000)}, Steps{Mul(0.001L)}},
    {eftKilolitresPerMinute, "eftKilolitresPerMinute", "Kilolitres per Minute", Steps{Mul(1000), Mul(Fraction<1, 60>)}, Steps{Mul(0.001L), Mul(60)}},
    {eftKilolitresPerHour, "eftKilolitresPerHour", "Kilolitres per Hour", Steps{Mul(1000), Mul(Fraction<1, 3600>)}, Steps{Mul(0.001L), Mul(3600)}},
    {eftKilolitresPerDay, "eftKilolitresPerDay", "Kilolitres per Day", Steps{Mul(1000), Mul(Fraction<1, 86400>)}, Steps{Mul(0.001L), Mul(86400)}},
    {eftGallonsUKPerSecond, "eftGallonsUKPerSecond", "Gallons (UK) per Second", Steps{Mul(8), Mul(0.56826125L)}, Reverse},
    {eftGallonsUKPerMinute, "eftGallonsUKPerMinute", "Gallons (UK) per Minute", Steps{Mul(8), Mul(0.56826125L), Mul(Fraction<1, 60>)}, Steps{Div(0.56826125L), Div(8), Mul(60)}},
    {eftGallonsUKPerHour, "eftGallonsUKPerHour", "Gallons (UK) per Hour", Steps{Mul(8), Mul(0.56826125L), Mul(Fraction<1, 3600>)}, Steps{Div(0.56826125L), Div(8), Mul(3600)}},
    {eftGallonsUSPerSecond, "eftGallonsUSPerSecond", "Gallons (US) per Second", Steps{Mul(8), Mul(0.473176473L)}, Reverse},
    {eftGallonsUSPerMinute, "eftGallonsUSPerMinute", "Gallons (US) per Minute", Steps{Mul(8), Mul(0.473176473L), Mul(Fraction<1, 60>)}, Steps{Div(0.473176473L), Div(8), Mul(60)}},
    {eftGallonsUSPerHour, "eftGallonsUSPerHour", "Gallons (US) per Hour", Steps{Mul(8), Mul(0.473176473L), Mul(Fraction<1, 3600>)}, Steps{Div(0.473176473L), Div(8), Mul(3600)}},
    {eftFluidOuncesUKPerSecond, "eftFluidOuncesUKPerSecond", "Fluid Ounces (UK) per Second", Steps{Div(20), Mul(0.56826125L)}, Reverse},
    {eftFluidOuncesUKPerMinute, "eftFluidOuncesUKPerMinute", "Fluid Ounces (UK) per Minute", Steps{Div(20), Mul(0.56826125L), Mul(Fraction<1, 60>)}, Steps{Div(0.56826125L), Mul(20), Mul(60)}},
    {eftFluidOuncesUKPerHour, "eftFluidOuncesUKPerHour", "Fluid Ounces (UK) per Hour", Steps{Div(20), Mul(0.56826125L), Mul(Fraction<1, 3600>)}, Steps{Div(0.56826125L), Mul(20), Mul(3600)}},
    {eftFluidOuncesUSPerSecond, "eftFluidOuncesUSPerSecond", "Fluid Ounces (US) per Second", Steps{Div(16), Mul(0.473176473L)}, Reverse},
    {eftFluidOuncesUSPerMinute, "eftFluidOuncesUSPerMinute", "Fluid Ounces (US) per Minute", Steps{Div(16), Mul(0.473176473L), Mul(Fraction<1, 60>)}, Steps{Div(0.473176473L), Mul(16), Mul(60)}},
    {eftFluidOuncesUSPerHour, "eftFluidOuncesUSPerHour", "Fluid Ounces (US) per Hour", Steps{Div(16), Mul(0.473176473L), Mul(Fraction<1, 3600>)}, Steps{Div(0.473176473L), Mul(16), Mul(3600)}},
    {eftCubicCentimetresPerSecond, "eftCubicCentimetresPerSecond", "Cubic Centimetres per Second", Steps{Div(1000)}, Reverse},
    {eftCubicCentimetresPerMinute, "eftCubicCentimetresPerMinute", "Cubic Centimetres per Minute", Steps{Div(1000), Mul(Fraction<1, 60>)}, Steps{Mul(1000), Mul(60)}},
    {eftCubicCentimetresPerHour, "eftCubicCentimetresPerHour", "Cubic Centimetres per Hour", Steps{Div(1000), Mul(Fraction<1, 3600>)}, Steps{Mul(1000), Mul(3600)}},
    {eftCubicMillimetresPerSecond, "eftCubicMillimetresPerSecond", "Cubic Millimetres per Second", Steps{Mul(0.001L), Div(1000)}, Steps{Mul(1000), Mul(1000)}},
    {eftCubicMillimetresPerMinute, "eftCubicMillimetresPerMinute", "Cubic Millimetres per Minute", Steps{Mul(0.001L), Div(1000), Mul(Fraction<1, 60>)}, Steps{Mul(1000), Mul(60), Mul(1000)}},
    {eftCubicMillimetresPerHour, "eftCubicMillimetresPerHour", "Cubic Millimetres per Hour", Steps{Mul(0.001L), Div(1000), Mul(Fraction<1, 3600>)}, Steps{Mul(1000), Mul(3600), Mul(1000)}},
    {eftCubicMetresPerMinute, "eftCubicMetresPerMinute", "Cubic Metres per Minute", Steps{Mul(1000000), Div(1000), Mul(Fraction<1, 60>)}, Steps{Mul(1000), Mul(60), Mul(0.000001L)}},
    {eftCubicMetresPerHour, "eftCubicMetresPerHour", "Cubic Metres per Hour", Steps{Mul(1000000), Div(1000), Mul(Fraction<1, 3600>)}, Steps{Mul(1000), Mul(3600), Mul(0.000001L)}},
    {eftCubicMetresPerDay, "eftCubicMetresPerDay", "Cubic Metres per Day", Steps{Mul(1000000), Div(1000), Mul(Fraction<1, 3600>), Div(24)}, Steps{Mul(1000), Mul(3600), Mul(0.000001L), Mul(24)}},
    {eftCubicInchesPerSecond, "eftCubicInchesPerSecond", "Cubic Inches per Second", Steps{Mul(16.387064L), Div(1000)}, Reverse},
    {eftCubicInchesPerMinute, "eftCubicInchesPerMinute", "Cubic Inches per Minute", Steps{Mul(16.387064L), Div(1000), Mul(Fraction<1, 60>)}, Steps{Mul(1000), Div(16.387064L), Mul(60)}},
    {eftCubicInchesPerHour, "eftCubicInchesPerHour", "Cubic Inches per Hour", Steps{Mul(16.387064L), Div(1000), Mul(Fraction<1, 3600>)}, Steps{Mul(1000), Div(16.387064L), Mul(3600)}},
    {eftCubicFeetPerSecond, "eftCubicFeetPerSecond", "Cubic Feet per Second", Steps{Mul(1728), Mul(16.387064L), Div(1000)}, Reverse},
    {eftCubicFeetPerMinute, "eftCubicFeetPerMinute", "Cubic Feet per Minute", Steps{Mul(1728), Mul(16.387064L), Div(1000), Mul(Fraction<1, 60>)}, Steps{Mul(1000), Div(16.387064L), Div(1728), Mul(60)}},
    {eftCubicFeetPerHour, "eftCubicFeetPerHour", "Cubic Feet per Hour", Steps{Mul(1728), Mul(16.387064L), Div(1000), Mul(Fraction<1, 3600>)}, Steps{Mul(1000), Div(16.387064L), Div(1728), Mul(3600)}},
    {eftCubicYardsPerSecond, "eftCubicYardsPerSecond", "Cubic Yards per Second", Steps{Mul(46656), Mul(16.387064L), Div(1000)}, Reverse},
    {eftCubicYardsPerMinute, "eftCubicYardsPerMinute", "Cubic Yards per Minute", Steps{Mul(46656), Mul(16.387064L), Div(1000), Mul(Fraction<1, 60>)}, Steps{Mul(1000), Div(16.387064L), Div(46656), Mul(60)}},
    {eftCubicYardsPerHour, "eftCubicYardsPerHour", "Cubic Yards per Hour", Steps{Mul(46656), Mul(16.387064L), Div(1000), Mul(Fraction<1, 3600>)}, Steps{Mul(1000), Div(16.387064L), Div(46656), Mul(3600)}},
    {eftMegaGallonsUKPerYear, "eftMegaGallonsUKPerYear", "MegaGallons (UK) per Year (365 days)", Steps{Mul(1000000), Div(8760), Mul(8), Mul(0.56826125L), Mul(Fraction<1, 3600>)}, Steps{Div(0.56826125L), Div(8), Mul(3600), Mul(365), Mul(24), Div(1000000)}},
    {eftMegaGallonsUSPerYear, "eftMegaGallonsUSPerYear", "MegaGallons (US) per Year (365 days)", Steps{Mul(1000000), Div(8760), Mul(8), Mul(0.473176473L), Mul(Fraction<1, 3600>)}, Steps{Div(0.473176473L), Div(8), Mul(3600), Mul(365), Mul(24), Div(1000000)}},
    {eftAcreFeetPerYear, "eftAcreFeetPerYear", "Acre-Feet per Year (365 days)", Steps{Mul(43560), Mul(1728), Mul(16.387064L), Div(1000), Div(31536000)}, Steps{Mul(1000), Div(16.387064L), Div(1728), Div(43560), Mul(86400), Mul(365)}},
    {eftAcreFeetPerDay, "eftAcreFeetPerDay", "Acre-Feet per Day", Steps{Mul(43560), Mul(1728), Mul(16.387064L), Div(1000), Div(86400)}, Steps{Mul(1000), Div(16.387064L), Div(1728), Div(43560), Mul(86400)}},
    {eftAcreInchesPerDay, "eftAcreInchesPerDay", "Acre-Inches per Day", Steps{Mul(3630), Mul(1728), Mul(16.387064L), Div(1000), Div(86400)}, Steps{Mul(1000), Div(16.387064L), Div(1728), Div(3630), Mul(86400)}},
    {eftBarrelsOilPerDay, "eftBarrelsOilPerDay", "Barrels (Oil) per Day", Steps{Mul(42), Mul(8), Mul(0.473176473L), Div(86400)}, Steps{Div(0.473176473L), Div(8), Div(42), Mul(86400)}},
    {eftCusec, "eftCusec", "Cusec", Steps{Mul(1728), Mul(16.387064L), Div(1000)}, Reverse},
}};
// kRows is constexpr, so this check runs over every row while the code compiles, and a false
// result stops the build here instead of at run time. When a row is added, the 49 in the array
// type must rise with it. More initialisers than that size do not compile, while fewer leave
// default-built rows at the end. Row position also matters, because the fuel table's IsReciprocal
// finds a row by using a unit code as its index into Units(). Cusec repeats the Cubic Feet per
// Second to chain, so the same input gives the same litres per second in both.
static_assert(RowsMatchEnumeration<TQelFlowType>(kRows));

}  // namespace

// constinit makes this object constant-initialised, so its table is in place before any dynamic
// initialiser runs. kRows sits in an anonymous namespace, so other files reach it only through
// this object. Traced left to right, 1 MegaGallon (UK) per Year goes ×1000000 and ÷8760 to about
// 114.155 gallons per hour, then ×8 and ×0.56826125 to about 518.96 litres per hour, then ×1/3600
// to about 0.14416 litres per second. The from chain undoes this with ÷0.56826125, ÷8, ×3600,
// ×365, ×24 and ÷1000000, where 365 × 24 is the 8760.
constinit const CategoryInfo kFlowCategory{TQelUnitCategory::eucFlow, "eucFlow", "Flow", 1, kRows};

}  // namespace pelbrook
