// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "conversion/UnitTables.h"

namespace pelbrook {

namespace {

using enum TQelPressureType;

// Base unit eptPascals; "to" chains lead into it, "from" chains out of it.
constexpr std::array<UnitRow, 40> kRows{{
    {eptPascals, "eptPascals", "Pascals", Unchanged, Unchanged},
    {eptHectopascals, "eptHectopascals", "Hectopascals", Steps{Mul(100)}, Steps{Mul(0.01L)}},
    {eptKilopascals, "eptKilopascals", "Kilopascals", Steps{Mul(1000)}, Steps{Mul(0.001L)}},
    {eptMegapascals, "eptMegapascals", "Megapascals", Steps{Mul(1000000)}, Steps{Mul(0.000001L)}},
    {eptBars, "eptBars", "Bars", Steps{Mul(100000)}, Steps{Mul(0.00001L)}},
    {eptMillibars, "eptMillibars", "Millibars", Steps{Mul(0.001L), Mul(100000)}, Steps{Mul(0.00001L), Mul(1000)}},
    {eptHectobars, "eptHectobars", "Hectobars", Steps{Mul(100), Mul(100000)}, Steps{Mul(0.00001L), Mul(0.01L)}},
    {eptAtmospheres, "eptAtmospheres", "Atmospheres", Steps{Mul(101325)}, Reverse},
    {eptMillimetresOfMercury0C, "eptMillimetresOfMercury0C", "Millimetres of Mercury at 0 C", Steps{Div(760), Mul(101325)}, Reverse},
    {eptCentimetresOfMercury0C, "eptCentimetresOfMercury0C", "Centimetres of Mercury at 0 C", Steps{Mul(10), Div(760), Mul(101325)}, Steps{Div(101325), Mul(760), Mul(0.1L)}},
    {eptInchesOfMercury0C, "eptInchesOfMercury0C", "Inches of Mercury at 0 C", Steps{Mul(0.0254L), Mul(100), Mul(10), Div(760), Mul(101325)}, Steps{Div(101325), Mul(760), Mul(0.1L), Div(2.54L)}},
    {eptTorrs, "eptTorrs", "Torrs", Steps{Div(760), Mul(101325)}, Reverse},
    {eptPoundsPerSqInch, "eptPoundsPerSqInch", "Pounds per Sq Inch", Steps{Mul(0.45359237L), Mul(kSqInchesPerSqCentimetre), Mul(10000), Mul(9.80665L)}, Steps{Div(9.80665L), Mul(kPoundsPerKilogram), Mul(6.4516L), Mul(0.0001L)}},
    {eptPSI, "eptPSI", "PSI", Steps{Mul(0.45359237L), Mul(kSqInchesPerSqCentimetre), Mul(10000), Mul(9.80665L)}, Steps{Div(9.80665L), Mul(kPoundsPerKilogram), Mul(6.4516L), Mul(0.0001L)}},
    {eptPoundsPerSqFoot, "eptPoundsPerSqFoot", "Pounds per Sq Foot", Steps{Mul(Fraction<1, 144>), Mul(0.45359237L), Mul(kSqInchesPerSqCentimetre), Mul(10000), Mul(9.80665L)}, Steps{Div(9.80665L), Mul(kPoundsPerKilogram), Mul(6.4516L), Mul(0.0001L), Mul(144)}},
    {eptPoundsPerSqYard, "eptPoundsPerSqYard", "Pounds per Sq Yard", Steps{Mul(Fraction<1, 1296>), Mul(0.45359237L), Mul(kSqInchesPerSqCentimetre), Mul(10000), Mul(9.80665L)}, Steps{Div(9.80665L), Mul(kPoundsPerKilogram), Mul(6.4516L), Mul(0.0001L), Mul(1296)}},
    {eptShortTonsPerSqFoot, "eptShortTonsPerSqFoot", "Tons (Short) per Sq Foot", Steps{Mul(2000), Mul(Fraction<1, 144>), Mul(0.45359237L), Mul(kSqInchesPerSqCentimetre), Mul(10000), Mul(9.80665L)}, Steps{Div(9.80665L), Mul(kPoundsPerKilogram), Mul(6.4516L), Mul(0.0001L), Mul(144), Mul(0.0005L)}},
    {eptShortTonsPerSqInch, "eptShortTonsPerSqInch", "Tons (Short) per Sq Inch", Steps{Mul(2000), Mul(0.45359237L), Mul(kSqInchesPerSqCentimetre), Mul(10000), Mul(9.80665L)}, Steps{Div(9.80665L), Mul(kPoundsPerKilogram), Mul(6.4516L), Mul(0.0001L), Mul(0.0005L)}},
    {eptTonsPerSqFoot, "eptTonsPerSqFoot", "Tons per Sq Foot", Steps{Mul(2240), Mul(Fraction<1, 144>), Mul(0.45359237L), Mul(kSqInchesPerSqCentimetre), Mul(10000), Mul(9.80665L)}, Steps{Div(9.80665L), Mul(kPoundsPerKilogram), Mul(6.4516L), Mul(0.0001L), Mul(144), Mul(Fraction<1, 2240>)}},
    {eptTonsPerSqInch, "eptTonsPerSqInch", "Tons per Sq Inch", Steps{Mul(2240), Mul(0.45359237L), Mul(kSqInchesPerSqCentimetre), Mul(10000), Mul(9.80665L)}, Steps{Div(9.80665L), Mul(kPoundsPerKilogram), Mul(6.4516L), Mul(0.0001L), Mul(Fraction<1, 2240>)}},
    {eptDynesPerSqCentimetre, "eptDynesPerSqCentimetre", "Dynes per Sq Centimetre", Steps{Mul(0.1L)}, Steps{Mul(10)}},
    {eptDynesPerSqMetre, "eptDynesPerSqMetre", "Dynes per Sq Metre", Steps{Mul(0.00001L)}, Steps{Mul(100000)}},
    {eptGramsPerSqCentimetre, "eptGramsPerSqCentimetre", "Grams per Sq Centimetre", Steps{Mul(10000), Mul(0.001L), Mul(9.80665L)}, Steps{Div(9.80665L), Mul(1000), Mul(0.0001L)}},
    {eptGramsPerSqMetre, "eptGramsPerSqMetre", "Grams per Sq Metre", Steps{Mul(0.001L), Mul(9.80665L)}, Steps{Div(9.80665L), Mul(1000)}},
    {eptKilogramsPerSqCentimetre, "eptKilogramsPerSqCentimetre", "Kilograms per Sq Centimetre", Steps{Mul(10000), Mul(9.80665L)}, Steps{Div(9.80665L), Mul(0.0001L)}},
    {eptKilogramsPerSqMetre, "eptKilogramsPerSqMetre", "Kilograms per Sq Metre", Steps{Mul(9.80665L)}, Reverse},
    {eptTonnesPerSqCentimetre, "eptTonnesPerSqCentimetre", "Tonnes per Sq Centimetre", Steps{Mul(1000), Mul(10000), Mul(9.80665L)}, Steps{Div(9.80665L), Mul(0.0001L), Div(1000)}},
    {eptTonnesPerSqMetre, "eptTonnesPerSqMetre", "Tonnes per Sq Metre", Steps{Mul(1000), Mul(9.80665L)}, Reverse},
    {eptNewtonsPerSqMetre, "eptNewtonsPerSqMetre", "Newtons per Sq Metre", Unchanged, Unchanged},
    {eptMillimetresOfWater4C, "eptMillimetresOfWater4C", "Millimetres of Water at 4 C", Steps{Mul(0.1L), Div(2.54L), Mul(0.073554L), Mul(0.0254L), Mul(100), Mul(10), Div(760), Mul(101325)}, Steps{Div(101325), Mul(760), Mul(0.1L), Div(2.54L), Div(0.073554L), Mul(0.0254L), Mul(100), Mul(10)}},
    {eptCentimetresOfWater4C, "eptCentimetresOfWater4C", "Centimetres of Water at 4 C", Steps{Div(2.54L), Mul(0.073554L), Mul(0.0254L), Mul(100), Mul(10), Div(760), Mul(101325)}, Steps{Div(101325), Mul(760), Mul(0.1L), Div(2.54L), Div(0.073554L), Mul(0.0254L), Mul(100)}},
    {eptMetresOfWater4C, "eptMetresOfWater4C", "Metres of Water at 4 C", Steps{Mul(100), Div(2.54L), Mul(0.073554L), Mul(0.0254L), Mul(100), Mul(10), Div(760), Mul(101325)}, Steps{Div(101325), Mul(760), Mul(0.1L), Div(2.54L), Div(0.073554L), Mul(0.0254L), Mul(100), Div(100)}},
    {eptFeetOfWater4C, "eptFeetOfWater4C", "Feet of Water at 39.2 F", Steps{Mul(12), Mul(0.073554L), Mul(0.0254L), Mul(100), Mul(10), Div(760), Mul(101325)}, Steps{Div(101325), Mul(760), Mul(0.1L), Div(2.54L), Div(0.073554L), Div(12)}},
    {eptFeetOfSeaWater, "eptFeetOfSeaWater", "Feet of Sea Water", Steps{Div(0.97418L), Mul(12), Mul(0.073554L), Mul(0.0254L), Mul(100), Mul(10), Div(760), Mul(101325)}, Steps{Div(101325), Mul(760), Mul(0.1L), Div(2.54L), Div(0.073554L), Div(12), Mul(0.97418L)}},
    {eptMetresOfSeaWater, "eptMetresOfSeaWater", "Metres of Sea Water", Steps{Div(0.97418L), Mul(100), Div(2.54L), Mul(0.073554L), Mul(0.0254L), Mul(100), Mul(10), Div(760), Mul(101325)}, Steps{Div(101325), Mul(760), Mul(0.1L), Div(2.54L), Div(0.073554L), Mul(0.0254L), Mul(100), Div(100), Mul(0.97418L)}},
    {eptInchesOfWater4C, "eptInchesOfWater4C", "Inches of Water at 39.2 F", Steps{Mul(0.073554L), Mul(0.0254L), Mul(100), Mul(10), Div(760), Mul(101325)}, Steps{Div(101325), Mul(760), Mul(0.1L), Div(2.54L), Div(0.073554L)}},
    {eptGigapascals, "eptGigapascals", "Gigapascals", Steps{Mul(1000000000)}, Steps{Mul(1E-9L)}},
    {eptNanonewtonsPerSqMicron, "eptNanonewtonsPerSqMicron", "Nanonewtons per Sq Micron", Steps{Mul(1000)}, Steps{Mul(0.001L)}},
    {eptOuncesPerSqFoot, "eptOuncesPerSqFoot", "Ounces per Sq Foot", Steps{Div(16), Mul(Fraction<1, 144>), Mul(0.45359237L), Mul(kSqInchesPerSqCentimetre), Mul(10000), Mul(9.80665L)}, Steps{Div(9.80665L), Mul(kPoundsPerKilogram), Mul(6.4516L), Mul(0.0001L), Mul(144), Mul(16)}},
    {eptOuncesPerSqYard, "eptOuncesPerSqYard", "Ounces per Sq Yard", Steps{Div(16), Mul(Fraction<1, 1296>), Mul(0.45359237L), Mul(kSqInchesPerSqCentimetre), Mul(10000), Mul(9.80665L)}, Steps{Div(9.80665L), Mul(kPoundsPerKilogram), Mul(6.4516L), Mul(0.0001L), Mul(1296), Mul(16)}},
}};
// kRows is constexpr, so this check runs over all 40 rows at compile time, and the array size must
// rise with each row added. The mercury rows end in ÷760 ×101325. One inch of mercury goes
// ×0.0254, ×100 and ×10 to 25.4, then ÷760 and ×101325 to about 3386.39 pascals. Its from chain,
// ÷101325, ×760, ×0.1 and ÷2.54, gives 25.4, then 2.54, then 1. The water rows put ×0.073554 ahead
// of that path, so one inch of water comes to about 249.08 pascals. The sea water rows divide by
// 0.97418 first.
static_assert(RowsMatchEnumeration<TQelPressureType>(kRows));

}  // namespace

// constinit makes the category constant-initialised, so it is ready before any dynamic initialiser
// runs. The pound-based rows multiply by 0.45359237, then by kSqInchesPerSqCentimetre and 10000,
// and then by 9.80665. Per square foot and per square yard rows put ×1/144 or ×1/1296 in front.
// Short and long ton rows prepend ×2000 or ×2240, and ounce rows prepend ÷16. Their from chains
// reverse these steps and end on ×144, ×1296, ×0.0005, ×1/2240 or ×16 as fitting. Pounds per Sq
// Inch and PSI share both chains.
constinit const CategoryInfo kPressureCategory{TQelUnitCategory::eucPressure, "eucPressure", "Pressure", 0, kRows};

}  // namespace pelbrook
