// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "conversion/UnitTables.h"

namespace pelbrook {

namespace {

using enum TQelDistType;

// Base unit edtMetres; "to" chains lead into it, "from" chains out of it.
constexpr std::array<UnitRow, 68> kRows{{
    {edtMetres, "edtMetres", "Metres", Unchanged, Unchanged},
    {edtCentimetres, "edtCentimetres", "Centimetres", Steps{Mul(0.01L)}, Steps{Mul(100)}},
    {edtMillimetres, "edtMillimetres", "Millimetres", Steps{Mul(0.001L)}, Steps{Mul(1000)}},
    {edtMicrons, "edtMicrons", "Microns", Steps{Div(1000000)}, Reverse},
    {edtMicrometres, "edtMicrometres", "Micrometres", Steps{Div(1000000)}, Reverse},
    {edtNanometres, "edtNanometres", "Nanometres", Steps{Div(1000000000)}, Reverse},
    {edtAngstroms, "edtAngstroms", "Angstroms", Steps{Div(10000000000)}, Reverse},
    {edtKilometres, "edtKilometres", "Kilometres", Steps{Mul(1000)}, Steps{Mul(0.001L)}},
    {edtFeet, "edtFeet", "Feet", Steps{Mul(12), Mul(0.0254L)}, Reverse},
    {edtMils, "edtMils", "Mils", Steps{Mul(0.0254L), Mul(0.1L), Mul(0.01L)}, Steps{Mul(100), Mul(10), Div(0.0254L)}},
    {edtInches, "edtInches", "Inches", Steps{Mul(0.0254L)}, Reverse},
    {edtYards, "edtYards", "Yards", Steps{Mul(36), Mul(0.0254L)}, Reverse},
    {edtMiles, "edtMiles", "Miles", Steps{Mul(1760), Mul(36), Mul(0.0254L)}, Reverse},
    {edtFathoms, "edtFathoms", "Fathoms", Steps{Mul(2), Mul(36), Mul(0.0254L)}, Reverse},
    {edtShackles12, "edtShackles12", "Shackles (12.5 Fathoms)", Steps{Mul(12.5L), Mul(2), Mul(36), Mul(0.0254L)}, Reverse},
    {edtShackles15, "edtShackles15", "Shackles (15 Fathoms)", Steps{Mul(15), Mul(2), Mul(36), Mul(0.0254L)}, Reverse},
    {edtNauticalMilesUK, "edtNauticalMilesUK", "Nautical Miles (UK)", Steps{Mul(6080), Div(3), Mul(36), Mul(0.0254L)}, Reverse},
    {edtNauticalMilesUS, "edtNauticalMilesUS", "Nautical Miles (US)", Steps{Mul(1852)}, Reverse},
    {edtNauticalMilesInt, "edtNauticalMilesInt", "Nautical Miles (International)", Steps{Mul(1852)}, Reverse},
    {edtNauticalMilesTelegraph, "edtNauticalMilesTelegraph", "Nautical Miles (Telegraph)", Steps{Mul(1855.3176L)}, Reverse},
    {edtGeographicalMiles, "edtGeographicalMiles", "Geographical Miles", Steps{Mul(1855.3176L)}, Reverse},
    {edtAdmiraltyMiles, "edtAdmiraltyMiles", "Admiralty Miles", Steps{Mul(6080), Div(3), Mul(36), Mul(0.0254L)}, Reverse},
    {edtRomanMiles, "edtRomanMiles", "Roman Miles (milia passuum)", Steps{Mul(1618), Mul(36), Mul(0.0254L)}, Reverse},
    {edtRomanFeet, "edtRomanFeet", "Roman Feet (pedes)", Steps{Div(5000), Mul(1618), Mul(36), Mul(0.0254L)}, Reverse},
    {edtUnciae, "edtUnciae", "Unciae (Roman Inches)", Steps{Div(60000), Mul(1618), Mul(36), Mul(0.0254L)}, Reverse},
    {edtScottishMiles, "edtScottishMiles", "Scottish Miles", Steps{Mul(5940), Mul(12), Mul(0.0254L)}, Reverse},
    {edtIrishMiles, "edtIrishMiles", "Irish Miles", Steps{Mul(6720), Mul(12), Mul(0.0254L)}, Reverse},
    {edtChains, "edtChains", "Chains", Steps{Mul(22), Mul(36), Mul(0.0254L)}, Reverse},
    {edtEngChains, "edtEngChains", "Chains (Engineer)", Steps{Mul(100), Div(3), Mul(36), Mul(0.0254L)}, Reverse},
    {edtRods, "edtRods", "Rods", Steps{Mul(5.5L), Mul(36), Mul(0.0254L)}, Reverse},
    {edtLinks, "edtLinks", "Links", Steps{Mul(22), Div(100), Mul(36), Mul(0.0254L)}, Reverse},
    {edtEngLinks, "edtEngLinks", "Links (Engineer)", Steps{Div(3), Mul(36), Mul(0.0254L)}, Reverse},
    {edtHands, "edtHands", "Hands", Steps{Mul(0.1016L)}, Reverse},
    {edtFeetUSSurvey, "edtFeetUSSurvey", "Feet (US Survey)", Steps{Mul(12), Div(39.37L)}, Reverse},
    {edtInchesUSSurvey, "edtInchesUSSurvey", "Inches (US Survey)", Steps{Div(39.37L)}, Reverse},
    {edtThous, "edtThous", "Thous", Steps{Mul(0.0254L), Mul(0.1L), Mul(0.01L)}, Steps{Mul(100), Mul(10), Div(0.0254L)}},
    {edtPoles, "edtPoles", "Poles", Steps{Mul(5.5L), Mul(36), Mul(0.0254L)}, Reverse},
    {edtPerches, "edtPerches", "Perches", Steps{Mul(5.5L), Mul(36), Mul(0.0254L)}, Reverse},
    {edtFurlongs, "edtFurlongs", "Furlongs", Steps{Mul(220), Mul(36), Mul(0.0254L)}, Reverse},
    {edtLeaguesUKLand, "edtLeaguesUKLand", "Leagues (UK Land)", Steps{Mul(3), Mul(1760), Mul(36), Mul(0.0254L), Div(1000), Mul(1000)}, Steps{Mul(0.001L), Mul(1000), Div(0.0254L), Div(36), Div(1760), Div(3)}},
    {edtLeaguesUKSea, "edtLeaguesUKSea", "Leagues (UK Sea)", Steps{Mul(6080), Mul(36), Mul(0.0254L)}, Reverse},
    {edtLeaguesUS, "edtLeaguesUS", "Leagues (US)", Steps{Mul(3.452L), Mul(1760), Mul(36), Mul(0.0254L), Div(1000), Mul(1000)}, Steps{Mul(0.001L), Mul(1000), Div(0.0254L), Div(36), Div(1760), Div(3.452L)}},
    {edtAstronomicalUnits, "edtAstronomicalUnits", "Astronomical Units", Steps{Mul(149597870700), Div(1000), Mul(1000)}, Steps{Mul(0.001L), Mul(1000), Div(149597870700)}},
    {edtLightYears, "edtLightYears", "Light Years", Steps{Mul(9460536207068016.0L), Div(1000), Mul(1000)}, Steps{Mul(0.001L), Mul(1000), Div(9460536207068016.0L)}},
    {edtLightYears365, "edtLightYears365", "Light Years (365 Days)", Steps{Mul(9454254955488000.0L), Div(1000), Mul(1000)}, Steps{Mul(0.001L), Mul(1000), Div(9454254955488000.0L)}},
    {edtParsecs, "edtParsecs", "Parsecs", Steps{Mul(30856770000000000.0L), Div(1000), Mul(1000)}, Steps{Mul(0.001L), Mul(1000), Div(30856770000000000.0L)}},
    {edtPoints, "edtPoints", "Points", Steps{Div(72), Mul(0.0254L)}, Reverse},
    {edtPicas, "edtPicas", "Picas", Steps{Div(6), Mul(0.0254L)}, Reverse},
    {edtLightSeconds, "edtLightSeconds", "Light Seconds", Steps{Mul(299792458)}, Reverse},
    {edtLightMinutes, "edtLightMinutes", "Light Minutes", Steps{Mul(17987547480)}, Reverse},
    {edtLightHours, "edtLightHours", "Light Hours", Steps{Mul(1079252848800)}, Reverse},
    {edtLightDays, "edtLightDays", "Light Days", Steps{Mul(25902068371200)}, Reverse},
    {edtPouces, "edtPouces", "Pouces", Steps{Mul(1.0657L), Mul(0.0254L), Mul(100), Mul(0.01L)}, Steps{Mul(100), Div(2.54L), Div(1.0657L)}},
    {edtPieds, "edtPieds", "Pieds de roi", Steps{Mul(12), Mul(1.0657L), Mul(0.0254L), Mul(100), Mul(0.01L)}, Steps{Mul(100), Div(2.54L), Div(1.0657L), Div(12)}},
    {edtBarleycorn, "edtBarleycorn", "Barleycorns", Steps{Div(3), Mul(0.0254L)}, Reverse},
    {edtParisPoint, "edtParisPoint", "Paris Points", Steps{Mul(2), Div(300)}, Reverse},
    {edtCubitsCommon, "edtCubitsCommon", "Cubits (Common)", Steps{Mul(0.4572L)}, Reverse},
    {edtCubitsRoman, "edtCubitsRoman", "Cubits (Roman)", Steps{Mul(0.444L)}, Reverse},
    {edtCubitsGreek, "edtCubitsGreek", "Cubits (Greek)", Steps{Mul(0.462L)}, Reverse},
    {edtCubitsShort, "edtCubitsShort", "Cubits (Short)", Steps{Mul(0.3302L)}, Reverse},
    {edtSpans, "edtSpans", "Spans", Steps{Mul(0.2286L)}, Reverse},
    {edtSmoots, "edtSmoots", "Smoots", Steps{Mul(67), Mul(0.0254L)}, Reverse},
    {edtInchTenth, "edtInchTenth", "Inch (Tenths of)", Steps{Div(10), Mul(0.0254L)}, Reverse},
    {edtInchSixteenth, "edtInchSixteenth", "Inch (Sixteenths of)", Steps{Div(16), Mul(0.0254L)}, Reverse},
    {edtInchThirtySecond, "edtInchThirtySecond", "Inch (Thirty-Seconds of)", Steps{Div(32), Mul(0.0254L)}, Reverse},
    {edtInchSixtyFourth, "edtInchSixtyFourth", "Inch (Sixty-Fourths of)", Steps{Div(64), Mul(0.0254L)}, Reverse},
    {edtDecimetres, "edtDecimetres", "Decimetres", Steps{Mul(0.1L)}, Steps{Mul(10)}},
    {edtDecametres, "edtDecametres", "Decametres", Steps{Mul(10)}, Steps{Mul(0.1L)}},
}};
// Compilation stops here when RowsMatchEnumeration returns false for kRows, so any edit to these
// 68 rows or to TQelDistType has to keep it true. Most imperial rows end in Mul(36) and
// Mul(0.0254L). One edtMiles gives 1760, then 63360, then 1609.344 metres. One edtNauticalMilesUK
// gives 6080, then about 2026.67, then 72960 and finally 1853.184 metres. Rows that write out
// their own from chain run the to steps backwards. 4828.032 metres through the edtLeaguesUKLand
// from chain become 4.828032, 4828.032, 190080, 5280 and then 3 leagues. 0.0000254 metres through
// the edtMils from chain become 0.00254, 0.0254 and then 1.
static_assert(RowsMatchEnumeration<TQelDistType>(kRows));

}  // namespace

// kDistanceCategory is the one object outside the unnamed namespace, bound to
// TQelUnitCategory::eucDistance, to the texts "eucDistance" and "Dist", and to kRows; constinit
// makes its initialisation a constant one. Several rows repeat a chain and so convert alike:
// edtMicrons and edtMicrometres; edtNauticalMilesUS and edtNauticalMilesInt;
// edtNauticalMilesTelegraph and edtGeographicalMiles; edtRods, edtPoles and edtPerches; and
// edtMils and edtThous. As a second trace, one edtFeetUSSurvey goes through Mul(12) and
// Div(39.37L) to about 0.3048006 metres, while one edtFeet, through Mul(12) and Mul(0.0254L),
// gives exactly 0.3048.
constinit const CategoryInfo kDistanceCategory{TQelUnitCategory::eucDistance, "eucDistance", "Dist", 0, kRows};

}  // namespace pelbrook
