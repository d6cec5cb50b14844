// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "conversion/UnitTables.h"

namespace pelbrook {

namespace {

using enum TQelAreaType;

// Base unit eatSqMetres; "to" chains lead into it, "from" chains out of it.
constexpr std::array<UnitRow, 31> kRows{{
    {eatSqMetres, "eatSqMetres", "Square Metres", Unchanged, Unchanged},
    {eatSqCentimetres, "eatSqCentimetres", "Square Centimetres", Steps{Mul(0.0001L)}, Steps{Mul(10000)}},
    {eatSqMillimetres, "eatSqMillimetres", "Square Millimetres", Steps{Mul(0.000001L)}, Steps{Mul(1000000)}},
    {eatSqKilometres, "eatSqKilometres", "Square Kilometres", Steps{Mul(1000000)}, Steps{Mul(0.000001L)}},
    {eatSqInches, "eatSqInches", "Square Inches", Steps{Mul(6.4516L), Mul(0.0001L)}, Steps{Mul(10000), Div(6.4516L)}},
    {eatSqFeet, "eatSqFeet", "Square Feet", Steps{Mul(144), Mul(6.4516L), Div(10000)}, Reverse},
    {eatSqYards, "eatSqYards", "Square Yards", Steps{Mul(1296), Mul(6.4516L), Div(10000)}, Reverse},
    {eatSqMiles, "eatSqMiles", "Square Miles", Steps{Mul(640), Mul(4840), Mul(1296), Mul(6.4516L), Div(10000)}, Reverse},
    {eatHectares, "eatHectares", "Hectares", Steps{Mul(10000)}, Reverse},
    {eatAres, "eatAres", "Ares", Steps{Mul(0.01L), Mul(10000)}, Steps{Div(10000), Mul(100)}},
    {eatAcres, "eatAcres", "Acres", Steps{Mul(4840), Mul(1296), Mul(6.4516L), Div(10000)}, Reverse},
    {eatRoods, "eatRoods", "Roods", Steps{Mul(0.25L), Mul(4840), Mul(1296), Mul(6.4516L), Div(10000)}, Steps{Mul(10000), Div(6.4516L), Div(1296), Div(4840), Mul(4)}},
    {eatDunams, "eatDunams", "Dunams", Steps{Mul(1000)}, Reverse},
    {eatTsubo, "eatTsubo", "Tsubo", Steps{Mul(400), Div(121)}, Reverse},
    {eatTatami, "eatTatami", "Tatami (Jo)", Steps{Mul(1.665L)}, Reverse},
    {eatPerches, "eatPerches", "Perches", Steps{Div(160), Mul(4840), Mul(1296), Mul(6.4516L), Div(10000)}, Reverse},
    {eatSqMicrons, "eatSqMicrons", "Square Microns", Steps{Mul(1E-12L)}, Steps{Mul(1000000000000)}},
    {eatSqChains, "eatSqChains", "Square Chains", Steps{Mul(484), Mul(1296), Mul(6.4516L), Div(10000)}, Reverse},
    {eatSqLinks, "eatSqLinks", "Square Links", Steps{Div(10000), Mul(484), Mul(1296), Mul(6.4516L), Div(10000)}, Reverse},
    {eatSqRods, "eatSqRods", "Square Rods", Steps{Div(160), Mul(4840), Mul(1296), Mul(6.4516L), Div(10000)}, Reverse},
    {eatSqPoles, "eatSqPoles", "Square Poles", Steps{Div(160), Mul(4840), Mul(1296), Mul(6.4516L), Div(10000)}, Reverse},
    {eatSqPerches, "eatSqPerches", "Square Perches", Steps{Div(160), Mul(4840), Mul(1296), Mul(6.4516L), Div(10000)}, Reverse},
    {eatSqFurlongs, "eatSqFurlongs", "Square Furlongs", Steps{Mul(48400), Mul(1296), Mul(6.4516L), Div(10000)}, Reverse},
    {eatSections, "eatSections", "Sections", Steps{Mul(640), Mul(4840), Mul(1296), Mul(6.4516L), Div(10000)}, Reverse},
    {eatTownships, "eatTownships", "Townships", Steps{Mul(36), Mul(640), Mul(4840), Mul(1296), Mul(6.4516L), Div(10000)}, Reverse},
    {eatPyong, "eatPyong", "Pyong (Korea)", Steps{Mul(3.3058L)}, Reverse},
    {eatPing, "eatPing", "Ping (Taiwan)", Steps{Mul(3.305L)}, Reverse},
    {eatWah, "eatWah", "Wah (Thai)", Steps{Mul(4)}, Steps{Mul(0.25L)}},
    {eatNgan, "eatNgan", "Ngan (Thai)", Steps{Mul(400)}, Steps{Mul(0.0025L)}},
    {eatRai, "eatRai", "Rai (Thai)", Steps{Mul(1600)}, Steps{Mul(0.000625L)}},
    {eatCents, "eatCents", "Cents", Steps{Mul(0.01L), Mul(4840), Mul(1296), Mul(6.4516L), Div(10000)}, Steps{Mul(10000), Div(6.4516L), Div(1296), Div(4840), Mul(100)}},
}};
// Compilation fails at this line if RowsMatchEnumeration returns false for kRows, so a change to
// these 31 rows or to TQelAreaType has to keep it true. Many chains end in Mul(1296), Mul(6.4516L)
// and Div(10000). Traced for one eatAcres: Mul(4840) gives 4840, Mul(1296) gives 6272640,
// Mul(6.4516L) gives 40468564.224 and Div(10000) gives 4046.8564224 square metres. eatRoods first
// applies Mul(0.25L), and its written-out from chain undoes every step in reverse order:
// 1011.7141056 becomes 10117141.056, then 1568160, 1210 and 0.25, and after Mul(4) it is 1.
static_assert(RowsMatchEnumeration<TQelAreaType>(kRows));

}  // namespace

// kAreaCategory, the one object outside the unnamed namespace, ties kRows to
// TQelUnitCategory::eucArea and to the texts "eucArea" and "Area". Because it is constinit, it is
// set up by constant initialisation before any dynamic initialisation, so other files' static
// objects can read it without depending on initialisation order. eatPerches, eatSqRods, eatSqPoles
// and eatSqPerches carry the same to chain, so each turns 1 into the same 25.29285264 square
// metres.
constinit const CategoryInfo kAreaCategory{TQelUnitCategory::eucArea, "eucArea", "Area", 0, kRows};

}  // namespace pelbrook
