// Pelbrook unit conversion utility. Licensed under the MIT licence.
// Every unit with a chain, into and out of its base unit, against the unit's figure.
#include "conversion/QelkitConvertors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <string>

namespace pelbrook {
namespace {

// Pairs a unit, named by its enumerator text rather than by its numeric code, with how much of its
// category's base unit one of that unit equals. The tests turn the text into a code through CodeOf
// at run time, so the table depends only on how the category's rows spell their enumerators, not
// on the order or values of their codes.
struct UnitFigure {
    // Used twice: FindCategory turns it into the CategoryInfo whose rows and base code the figure
    // tests use, and EveryUnitOfAChainHasAFigure uses it so that an entry covers a row only within
    // the category it is listed under.
    TQelUnitCategory category;
    // Compared with strcmp against UnitRow::enumerator, so the spelling, case included, must match
    // the row exactly. An entry whose text matches no row makes CodeOf return -1, which the two
    // figure tests stop on through ASSERT_GE.
    const char* enumerator;
    // Kept as text rather than as a number so that a trailing ellipsis can mark a rounded figure:
    // FigureValue drops the marker before parsing, and Tolerance picks the looser bound because of
    // it. For example "9.46053620707E+15…" parses as 9.46053620707E+15 and is held to 1e-11
    // relative, while "0.3048" is held to 1e-15.
    const char* oneUnitInBase;  // rounded to 12 digits where it ends in an ellipsis
};

// clang-format off
constexpr UnitFigure kFigures[] = {
    {TQelUnitCategory::eucDistance, "edtMetres", "1"},
    {TQelUnitCategory::eucDistance, "edtCentimetres", "0.01"},
    {TQelUnitCategory::eucDistance, "edtMillimetres", "0.001"},
    {TQelUnitCategory::eucDistance, "edtMicrons", "0.000001"},
    {TQelUnitCategory::eucDistance, "edtMicrometres", "0.000001"},
    {TQelUnitCategory::eucDistance, "edtNanometres", "1E-9"},
    {TQelUnitCategory::eucDistance, "edtAngstroms", "1E-10"},
    {TQelUnitCategory::eucDistance, "edtKilometres", "1000"},
    {TQelUnitCategory::eucDistance, "edtFeet", "0.3048"},
    {TQelUnitCategory::eucDistance, "edtMils", "0.0000254"},
    {TQelUnitCategory::eucDistance, "edtInches", "0.0254"},
    {TQelUnitCategory::eucDistance, "edtYards", "0.9144"},
    {TQelUnitCategory::eucDistance, "edtMiles", "1609.344"},
    {TQelUnitCategory::eucDistance, "edtFathoms", "1.8288"},
    {TQelUnitCategory::eucDistance, "edtShackles12", "22.86"},
    {TQelUnitCategory::eucDistance, "edtShackles15", "27.432"},
    {TQelUnitCategory::eucDistance, "edtNauticalMilesUK", "1853.184"},
    {TQelUnitCategory::eucDistance, "edtNauticalMilesUS", "1852"},
    {TQelUnitCategory::eucDistance, "edtNauticalMilesInt", "1852"},
    {TQelUnitCategory::eucDistance, "edtNauticalMilesTelegraph", "1855.3176"},
    {TQelUnitCategory::eucDistance, "edtGeographicalMiles", "1855.3176"},
    {TQelUnitCategory::eucDistance, "edtAdmiraltyMiles", "1853.184"},
    {TQelUnitCategory::eucDistance, "edtRomanMiles", "1479.4992"},
    {TQelUnitCategory::eucDistance, "edtRomanFeet", "0.29589984"},
    {TQelUnitCategory::eucDistance, "edtUnciae", "0.02465832"},
    {TQelUnitCategory::eucDistance, "edtScottishMiles", "1810.512"},
    {TQelUnitCategory::eucDistance, "edtIrishMiles", "2048.256"},
    {TQelUnitCategory::eucDistance, "edtChains", "20.1168"},
    {TQelUnitCategory::eucDistance, "edtEngChains", "30.48"},
    {TQelUnitCategory::eucDistance, "edtRods", "5.0292"},
    {TQelUnitCategory::eucDistance, "edtLinks", "0.201168"},
    {TQelUnitCategory::eucDistance, "edtEngLinks", "0.3048"},
    {TQelUnitCategory::eucDistance, "edtHands", "0.1016"},
    {TQelUnitCategory::eucDistance, "edtFeetUSSurvey", "0.304800609601…"},
    {TQelUnitCategory::eucDistance, "edtInchesUSSurvey", "0.0254000508001…"},
    {TQelUnitCategory::eucDistance, "edtThous", "0.0000254"},
    {TQelUnitCategory::eucDistance, "edtPoles", "5.0292"},
    {TQelUnitCategory::eucDistance, "edtPerches", "5.0292"},
    {TQelUnitCategory::eucDistance, "edtFurlongs", "201.168"},
    {TQelUnitCategory::eucDistance, "edtLeaguesUKLand", "4828.032"},
    {TQelUnitCategory::eucDistance, "edtLeaguesUKSea", "5559.552"},
    {TQelUnitCategory::eucDistance, "edtLeaguesUS", "5555.455488"},
    {TQelUnitCategory::eucDistance, "edtAstronomicalUnits", "149597870700"},
    {TQelUnitCategory::eucDistance, "edtLightYears", "9.46053620707E+15…"},
    {TQelUnitCategory::eucDistance, "edtLightYears365", "9.45425495549E+15…"},
    {TQelUnitCategory::eucDistance, "edtParsecs", "3.085677E+16"},
    {TQelUnitCategory::eucDistance, "edtPoints", "0.000352777777778…"},
    {TQelUnitCategory::eucDistance, "edtPicas", "0.00423333333333…"},
    {TQelUnitCategory::eucDistance, "edtLightSeconds", "299792458"},
    {TQelUnitCategory::eucDistance, "edtLightMinutes", "17987547480"},
    {TQelUnitCategory::eucDistance, "edtLightHours", "1079252848800"},
    {TQelUnitCategory::eucDistance, "edtLightDays", "25902068371200"},
    {TQelUnitCategory::eucDistance, "edtPouces", "0.02706878"},
    {TQelUnitCategory::eucDistance, "edtPieds", "0.32482536"},
    {TQelUnitCategory::eucDistance, "edtBarleycorn", "0.00846666666667…"},
    {TQelUnitCategory::eucDistance, "edtParisPoint", "0.00666666666667…"},
    {TQelUnitCategory::eucDistance, "edtCubitsCommon", "0.4572"},
    {TQelUnitCategory::eucDistance, "edtCubitsRoman", "0.444"},
    {TQelUnitCategory::eucDistance, "edtCubitsGreek", "0.462"},
    {TQelUnitCategory::eucDistance, "edtCubitsShort", "0.3302"},
    {TQelUnitCategory::eucDistance, "edtSpans", "0.2286"},
    {TQelUnitCategory::eucDistance, "edtSmoots", "1.7018"},
    {TQelUnitCategory::eucDistance, "edtInchTenth", "0.00254"},
    {TQelUnitCategory::eucDistance, "edtInchSixteenth", "0.0015875"},
    {TQelUnitCategory::eucDistance, "edtInchThirtySecond", "0.00079375"},
    {TQelUnitCategory::eucDistance, "edtInchSixtyFourth", "0.000396875"},
    {TQelUnitCategory::eucDistance, "edtDecimetres", "0.1"},
    {TQelUnitCategory::eucDistance, "edtDecametres", "10"},
    {TQelUnitCategory::eucFuelConsumption, "eftKilometresPerLitre", "1"},
    {TQelUnitCategory::eucFuelConsumption, "eftKPL", "1"},
    {TQelUnitCategory::eucFuelConsumption, "eftMilesPerLitre", "1.609344"},
    {TQelUnitCategory::eucFuelConsumption, "eftMilesPerGallonUK", "0.354006189935…"},
    {TQelUnitCategory::eucFuelConsumption, "eftMilesPerGallonUS", "0.42514370743…"},
    {TQelUnitCategory::eucFuelConsumption, "eftMPGUK", "0.354006189935…"},
    {TQelUnitCategory::eucFuelConsumption, "eftMPGUS", "0.42514370743…"},
    {TQelUnitCategory::eucArea, "eatSqMetres", "1"},
    {TQelUnitCategory::eucArea, "eatSqCentimetres", "0.0001"},
    {TQelUnitCategory::eucArea, "eatSqMillimetres", "0.000001"},
    {TQelUnitCategory::eucArea, "eatSqKilometres", "1000000"},
    {TQelUnitCategory::eucArea, "eatSqInches", "0.00064516"},
    {TQelUnitCategory::eucArea, "eatSqFeet", "0.09290304"},
    {TQelUnitCategory::eucArea, "eatSqYards", "0.83612736"},
    {TQelUnitCategory::eucArea, "eatSqMiles", "2589988.11034…"},
    {TQelUnitCategory::eucArea, "eatHectares", "10000"},
    {TQelUnitCategory::eucArea, "eatAres", "100"},
    {TQelUnitCategory::eucArea, "eatAcres", "4046.8564224"},
    {TQelUnitCategory::eucArea, "eatRoods", "1011.7141056"},
    {TQelUnitCategory::eucArea, "eatDunams", "1000"},
    {TQelUnitCategory::eucArea, "eatTsubo", "3.30578512397…"},
    {TQelUnitCategory::eucArea, "eatTatami", "1.665"},
    {TQelUnitCategory::eucArea, "eatPerches", "25.29285264"},
    {TQelUnitCategory::eucArea, "eatSqMicrons", "1E-12"},
    {TQelUnitCategory::eucArea, "eatSqChains", "404.68564224"},
    {TQelUnitCategory::eucArea, "eatSqLinks", "0.040468564224"},
    {TQelUnitCategory::eucArea, "eatSqRods", "25.29285264"},
    {TQelUnitCategory::eucArea, "eatSqPoles", "25.29285264"},
    {TQelUnitCategory::eucArea, "eatSqPerches", "25.29285264"},
    {TQelUnitCategory::eucArea, "eatSqFurlongs", "40468.564224"},
    {TQelUnitCategory::eucArea, "eatSections", "2589988.11034…"},
    {TQelUnitCategory::eucArea, "eatTownships", "93239571.9721…"},
    {TQelUnitCategory::eucArea, "eatPyong", "3.3058"},
    {TQelUnitCategory::eucArea, "eatPing", "3.305"},
    {TQelUnitCategory::eucArea, "eatWah", "4"},
    {TQelUnitCategory::eucArea, "eatNgan", "400"},
    {TQelUnitCategory::eucArea, "eatRai", "1600"},
    {TQelUnitCategory::eucArea, "eatCents", "40.468564224"},
    {TQelUnitCategory::eucVolume, "evtCubicMetres", "1000"},
    {TQelUnitCategory::eucVolume, "evtLitres", "1"},
    {TQelUnitCategory::eucVolume, "evtMillilitres", "0.001"},
    {TQelUnitCategory::eucVolume, "evtKilolitres", "1000"},
    {TQelUnitCategory::eucVolume, "evtDeciLitres", "0.1"},
    {TQelUnitCategory::eucVolume, "evtCentilitres", "0.01"},
    {TQelUnitCategory::eucVolume, "evtHectolitres", "100"},
    {TQelUnitCategory::eucVolume, "evtMicrolitres", "0.000001"},
    {TQelUnitCategory::eucVolume, "evtPintsUK", "0.56826125"},
    {TQelUnitCategory::eucVolume, "evtPintsUS", "0.473176473001…"},
    {TQelUnitCategory::eucVolume, "evtQuartsUK", "1.1365225"},
    {TQelUnitCategory::eucVolume, "evtQuartsUS", "0.946352946001…"},
    {TQelUnitCategory::eucVolume, "evtGallonsUK", "4.54609"},
    {TQelUnitCategory::eucVolume, "evtGallonsUS", "3.785411784…"},
    {TQelUnitCategory::eucVolume, "evtGillsUK", "0.1420653125"},
    {TQelUnitCategory::eucVolume, "evtGillsUS", "0.11829411825…"},
    {TQelUnitCategory::eucVolume, "evtFluidOuncesUK", "0.0284130625"},
    {TQelUnitCategory::eucVolume, "evtFluidOuncesUS", "0.0295735295625…"},
    {TQelUnitCategory::eucVolume, "evtFluidDramsUK", "0.0035516328125"},
    {TQelUnitCategory::eucVolume, "evtFluidDramsUS", "0.00369669119532…"},
    {TQelUnitCategory::eucVolume, "evtTeaspoonUS", "0.00492892159376…"},
    {TQelUnitCategory::eucVolume, "evtTeaspoonUK", "0.003625506775"},
    {TQelUnitCategory::eucVolume, "evtTeaspoonMetric", "0.005"},
    {TQelUnitCategory::eucVolume, "evtDessertspoonUS", "0.00985784318751…"},
    {TQelUnitCategory::eucVolume, "evtDessertspoonUK", "0.00725101355"},
    {TQelUnitCategory::eucVolume, "evtDessertspoonMetric", "0.01"},
    {TQelUnitCategory::eucVolume, "evtTablespoonUS", "0.0147867647813…"},
    {TQelUnitCategory::eucVolume, "evtTablespoonUK", "0.0145020271"},
    {TQelUnitCategory::eucVolume, "evtTablespoonMetricAus", "0.02"},
    {TQelUnitCategory::eucVolume, "evtTablespoonMetricOther", "0.015"},
    {TQelUnitCategory::eucVolume, "evtCubicCentimetres", "0.001"},
    {TQelUnitCategory::eucVolume, "evtCubicMillimetres", "0.000001"},
    {TQelUnitCategory::eucVolume, "evtCubicDecimetres", "1"},
    {TQelUnitCategory::eucVolume, "evtPintsUKDry", "0.56826125"},
    {TQelUnitCategory::eucVolume, "evtPintsUSDry", "0.5506104713575"},
    {TQelUnitCategory::eucVolume, "evtQuartsUKDry", "1.1365225"},
    {TQelUnitCategory::eucVolume, "evtQuartsUSDry", "1.101220942715"},
    {TQelUnitCategory::eucVolume, "evtGallonsUKdry", "4.54609"},
    {TQelUnitCategory::eucVolume, "evtGallonsUSDry", "4.40488377086"},
    {TQelUnitCategory::eucVolume, "evtPecksUK", "9.09218"},
    {TQelUnitCategory::eucVolume, "evtPecksUS", "8.80976754172"},
    {TQelUnitCategory::eucVolume, "evtBushellsUK", "36.36872"},
    {TQelUnitCategory::eucVolume, "evtBushellsUS", "35.23907016688"},
    {TQelUnitCategory::eucVolume, "evtBarrelsOil", "158.987294928…"},
    {TQelUnitCategory::eucVolume, "evtBarrelsDry", "115.627123584"},
    {TQelUnitCategory::eucVolume, "evtBarrelsLiquid", "119.240471196…"},
    {TQelUnitCategory::eucVolume, "evtBarrelsBeer", "163.68120554…"},
    {TQelUnitCategory::eucVolume, "evtCubicInches", "0.016387064"},
    {TQelUnitCategory::eucVolume, "evtCubicFathoms", "6116.43886387…"},
    {TQelUnitCategory::eucVolume, "evtCubicFeet", "28.316846592"},
    {TQelUnitCategory::eucVolume, "evtCubicYards", "764.554857984"},
    {TQelUnitCategory::eucVolume, "evtCupsMetric", "0.25"},
    {TQelUnitCategory::eucVolume, "evtCupsUS", "0.2365882365…"},
    {TQelUnitCategory::eucVolume, "evtMegaGallonsUK", "4546090"},
    {TQelUnitCategory::eucVolume, "evtMegaGallonsUS", "3785411.784…"},
    {TQelUnitCategory::eucVolume, "evtAcreFeet", "1233481.83755…"},
    {TQelUnitCategory::eucVolume, "evtAcreInches", "102790.153129…"},
    {TQelUnitCategory::eucVolume, "evtCubicMicrons", "1E-15"},
    {TQelUnitCategory::eucVolume, "evtCongiiUK", "4.54609"},
    {TQelUnitCategory::eucVolume, "evtAcetabula", "0.06640625"},
    {TQelUnitCategory::eucVolume, "evtHeminae", "0.265625"},
    {TQelUnitCategory::eucVolume, "evtSextarii", "0.53125"},
    {TQelUnitCategory::eucVolume, "evtCongii", "3.1875"},
    {TQelUnitCategory::eucVolume, "evtLigulae", "0.0110677083333…"},
    {TQelUnitCategory::eucVolume, "evtUrnae", "12.75"},
    {TQelUnitCategory::eucVolume, "evtRomanAmphorae", "25.5"},
    {TQelUnitCategory::eucVolume, "evtModii", "8.5"},
    {TQelUnitCategory::eucVolume, "evtSuperFeet", "2.359737216"},
    {TQelUnitCategory::eucVolume, "evtBoardFeet", "2.359737216"},
    {TQelUnitCategory::eucVolume, "evtCupsUS12", "0.35488235475…"},
    {TQelUnitCategory::eucVolume, "evtCupsCanada", "0.2273045"},
    {TQelUnitCategory::eucVolume, "evtCupsUK", "0.284130625"},
    {TQelUnitCategory::eucVolume, "evtBarrelsBeerUS", "117.347765304…"},
    {TQelUnitCategory::eucVolume, "evtBarrelsBeerUK", "163.65924"},
    {TQelUnitCategory::eucVolume, "evtBarrelsWineUK", "119.3348625"},
    {TQelUnitCategory::eucVolume, "evtKegsBeerUS", "58.6738826521…"},
    {TQelUnitCategory::eucVolume, "evtKegsWineUS", "45.4249414081…"},
    {TQelUnitCategory::eucVolume, "evtKegsBeerUK", "50.00699"},
    {TQelUnitCategory::eucVolume, "evtKegs25", "25"},
    {TQelUnitCategory::eucVolume, "evtKegs50", "50"},
    {TQelUnitCategory::eucVolume, "evtFirkinsBeer", "40.91481"},
    {TQelUnitCategory::eucVolume, "evtKilderkinsBeer", "81.82962"},
    {TQelUnitCategory::eucVolume, "evtHogsheadsBeer", "245.48886"},
    {TQelUnitCategory::eucVolume, "evtDropsWater", "0.0000416666666667…"},
    {TQelUnitCategory::eucVolume, "evtDropsThick", "0.0000833333333333…"},
    {TQelUnitCategory::eucVolume, "evtDecalitres", "10"},
    {TQelUnitCategory::eucMass, "emtKilograms", "1"},
    {TQelUnitCategory::eucMass, "emtGrams", "0.001"},
    {TQelUnitCategory::eucMass, "emtMilligrams", "0.000001"},
    {TQelUnitCategory::eucMass, "emtTonnes", "1000"},
    {TQelUnitCategory::eucMass, "emtPounds", "0.45359237"},
    {TQelUnitCategory::eucMass, "emtOunces", "0.028349523125"},
    {TQelUnitCategory::eucMass, "emtStones", "6.35029318"},
    {TQelUnitCategory::eucMass, "emtQuarters", "12.70058636"},
    {TQelUnitCategory::eucMass, "emtShortQuarters", "11.33980925"},
    {TQelUnitCategory::eucMass, "emtTons", "1016.0469088"},
    {TQelUnitCategory::eucMass, "emtShortTons", "907.18474"},
    {TQelUnitCategory::eucMass, "emtHundredWeights", "50.80234544"},
    {TQelUnitCategory::eucMass, "emtShortHundredWeights", "45.359237"},
    {TQelUnitCategory::eucMass, "emtDrams", "0.00177184519531…"},
    {TQelUnitCategory::eucMass, "emtGrains", "0.00006479891"},
    {TQelUnitCategory::eucMass, "emtScruples", "0.0012959782"},
    {TQelUnitCategory::eucMass, "emtMetricGrains", "0.00005"},
    {TQelUnitCategory::eucMass, "emtCarats", "0.0002"},
    {TQelUnitCategory::eucMass, "emtPoints", "0.000002"},
    {TQelUnitCategory::eucMass, "emtTroyPounds", "0.3732417216"},
    {TQelUnitCategory::eucMass, "emtTroyOunces", "0.0311034768"},
    {TQelUnitCategory::eucMass, "emtRomanOunces", "0.028349523125"},
    {TQelUnitCategory::eucMass, "emtRomanPounds", "0.3401942775"},
    {TQelUnitCategory::eucMass, "emtPennyweights", "0.00155517384"},
    {TQelUnitCategory::eucMass, "emtSlugs", "14.593903592…"},
    {TQelUnitCategory::eucMass, "emtZentners", "50"},
    {TQelUnitCategory::eucMass, "emtPfund", "0.5"},
    {TQelUnitCategory::eucMass, "emtLivre", "0.4895"},
    {TQelUnitCategory::eucMass, "emtMicrograms", "1E-9"},
    {TQelUnitCategory::eucMass, "emtNanograms", "1E-12"},
    {TQelUnitCategory::eucMass, "emtPicograms", "1E-15"},
    {TQelUnitCategory::eucMass, "emtKilopounds", "453.59237"},
    {TQelUnitCategory::eucMass, "emtKips", "453.59237"},
    {TQelUnitCategory::eucMass, "emtTolas", "0.0116638038"},
    {TQelUnitCategory::eucMass, "emtTaelsChina", "0.0377993641667…"},
    {TQelUnitCategory::eucMass, "emtTaelsJap", "0.0375"},
    {TQelUnitCategory::eucMass, "emtMomme", "0.00375"},
    {TQelUnitCategory::eucMass, "emtBerkovets", "163.8048"},
    {TQelUnitCategory::eucMass, "emtPood", "16.38048"},
    {TQelUnitCategory::eucMass, "emtFunt", "0.409512"},
    {TQelUnitCategory::eucMass, "emtLot", "0.01279725"},
    {TQelUnitCategory::eucMass, "emtZolotnik", "0.00426575"},
    {TQelUnitCategory::eucMass, "emtDolya", "0.0000444348958333…"},
    {TQelUnitCategory::eucMass, "emtQuintals", "45.359237"},
    {TQelUnitCategory::eucMass, "emtQuintalsMetric", "100"},
    {TQelUnitCategory::eucMass, "emtCentners", "45.359237"},
    {TQelUnitCategory::eucMass, "emtCentnersMetric", "100"},
    {TQelUnitCategory::eucMass, "emtCentnersShortMetric", "50"},
    {TQelUnitCategory::eucMass, "emtLibras", "0.3401942775"},
    {TQelUnitCategory::eucMass, "emtLibrasMetric", "1"},
    {TQelUnitCategory::eucMass, "emtKilotonnes", "1000000"},
    {TQelUnitCategory::eucMass, "emtMegatonnes", "1000000000"},
    {TQelUnitCategory::eucMass, "emtGigatonnes", "1000000000000"},
    {TQelUnitCategory::eucForce, "eftNewtons", "1"},
    {TQelUnitCategory::eucForce, "eftMillinewtons", "0.001"},
    {TQelUnitCategory::eucForce, "eftKilonewtons", "1000"},
    {TQelUnitCategory::eucForce, "eftMeganewtons", "1000000"},
    {TQelUnitCategory::eucForce, "eftGiganewtons", "1000000000"},
    {TQelUnitCategory::eucForce, "eftDynes", "0.00001"},
    {TQelUnitCategory::eucForce, "eftKilogramsForce", "9.80665"},
    {TQelUnitCategory::eucForce, "eftGramsForce", "0.00980665"},
    {TQelUnitCategory::eucForce, "eftPoundsForce", "4.44822161526…"},
    {TQelUnitCategory::eucForce, "eftOuncesForce", "0.278013850954…"},
    {TQelUnitCategory::eucForce, "eftPoundals", "0.138254954376"},
    {TQelUnitCategory::eucForce, "eftTonnesForce", "9806.65"},
    {TQelUnitCategory::eucForce, "eftTonsForce", "9964.01641818…"},
    {TQelUnitCategory::eucForce, "eftShortTonsForce", "8896.44323052…"},
    {TQelUnitCategory::eucForce, "eftJoulesPerMetre", "1"},
    {TQelUnitCategory::eucForce, "eftNanonewtons", "1E-9"},
    {TQelUnitCategory::eucForce, "eftKiloponds", "9.80665"},
    {TQelUnitCategory::eucForce, "eftCrinals", "0.1"},
    {TQelUnitCategory::eucForce, "eftKipsForce", "4448.22161526…"},
    {TQelUnitCategory::eucForce, "eftKilopoundsForce", "4448.22161526…"},
    {TQelUnitCategory::eucForce, "eftAUForce", "8.2387225E-8"},
    {TQelUnitCategory::eucForce, "eftFunals", "1000"},
    {TQelUnitCategory::eucForce, "eftSthenes", "1000"},
    {TQelUnitCategory::eucPressure, "eptPascals", "1"},
    {TQelUnitCategory::eucPressure, "eptHectopascals", "100"},
    {TQelUnitCategory::eucPressure, "eptKilopascals", "1000"},
    {TQelUnitCategory::eucPressure, "eptMegapascals", "1000000"},
    {TQelUnitCategory::eucPressure, "eptBars", "100000"},
    {TQelUnitCategory::eucPressure, "eptMillibars", "100"},
    {TQelUnitCategory::eucPressure, "eptHectobars", "10000000"},
    {TQelUnitCategory::eucPressure, "eptAtmospheres", "101325"},
    {TQelUnitCategory::eucPressure, "eptMillimetresOfMercury0C", "133.322368421…"},
    {TQelUnitCategory::eucPressure, "eptCentimetresOfMercury0C", "1333.22368421…"},
    {TQelUnitCategory::eucPressure, "eptInchesOfMercury0C", "3386.38815789…"},
    {TQelUnitCategory::eucPressure, "eptTorrs", "133.322368421…"},
    {TQelUnitCategory::eucPressure, "eptPoundsPerSqInch", "6894.75729317…"},
    {TQelUnitCategory::eucPressure, "eptPSI", "6894.75729317…"},
    {TQelUnitCategory::eucPressure, "eptPoundsPerSqFoot", "47.8802589803…"},
    {TQelUnitCategory::eucPressure, "eptPoundsPerSqYard", "5.32002877559…"},
    {TQelUnitCategory::eucPressure, "eptShortTonsPerSqFoot", "95760.5179607…"},
    {TQelUnitCategory::eucPressure, "eptShortTonsPerSqInch", "13789514.5863…"},
    {TQelUnitCategory::eucPressure, "eptTonsPerSqFoot", "107251.780116…"},
    {TQelUnitCategory::eucPressure, "eptTonsPerSqInch", "15444256.3367…"},
    {TQelUnitCategory::eucPressure, "eptDynesPerSqCentimetre", "0.1"},
    {TQelUnitCategory::eucPressure, "eptDynesPerSqMetre", "0.00001"},
    {TQelUnitCategory::eucPressure, "eptGramsPerSqCentimetre", "98.0665"},
    {TQelUnitCategory::eucPressure, "eptGramsPerSqMetre", "0.00980665"},
    {TQelUnitCategory::eucPressure, "eptKilogramsPerSqCentimetre", "98066.5"},
    {TQelUnitCategory::eucPressure, "eptKilogramsPerSqMetre", "9.80665"},
    {TQelUnitCategory::eucPressure, "eptTonnesPerSqCentimetre", "98066500"},
    {TQelUnitCategory::eucPressure, "eptTonnesPerSqMetre", "9806.65"},
    {TQelUnitCategory::eucPressure, "eptNewtonsPerSqMetre", "1"},
    {TQelUnitCategory::eucPressure, "eptMillimetresOfWater4C", "9.80639348684…"},
    {TQelUnitCategory::eucPressure, "eptCentimetresOfWater4C", "98.0639348684…"},
    {TQelUnitCategory::eucPressure, "eptMetresOfWater4C", "9806.39348684…"},
    {TQelUnitCategory::eucPressure, "eptFeetOfWater4C", "2988.98873479…"},
    {TQelUnitCategory::eucPressure, "eptFeetOfSeaWater", "3068.20991479…"},
    {TQelUnitCategory::eucPressure, "eptMetresOfSeaWater", "10066.3054947…"},
    {TQelUnitCategory::eucPressure, "eptInchesOfWater4C", "249.082394566…"},
    {TQelUnitCategory::eucPressure, "eptGigapascals", "1000000000"},
    {TQelUnitCategory::eucPressure, "eptNanonewtonsPerSqMicron", "1000"},
    {TQelUnitCategory::eucPressure, "eptOuncesPerSqFoot", "2.99251618627…"},
    {TQelUnitCategory::eucPressure, "eptOuncesPerSqYard", "0.332501798475…"},
    {TQelUnitCategory::eucEnergy, "eetJoules", "1"},
    {TQelUnitCategory::eucEnergy, "eetMillijoules", "0.001"},
    {TQelUnitCategory::eucEnergy, "eetKilojoules", "1000"},
    {TQelUnitCategory::eucEnergy, "eetMegajoules", "1000000"},
    {TQelUnitCategory::eucEnergy, "eetGigajoules", "1000000000"},
    {TQelUnitCategory::eucEnergy, "eetErgs", "1E-7"},
    {TQelUnitCategory::eucEnergy, "eetCaloriesIT", "4.1868"},
    {TQelUnitCategory::eucEnergy, "eetCaloriesTh", "4.184"},
    {TQelUnitCategory::eucEnergy, "eetCaloriesMean", "4.19002"},
    {TQelUnitCategory::eucEnergy, "eetCalories15C", "4.1855"},
    {TQelUnitCategory::eucEnergy, "eetCalories20C", "4.1819"},
    {TQelUnitCategory::eucEnergy, "eetKilocaloriesIT", "4186.8"},
    {TQelUnitCategory::eucEnergy, "eetKilocaloriesTh", "4184"},
    {TQelUnitCategory::eucEnergy, "eetKilocaloriesMean", "4190.02"},
    {TQelUnitCategory::eucEnergy, "eetKilocalories15C", "4185.5"},
    {TQelUnitCategory::eucEnergy, "eetKilocalories20C", "4181.9"},
    {TQelUnitCategory::eucEnergy, "eetBritishThermalUnitsIT", "1055.05585262"},
    {TQelUnitCategory::eucEnergy, "eetBritishThermalUnitsTh", "1054.35"},
    {TQelUnitCategory::eucEnergy, "eetBritishThermalUnitsMean", "1055.87"},
    {TQelUnitCategory::eucEnergy, "eetBritishThermalUnits39F", "1059.67"},
    {TQelUnitCategory::eucEnergy, "eetBritishThermalUnits59F", "1054.8"},
    {TQelUnitCategory::eucEnergy, "eetBritishThermalUnits60F", "1054.68"},
    {TQelUnitCategory::eucEnergy, "eetThermsIT", "105505585.262"},
    {TQelUnitCategory::eucEnergy, "eetThermsTh", "105435000"},
    {TQelUnitCategory::eucEnergy, "eetThermsMean", "105587000"},
    {TQelUnitCategory::eucEnergy, "eetTherms39F", "105967000"},
    {TQelUnitCategory::eucEnergy, "eetTherms59F", "105480000"},
    {TQelUnitCategory::eucEnergy, "eetTherms60F", "105468000"},
    {TQelUnitCategory::eucEnergy, "eetThermies", "4185500"},
    {TQelUnitCategory::eucEnergy, "eetNewtonMetres", "1"},
    {TQelUnitCategory::eucEnergy, "eetFootPounds", "1.35582"},
    {TQelUnitCategory::eucEnergy, "eetFootPoundals", "0.04214"},
    {TQelUnitCategory::eucEnergy, "eetKilogramMetres", "9.80665"},
    {TQelUnitCategory::eucEnergy, "eetWattSeconds", "1"},
    {TQelUnitCategory::eucEnergy, "eetWattMinutes", "60"},
    {TQelUnitCategory::eucEnergy, "eetWattHours", "3600"},
    {TQelUnitCategory::eucEnergy, "eetWattYears", "31556952"},
    {TQelUnitCategory::eucEnergy, "eetKilowattSeconds", "1000"},
    {TQelUnitCategory::eucEnergy, "eetKilowattMinutes", "60000"},
    {TQelUnitCategory::eucEnergy, "eetKilowattHours", "3600000"},
    {TQelUnitCategory::eucEnergy, "eetElectronVolts", "1.60217653E-19"},
    {TQelUnitCategory::eucEnergy, "eetKiloElectronVolts", "1.60217653E-16"},
    {TQelUnitCategory::eucEnergy, "eetMegaElectronVolts", "1.60217653E-13"},
    {TQelUnitCategory::eucEnergy, "eetGigaElectronVolts", "1.60217653E-10"},
    {TQelUnitCategory::eucEnergy, "eetHorsepowerSeconds", "745.701"},
    {TQelUnitCategory::eucEnergy, "eetHorsepowerMinutes", "44742.06"},
    {TQelUnitCategory::eucEnergy, "eetHorsepowerHours", "2684523.6"},
    {TQelUnitCategory::eucPower, "eptWatts", "1"},
    {TQelUnitCategory::eucPower, "eptKilowatts", "1000"},
    {TQelUnitCategory::eucPower, "eptMegawatts", "1000000"},
    {TQelUnitCategory::eucPower, "eptGigawatts", "1000000000"},
    {TQelUnitCategory::eucPower, "eptMilliwatts", "0.001"},
    {TQelUnitCategory::eucPower, "eptMicrowatts", "0.000001"},
    {TQelUnitCategory::eucPower, "eptAbwatts", "1E-7"},
    {TQelUnitCategory::eucPower, "eptHorsepower", "745.701"},
    {TQelUnitCategory::eucPower, "eptHorsepowerMetric", "735.49875"},
    {TQelUnitCategory::eucPower, "eptFootPoundsPerSecond", "1.35582"},
    {TQelUnitCategory::eucPower, "eptKilogramMetresPerSecond", "9.80665"},
    {TQelUnitCategory::eucPower, "eptJoulesPerSecond", "1"},
    {TQelUnitCategory::eucPower, "eptJoulesPerMinute", "0.0166666666667…"},
    {TQelUnitCategory::eucPower, "eptJoulesPerHour", "0.000277777777778…"},
    {TQelUnitCategory::eucPower, "eptCaloriesITPerSecond", "4.1868"},
    {TQelUnitCategory::eucPower, "eptCaloriesITPerMinute", "0.06978"},
    {TQelUnitCategory::eucPower, "eptCaloriesITPerHour", "0.001163"},
    {TQelUnitCategory::eucPower, "eptCaloriesThPerSecond", "4.184"},
    {TQelUnitCategory::eucPower, "eptCaloriesThPerMinute", "0.0697333333333…"},
    {TQelUnitCategory::eucPower, "eptCaloriesThPerHour", "0.00116222222222…"},
    {TQelUnitCategory::eucPower, "eptKilocaloriesITPerSecond", "4186.8"},
    {TQelUnitCategory::eucPower, "eptKilocaloriesITPerMinute", "69.78"},
    {TQelUnitCategory::eucPower, "eptKilocaloriesITPerHour", "1.163"},
    {TQelUnitCategory::eucPower, "eptKilocaloriesThPerSecond", "4184"},
    {TQelUnitCategory::eucPower, "eptKilocaloriesThPerMinute", "69.7333333333…"},
    {TQelUnitCategory::eucPower, "eptKilocaloriesThPerHour", "1.16222222222…"},
    {TQelUnitCategory::eucPower, "eptPferdestarke", "735.49875"},
    {TQelUnitCategory::eucPower, "eptChevalVapeur", "735.49875"},
    {TQelUnitCategory::eucPower, "eptRefTons", "3516.85284207…"},
    {TQelUnitCategory::eucPower, "eptBTUsITPerSecond", "1055.05585262"},
    {TQelUnitCategory::eucPower, "eptBTUsITPerMinute", "17.5842642103…"},
    {TQelUnitCategory::eucPower, "eptBTUsITPerHour", "0.293071070172…"},
    {TQelUnitCategory::eucPower, "eptBTUsThPerSecond", "1054.35"},
    {TQelUnitCategory::eucPower, "eptBTUsThPerMinute", "17.5725"},
    {TQelUnitCategory::eucPower, "eptBTUsThPerHour", "0.292875"},
    {TQelUnitCategory::eucPower, "eptBTUsMeanPerSecond", "1055.87"},
    {TQelUnitCategory::eucPower, "eptBTUsMeanPerMinute", "17.5978333333…"},
    {TQelUnitCategory::eucPower, "eptBTUsMeanPerHour", "0.293297222222…"},
    {TQelUnitCategory::eucPower, "eptBTUs39FPerSecond", "1059.67"},
    {TQelUnitCategory::eucPower, "eptBTUs39FPerMinute", "17.6611666667…"},
    {TQelUnitCategory::eucPower, "eptBTUs39FPerHour", "0.294352777778…"},
    {TQelUnitCategory::eucPower, "eptBTUs59FPerSecond", "1054.8"},
    {TQelUnitCategory::eucPower, "eptBTUs59FPerMinute", "17.58"},
    {TQelUnitCategory::eucPower, "eptBTUs59FPerHour", "0.293"},
    {TQelUnitCategory::eucPower, "eptBTUs60FPerSecond", "1054.68"},
    {TQelUnitCategory::eucPower, "eptBTUs60FPerMinute", "17.578"},
    {TQelUnitCategory::eucPower, "eptBTUs60FPerHour", "0.292966666667…"},
    {TQelUnitCategory::eucTorque, "ettNewtonMetres", "1"},
    {TQelUnitCategory::eucTorque, "ettDyneCentimetres", "1E-7"},
    {TQelUnitCategory::eucTorque, "ettGramCentimetres", "0.0000980665"},
    {TQelUnitCategory::eucTorque, "ettKilogramMetres", "9.80665"},
    {TQelUnitCategory::eucTorque, "ettOunceInches", "0.00706155181423…"},
    {TQelUnitCategory::eucTorque, "ettPoundInches", "0.112984829028…"},
    {TQelUnitCategory::eucTorque, "ettPoundFeet", "1.35581794833…"},
    {TQelUnitCategory::eucTorque, "ettPoundalFeet", "0.0421401100938…"},
    {TQelUnitCategory::eucTorque, "ettTonFeet", "3037.03220426…"},
    {TQelUnitCategory::eucTorque, "ettShortTonFeet", "2711.63589666…"},
    {TQelUnitCategory::eucTorque, "ettTonneMetres", "9806.65"},
    {TQelUnitCategory::eucTorque, "ettNewtonMicrons", "0.000001"},
    {TQelUnitCategory::eucTorque, "ettNanonewtonMetres", "1E-9"},
    {TQelUnitCategory::eucTorque, "ettNanonewtonMicrons", "1E-15"},
    {TQelUnitCategory::eucTorque, "ettNewtonCentimetres", "0.01"},
    {TQelUnitCategory::eucTime, "ettSeconds", "0.0000115740740741…"},
    {TQelUnitCategory::eucTime, "ettDays", "1"},
    {TQelUnitCategory::eucTime, "ettHours", "0.0416666666667…"},
    {TQelUnitCategory::eucTime, "ettMinutes", "0.000694444444444…"},
    {TQelUnitCategory::eucTime, "ettWeeks", "7"},
    {TQelUnitCategory::eucTime, "ettFortnights", "14"},
    {TQelUnitCategory::eucTime, "ettMonths", "29.53059"},
    {TQelUnitCategory::eucTime, "ettMonths28", "28"},
    {TQelUnitCategory::eucTime, "ettMonths30", "30"},
    {TQelUnitCategory::eucTime, "ettSiderealDays", "0.997269568287…"},
    {TQelUnitCategory::eucTime, "ettSiderealMonths", "27.3215277778…"},
    {TQelUnitCategory::eucTime, "ettYears", "365.242191"},
    {TQelUnitCategory::eucTime, "ettYears360", "360"},
    {TQelUnitCategory::eucTime, "ettYears365", "365"},
    {TQelUnitCategory::eucTime, "ettYearsGregorian", "365.2425"},
    {TQelUnitCategory::eucTime, "ettYearsJulian", "365.25"},
    {TQelUnitCategory::eucTime, "ettDecades", "3652.42191"},
    {TQelUnitCategory::eucTime, "ettDecades360", "3600"},
    {TQelUnitCategory::eucTime, "ettDecades365", "3650"},
    {TQelUnitCategory::eucTime, "ettDecadesGregorian", "3652.425"},
    {TQelUnitCategory::eucTime, "ettDecadesJulian", "3652.5"},
    {TQelUnitCategory::eucTime, "ettCenturies", "36524.2191"},
    {TQelUnitCategory::eucTime, "ettCenturies360", "36000"},
    {TQelUnitCategory::eucTime, "ettCenturies365", "36500"},
    {TQelUnitCategory::eucTime, "ettCenturiesGregorian", "36524.25"},
    {TQelUnitCategory::eucTime, "ettCenturiesJulian", "36525"},
    {TQelUnitCategory::eucTime, "ettMicroseconds", "1.15740740741E-11…"},
    {TQelUnitCategory::eucTime, "ettMilliseconds", "1.15740740741E-8…"},
    {TQelUnitCategory::eucTime, "ettKiloseconds", "0.0115740740741…"},
    {TQelUnitCategory::eucTime, "ettMegaseconds", "11.5740740741…"},
    {TQelUnitCategory::eucTime, "ettGigaseconds", "11574.0740741…"},
    {TQelUnitCategory::eucTime, "ettMarsYears", "686.98"},
    {TQelUnitCategory::eucTime, "ettMarsSolarDays", "1.02749125"},
    {TQelUnitCategory::eucTime, "ettMarsSiderealDays", "1.02595674769…"},
    {TQelUnitCategory::eucTime, "ettVenusYears", "224.70069"},
    {TQelUnitCategory::eucTime, "ettVenusSolarDays", "116.75"},
    {TQelUnitCategory::eucTime, "ettVenusSiderealDays", "243.02"},
    {TQelUnitCategory::eucAngles, "eatRadians", "1"},
    {TQelUnitCategory::eucAngles, "eatMilliradians", "0.001"},
    {TQelUnitCategory::eucAngles, "eatMicroradians", "0.000001"},
    {TQelUnitCategory::eucAngles, "eatNanoradians", "1E-9"},
    {TQelUnitCategory::eucAngles, "eatDegrees", "0.0174532925199…"},
    {TQelUnitCategory::eucAngles, "eatGrads", "0.0157079632679…"},
    {TQelUnitCategory::eucAngles, "eatMinutes", "0.000290888208666…"},
    {TQelUnitCategory::eucAngles, "eatSeconds", "0.0000048481368111…"},
    {TQelUnitCategory::eucAngles, "eatMillidegrees", "0.0000174532925199…"},
    {TQelUnitCategory::eucAngles, "eatMicrodegrees", "1.74532925199E-8…"},
    {TQelUnitCategory::eucAngles, "eatBinaryDegrees", "0.0245436926062…"},
    {TQelUnitCategory::eucAngles, "eatBinaryRadians", "0.0245436926062…"},
    {TQelUnitCategory::eucAngles, "eatPoints", "0.196349540849…"},
    {TQelUnitCategory::eucVelocity, "evtMetresPerSec", "1"},
    {TQelUnitCategory::eucVelocity, "evtMetresPerMin", "0.0166666666667…"},
    {TQelUnitCategory::eucVelocity, "evtMetresPerHr", "0.000277777777778…"},
    {TQelUnitCategory::eucVelocity, "evtCentimetresPerSec", "0.01"},
    {TQelUnitCategory::eucVelocity, "evtCentimetresPerMin", "0.000166666666667…"},
    {TQelUnitCategory::eucVelocity, "evtCentimetresPerHr", "0.00000277777777778…"},
    {TQelUnitCategory::eucVelocity, "evtMillimetresPerSec", "0.001"},
    {TQelUnitCategory::eucVelocity, "evtMillimetresPerMin", "0.0000166666666667…"},
    {TQelUnitCategory::eucVelocity, "evtMillimetresPerHr", "2.77777777778E-7…"},
    {TQelUnitCategory::eucVelocity, "evtKilometresPerSec", "1000"},
    {TQelUnitCategory::eucVelocity, "evtKilometresPerMin", "16.6666666667…"},
    {TQelUnitCategory::eucVelocity, "evtKilometresPerHr", "0.277777777778…"},
    {TQelUnitCategory::eucVelocity, "evtKPH", "0.277777777778…"},
    {TQelUnitCategory::eucVelocity, "evtMilesPerSec", "1609.344"},
    {TQelUnitCategory::eucVelocity, "evtMilesPerMin", "26.8224"},
    {TQelUnitCategory::eucVelocity, "evtMilesPerHr", "0.44704"},
    {TQelUnitCategory::eucVelocity, "evtMPH", "0.44704"},
    {TQelUnitCategory::eucVelocity, "evtFeetPerSec", "0.3048"},
    {TQelUnitCategory::eucVelocity, "evtFeetPerMin", "0.00508"},
    {TQelUnitCategory::eucVelocity, "evtFeetPerHr", "0.0000846666666667…"},
    {TQelUnitCategory::eucVelocity, "evtKnotsUK", "0.514773333333…"},
    {TQelUnitCategory::eucVelocity, "evtKnotsUS", "0.514444444444…"},
    {TQelUnitCategory::eucVelocity, "evtInchesPerSec", "0.0254"},
    {TQelUnitCategory::eucVelocity, "evtInchesPerMin", "0.000423333333333…"},
    {TQelUnitCategory::eucVelocity, "evtInchesPerHr", "0.00000705555555556…"},
    {TQelUnitCategory::eucVelocity, "evtSpeedOfLight", "299792458"},
    {TQelUnitCategory::eucVelocity, "evtSpeedOfSound", "341.388888889…"},
    {TQelUnitCategory::eucVelocity, "evtMach", "341.388888889…"},
    {TQelUnitCategory::eucVelocity, "evtMicronsPerSec", "0.000001"},
    {TQelUnitCategory::eucVelocity, "evtMicronsPerMicrosecond", "1"},
    {TQelUnitCategory::eucAcceleration, "eatMetresPerSec2", "1"},
    {TQelUnitCategory::eucAcceleration, "eatCentimetresPerSec2", "0.01"},
    {TQelUnitCategory::eucAcceleration, "eatFeetPerSec2", "0.3048"},
    {TQelUnitCategory::eucAcceleration, "eatInchesPerSec2", "0.0254"},
    {TQelUnitCategory::eucAcceleration, "eatGravity", "9.80665"},
    {TQelUnitCategory::eucAcceleration, "eatMillimetresPerSec2", "0.001"},
    {TQelUnitCategory::eucFlow, "eftCubicMetresPerSecond", "1000"},
    {TQelUnitCategory::eucFlow, "eftLitresPerSecond", "1"},
    {TQelUnitCategory::eucFlow, "eftLitresPerMinute", "0.0166666666667…"},
    {TQelUnitCategory::eucFlow, "eftLitresPerHour", "0.000277777777778…"},
    {TQelUnitCategory::eucFlow, "eftLitresPerDay", "0.0000115740740741…"},
    {TQelUnitCategory::eucFlow, "eftMillilitresPerSecond", "0.001"},
    {TQelUnitCategory::eucFlow, "eftMillilitresPerMinute", "0.0000166666666667…"},
    {TQelUnitCategory::eucFlow, "eftMillilitresPerHour", "2.77777777778E-7…"},
    {TQelUnitCategory::eucFlow, "eftKilolitresPerSecond", "1000"},
    {TQelUnitCategory::eucFlow, "eftKilolitresPerMinute", "16.6666666667…"},
    {TQelUnitCategory::eucFlow, "eftKilolitresPerHour", "0.277777777778…"},
    {TQelUnitCategory::eucFlow, "eftKilolitresPerDay", "0.0115740740741…"},
    {TQelUnitCategory::eucFlow, "eftGallonsUKPerSecond", "4.54609"},
    {TQelUnitCategory::eucFlow, "eftGallonsUKPerMinute", "0.0757681666667…"},
    {TQelUnitCategory::eucFlow, "eftGallonsUKPerHour", "0.00126280277778…"},
    {TQelUnitCategory::eucFlow, "eftGallonsUSPerSecond", "3.785411784…"},
    {TQelUnitCategory::eucFlow, "eftGallonsUSPerMinute", "0.0630901964001…"},
    {TQelUnitCategory::eucFlow, "eftGallonsUSPerHour", "0.00105150327333…"},
    {TQelUnitCategory::eucFlow, "eftFluidOuncesUKPerSecond", "0.0284130625"},
    {TQelUnitCategory::eucFlow, "eftFluidOuncesUKPerMinute", "0.000473551041667…"},
    {TQelUnitCategory::eucFlow, "eftFluidOuncesUKPerHour", "0.00000789251736111…"},
    {TQelUnitCategory::eucFlow, "eftFluidOuncesUSPerSecond", "0.0295735295625…"},
    {TQelUnitCategory::eucFlow, "eftFluidOuncesUSPerMinute", "0.000492892159376…"},
    {TQelUnitCategory::eucFlow, "eftFluidOuncesUSPerHour", "0.00000821486932293…"},
    {TQelUnitCategory::eucFlow, "eftCubicCentimetresPerSecond", "0.001"},
    {TQelUnitCategory::eucFlow, "eftCubicCentimetresPerMinute", "0.0000166666666667…"},
    {TQelUnitCategory::eucFlow, "eftCubicCentimetresPerHour", "2.77777777778E-7…"},
    {TQelUnitCategory::eucFlow, "eftCubicMillimetresPerSecond", "0.000001"},
    {TQelUnitCategory::eucFlow, "eftCubicMillimetresPerMinute", "1.66666666667E-8…"},
    {TQelUnitCategory::eucFlow, "eftCubicMillimetresPerHour", "2.77777777778E-10…"},
    {TQelUnitCategory::eucFlow, "eftCubicMetresPerMinute", "16.6666666667…"},
    {TQelUnitCategory::eucFlow, "eftCubicMetresPerHour", "0.277777777778…"},
    {TQelUnitCategory::eucFlow, "eftCubicMetresPerDay", "0.0115740740741…"},
    {TQelUnitCategory::eucFlow, "eftCubicInchesPerSecond", "0.016387064"},
    {TQelUnitCategory::eucFlow, "eftCubicInchesPerMinute", "0.000273117733333…"},
    {TQelUnitCategory::eucFlow, "eftCubicInchesPerHour", "0.00000455196222222…"},
    {TQelUnitCategory::eucFlow, "eftCubicFeetPerSecond", "28.316846592"},
    {TQelUnitCategory::eucFlow, "eftCubicFeetPerMinute", "0.4719474432"},
    {TQelUnitCategory::eucFlow, "eftCubicFeetPerHour", "0.00786579072"},
    {TQelUnitCategory::eucFlow, "eftCubicYardsPerSecond", "764.554857984"},
    {TQelUnitCategory::eucFlow, "eftCubicYardsPerMinute", "12.7425809664"},
    {TQelUnitCategory::eucFlow, "eftCubicYardsPerHour", "0.21237634944"},
    {TQelUnitCategory::eucFlow, "eftMegaGallonsUKPerYear", "0.144155568239…"},
    {TQelUnitCategory::eucFlow, "eftMegaGallonsUSPerYear", "0.120034620244…"},
    {TQelUnitCategory::eucFlow, "eftAcreFeetPerYear", "0.0391134524844…"},
    {TQelUnitCategory::eucFlow, "eftAcreFeetPerDay", "14.2764101568"},
    {TQelUnitCategory::eucFlow, "eftAcreInchesPerDay", "1.1897008464"},
    {TQelUnitCategory::eucFlow, "eftBarrelsOilPerDay", "0.00184013072834…"},
    {TQelUnitCategory::eucFlow, "eftCusec", "28.316846592"},
    {TQelUnitCategory::eucFlowMass, "eftKilogramsPerSecond", "1"},
    {TQelUnitCategory::eucFlowMass, "eftKilogramsPerMinute", "0.0166666666667…"},
    {TQelUnitCategory::eucFlowMass, "eftKilogramsPerHour", "0.000277777777778…"},
    {TQelUnitCategory::eucFlowMass, "eftGramsPerSecond", "0.001"},
    {TQelUnitCategory::eucFlowMass, "eftGramsPerMinute", "0.0000166666666667…"},
    {TQelUnitCategory::eucFlowMass, "eftGramsPerHour", "2.77777777778E-7…"},
    {TQelUnitCategory::eucFlowMass, "eftPoundsPerSecond", "0.45359237"},
    {TQelUnitCategory::eucFlowMass, "eftPoundsPerMinute", "0.00755987283333…"},
    {TQelUnitCategory::eucFlowMass, "eftPoundsPerHour", "0.000125997880556…"},
    {TQelUnitCategory::eucFlowMass, "eftOuncesPerSecond", "0.028349523125"},
    {TQelUnitCategory::eucFlowMass, "eftOuncesPerMinute", "0.000472492052083…"},
    {TQelUnitCategory::eucFlowMass, "eftOuncesPerHour", "0.00000787486753472…"},
    {TQelUnitCategory::eucFlowMass, "eftSlugsPerSecond", "14.593903592…"},
    {TQelUnitCategory::eucFlowMass, "eftSlugsPerMinute", "0.243231726533…"},
    {TQelUnitCategory::eucFlowMass, "eftSlugsPerHour", "0.00405386210889…"},
    {TQelUnitCategory::eucRadioactivity, "ertBecquerels", "1"},
    {TQelUnitCategory::eucRadioactivity, "ertKilobecquerels", "1000"},
    {TQelUnitCategory::eucRadioactivity, "ertMegabecquerels", "1000000"},
    {TQelUnitCategory::eucRadioactivity, "ertGigabecquerels", "1000000000"},
    {TQelUnitCategory::eucRadioactivity, "ertCuries", "37000000000…"},
    {TQelUnitCategory::eucRadioactivity, "ertMillicuries", "37000000…"},
    {TQelUnitCategory::eucRadioactivity, "ertMicrocuries", "37000…"},
    {TQelUnitCategory::eucRadioactivity, "ertRutherfords", "1000000"},
    {TQelUnitCategory::eucIllumination, "eitLux", "1"},
    {TQelUnitCategory::eucIllumination, "eitLumensPerSqM", "1"},
    {TQelUnitCategory::eucIllumination, "eitMetreCandles", "1"},
    {TQelUnitCategory::eucIllumination, "eitFootCandles", "10.7639104167…"},
    {TQelUnitCategory::eucIllumination, "eitPhots", "10000"},
    {TQelUnitCategory::eucIllumination, "eitMilliPhots", "10"},
    {TQelUnitCategory::eucIllumination, "eitNoonSun", "107639.104167…"},
    {TQelUnitCategory::eucIllumination, "eitLumensPerSqFt", "10.7639104167…"},
    {TQelUnitCategory::eucIllumination, "eitNox", "0.001"},
    {TQelUnitCategory::eucLuminousIntensity, "eltCandela", "1"},
    {TQelUnitCategory::eucLuminousIntensity, "eltCandles", "1.01937"},
    {TQelUnitCategory::eucLuminousIntensity, "eltHefnerUnits", "0.903"},
    {TQelUnitCategory::eucLuminousIntensity, "eltViolle", "20.4"},
    {TQelUnitCategory::eucLuminousIntensity, "eltLumensPerSteradian", "1"},
    {TQelUnitCategory::eucQuantity, "eqtUnits", "1"},
    {TQelUnitCategory::eucQuantity, "eqtPairs", "2"},
    {TQelUnitCategory::eucQuantity, "eqtCouples", "2"},
    {TQelUnitCategory::eucQuantity, "eqtDozens", "12"},
    {TQelUnitCategory::eucQuantity, "eqtDozensBakers", "13"},
    {TQelUnitCategory::eucQuantity, "eqtDozensMetric", "10"},
    {TQelUnitCategory::eucQuantity, "eqtScores", "20"},
    {TQelUnitCategory::eucQuantity, "eqtGross", "144"},
    {TQelUnitCategory::eucQuantity, "eqtGreatGross", "1728"},
    {TQelUnitCategory::eucQuantity, "eqtBraces", "2"},
    {TQelUnitCategory::eucQuantity, "eqtDoubles", "2"},
    {TQelUnitCategory::eucQuantity, "eqtTriples", "3"},
    {TQelUnitCategory::eucQuantity, "eqtTrebles", "3"},
    {TQelUnitCategory::eucQuantity, "eqtCenturies", "100"},
    {TQelUnitCategory::eucQuantity, "eqtHalfCenturies", "50"},
};
// clang-format on

int CodeOf(const CategoryInfo& info, const char* enumerator)
{
    // Linear scan of the category's rows in their order; the first row whose enumerator text
    // matches wins, so if two rows carried the same spelling, only the earlier row's code would
    // ever reach a conversion here.
    for (const UnitRow& row : info.units)
        if (std::strcmp(row.enumerator, enumerator) == 0)
            return row.code;
    // No row matched. The figure tests treat a negative result as a lookup failure through
    // ASSERT_GE(code, 0), which ends that test at the first unknown spelling.
    return -1;
}

// A single U+2026 character, not three full stops, so a figure written with "..." would not count
// as rounded. This constant and the table's literals are ordinary narrow literals in the same
// file, so find compares the same encoded bytes whatever the execution character set turns the
// character into.
const std::string kEllipsis = "\u2026";

// True when the marker appears anywhere in the text, not only at its end; in kFigures every marked
// figure carries it as its last character.
bool IsRounded(const char* figure)
{
    // Builds a temporary std::string from the C string on each call, so IsRounded can take the
    // table's const char* directly and leaves the table untouched.
    return std::string(figure).find(kEllipsis) != std::string::npos;
}

// Takes the text by value, so erasing the marker changes only this copy, and the const char* entry
// in kFigures it was built from stays as written.
Extended FigureValue(std::string text)
{
    // erase with a single position removes everything from the marker to the end, so
    // "0.0254000508001…" becomes "0.0254000508001" and "37000000000…" becomes "37000000000" before
    // parsing.
    if (auto at = text.find(kEllipsis); at != std::string::npos)
        text.erase(at);
    // strtold reads exponent forms as well as plain decimals, so "1E-9", "1.15740740741E-11" and
    // "149597870700" all parse. The long double it returns is what the tests compare results
    // against, both as the expected figure and, in the reverse test, as the input value.
    return std::strtold(text.c_str(), nullptr);
}

// A figure rounded to 12 digits is off by up to half a unit in its 12th digit; an exact
// one is met to far better than 1e-15, whatever the chain's rounding does.
Extended Tolerance(const char* figure)
{
    // The ellipsis alone decides the bound, so "37000000000…" is held to 1e-11 even though its
    // digits look whole. For a 12-digit figure the worst case starts with 1, as in
    // "1.02595674769…": half a unit in its 12th digit is 5e-12 absolute, about 4.9e-12 relative,
    // so 1e-11 leaves about a factor of two over the figure's own rounding.
    return IsRounded(figure) ? 1e-11L : 1e-15L;
}

// Creates a fresh convertor for each conversion, so no value or unit code set for one check
// carries over into the next; the value and both unit codes reach it only through the three
// setters, and the result only through ValueOut.
Extended Converted(TQelUnitCategory category, int from, int to, Extended value)
{
    // The value first: the starting 0 cannot be read in litres per 100 km.
    auto convertor = CreateConvertor(category);
    convertor->SetValueIn(value);
    convertor->SetUnitInCode(from);
    convertor->SetUnitOutCode(to);
    // Read once, after all three setters have run; the convertor is local to this call, so no
    // other check sees its state.
    return convertor->ValueOut();
}

// Relative rather than absolute so that one bound serves figures from "1E-15" up to
// "149597870700". An absolute bound of 1e-15 would accept 0 for evtCubicMicrons, whose figure is
// itself 1E-15, yet would be far tighter than the rounding of "9.46053620707E+15…" allows.
Extended RelativeError(Extended got, Extended expected)
{
    // Divides by the magnitude of the expected value. Every caller passes either 1 or a value from
    // kFigures or kCrossChecks, and none of those is zero, so the division is defined in each of
    // these tests. For example, a result of 0.30480000000000001 against 0.3048 gives about
    // 3.3e-17, well inside 1e-15.
    return std::fabs(got - expected) / std::fabs(expected);
}

// Converts one of each listed unit into its category's base unit, so the result can be read
// directly as the unit's figure. For example, 1 of edtFeet must come out within 1e-15 relative of
// 0.3048.
TEST(UnitFigures, OneUnitGivesItsFigureInTheBaseUnit)
{
    // Walks kFigures in its order, so on a fatal failure the entries after the failing one go
    // unchecked in that run.
    for (const UnitFigure& f : kFigures) {
        // Every failure below carries this unit's enumerator, since the messages alone would not
        // say which of the several hundred entries failed.
        SCOPED_TRACE(f.enumerator);
        const CategoryInfo* info = FindCategory(f.category);
        // ASSERT_NE is fatal and returns from the test body, so a category FindCategory cannot
        // find stops the whole loop rather than only this entry.
        ASSERT_NE(info, nullptr);
        const int code = CodeOf(*info, f.enumerator);
        // CodeOf's -1 for a spelling no row has stops the test in the same way, before that code
        // can reach a conversion.
        ASSERT_GE(code, 0);
        // The base code comes from the CategoryInfo, not from the table's entries whose figure is
        // "1". A category can list more than one of those, such as emtKilograms and
        // emtLibrasMetric, or eetJoules, eetNewtonMetres and eetWattSeconds, so the table alone
        // does not say which unit is the base.
        const Extended got = Converted(f.category, code, info->baseCode, 1);
        // The bound follows the figure's own ellipsis marker, not the unit or the category, so
        // within one category exact and rounded figures are held to different bounds.
        EXPECT_LE(RelativeError(got, FigureValue(f.oneUnitInBase)), Tolerance(f.oneUnitInBase))
            << "got " << static_cast<double>(got);
    }
}

// The chain out of the base unit, checked on its own: the figure converts back to one unit.
TEST(UnitFigures, TheFigureInTheBaseUnitGivesOneUnit)
{
    // Feeds each unit's figure into the base unit and converts out of it. A round trip alone could
    // pass with the same wrong constant used on both legs; pinning the outgoing leg to the table's
    // figure catches that.
    for (const UnitFigure& f : kFigures) {
        SCOPED_TRACE(f.enumerator);
        // Same lookups and the same fatal assertions as the test above, so an unknown category or
        // spelling stops this test at the same entry.
        const CategoryInfo* info = FindCategory(f.category);
        ASSERT_NE(info, nullptr);
        const int code = CodeOf(*info, f.enumerator);
        ASSERT_GE(code, 0);
        // The input here is the parsed figure, not 1. For a rounded figure the input is itself off
        // by the figure's rounding, and for a chain that only multiplies and divides a relative
        // error in the input comes out unchanged in the result, which is why the same Tolerance
        // still applies.
        const Extended got = Converted(f.category, info->baseCode, code, FigureValue(f.oneUnitInBase));
        // Compared with exactly 1, since one unit is what the figure stands for.
        EXPECT_LE(RelativeError(got, 1), Tolerance(f.oneUnitInBase))
            << "got " << static_cast<double>(got);
    }
}

// Temperature and litres per 100 km convert by formulas and have no figure.
bool ConvertsByFormula(const CategoryInfo& info, const UnitRow& row)
{
    // Matches the whole Temperature category, and in Fuel Consumption only the row whose code
    // equals eftLitresPer100Kilometres. The other fuel units, such as eftKilometresPerLitre and
    // eftMPGUS, keep their figures in kFigures and stay checked by the figure tests.
    return info.category == TQelUnitCategory::eucTemperature ||
           (info.category == TQelUnitCategory::eucFuelConsumption &&
            row.code == static_cast<int>(TQelFuelType::eftLitresPer100Kilometres));
}

// Checks coverage in one direction only: each row of each convertible category that does not
// convert by formula must have an entry. An entry naming no row is caught instead by CodeOf's -1
// in the two figure tests.
TEST(UnitFigures, EveryUnitOfAChainHasAFigure)
{
    // Walks ConvertibleCategories rather than kFigures, so the category list, not the table,
    // decides which rows must be covered.
    for (const CategoryInfo& info : ConvertibleCategories())
        for (const UnitRow& row : info.units) {
            // Formula rows have no figure to check against, so they are skipped here;
            // EveryUnitComesBackThroughTheBaseUnit still converts them.
            if (ConvertsByFormula(info, row))
                continue;
            // A linear search over the whole table for each row; an entry must match both the
            // category and the spelling, so an entry listed under the wrong category does not
            // cover the row.
            const auto listed = std::find_if(std::begin(kFigures), std::end(kFigures), [&](const UnitFigure& f) {
                return f.category == info.category && std::strcmp(f.enumerator, row.enumerator) == 0;
            });
            // EXPECT_NE is not fatal, so one run reports every row without a figure rather than
            // stopping at the first.
            EXPECT_NE(listed, std::end(kFigures)) << row.enumerator << " has no figure";
        }
}

// Every unit of every category, formulas included, into its base unit and out again.
TEST(UnitFigures, EveryUnitComesBackThroughTheBaseUnit)
{
    // Unlike the figure tests, reaches the formula units too, since this check needs no figure,
    // only the value that went in.
    for (const CategoryInfo& info : ConvertibleCategories())
        for (const UnitRow& row : info.units) {
            // Names the row in any failure, as the figure tests do with their table entries.
            SCOPED_TRACE(row.enumerator);
            // From the unit to the same unit with the value 1. The value is nonzero, so litres per
            // 100 km can read it, and the same input serves every category without any per-unit
            // data.
            const Extended got = Converted(info.category, row.code, row.code, 1);
            // A fixed bound of 1e-15 rather than Tolerance, because no rounded figure enters on
            // either side: any gap from 1 comes from the conversion's own arithmetic.
            EXPECT_LE(RelativeError(got, 1), 1e-15L) << "got " << static_cast<double>(got);
        }
}

// A pair of units whose ratio follows from how they are defined, checked through a direct
// conversion between them rather than against kFigures.
struct CrossCheck {
    // Passed to SCOPED_TRACE, so a failure reports this sentence rather than the two enumerators.
    const char* name;
    // Selects the CategoryInfo in which both enumerators are looked up.
    TQelUnitCategory category;
    // Looked up with CodeOf in the chosen category, like the enumerators in kFigures, so it must
    // match a row's spelling exactly.
    const char* from;
    // The unit the result is read in, looked up the same way as the unit converted from.
    const char* to;
    // The amount of the first unit converted; every entry in kCrossChecks uses 1.
    Extended value;
    // The result in the second unit; RelativeError divides by it, and none of the entries has it
    // at zero.
    Extended expected;
};

// Units that are defined through one another agree.
const CrossCheck kCrossChecks[] = {
    {"a point is a hundredth of a carat", TQelUnitCategory::eucMass, "emtPoints", "emtCarats", 1, 0.01L},
    {"a Russian lot is three zolotniki", TQelUnitCategory::eucMass, "emtLot", "emtZolotnik", 1, 3},
    {"a tsubo is the pyong unrounded", TQelUnitCategory::eucArea, "eatTsubo", "eatPyong", 1, 0.99999550002024990888L},
    {"the UK nautical mile is the Admiralty mile", TQelUnitCategory::eucDistance, "edtNauticalMilesUK", "edtAdmiraltyMiles", 1, 1},
    {"a UK sea league is three UK nautical miles", TQelUnitCategory::eucDistance, "edtLeaguesUKSea", "edtNauticalMilesUK", 1, 3},
    {"a UK knot is a UK nautical mile per hour", TQelUnitCategory::eucVelocity, "evtKnotsUK", "evtMetresPerHr", 1, 1853.184L},
    {"a dry barrel of 7056 cubic inches in US bushels", TQelUnitCategory::eucVolume, "evtBarrelsDry", "evtBushellsUS", 1, 3.2812194827057040020L},
    {"a US bushel is 2150.42 cubic inches", TQelUnitCategory::eucVolume, "evtBushellsUS", "evtCubicInches", 1, 2150.42L},
    {"a US dry gallon is four dry quarts", TQelUnitCategory::eucVolume, "evtGallonsUSDry", "evtQuartsUSDry", 1, 4},
    {"a US peck is sixteen dry pints", TQelUnitCategory::eucVolume, "evtPecksUS", "evtPintsUSDry", 1, 16},
};

// Holds each pair to 1e-17 relative, a hundred times tighter than the figure tests, because these
// ratios are exact by definition and do not rest on a rounded figure. For instance emtLot's figure
// 0.01279725 is exactly three times emtZolotnik's 0.00426575.
TEST(UnitFigures, UnitsDefinedThroughOneAnotherAgree)
{
    // Walks every pair in order; the fatal assertion on the category ends the loop at the first
    // category FindCategory cannot find.
    for (const CrossCheck& c : kCrossChecks) {
        // Names the pair in any failure by its sentence.
        SCOPED_TRACE(c.name);
        const CategoryInfo* info = FindCategory(c.category);
        ASSERT_NE(info, nullptr);
        // Converts directly from one unit to the other. For example, a US peck's figure
        // 8.80976754172 divided by a US dry pint's 0.5506104713575 is exactly 16, and a UK sea
        // league's 5559.552 is exactly three times 1853.184.
        const Extended got = Converted(c.category, CodeOf(*info, c.from), CodeOf(*info, c.to), c.value);
        // Uses the same RelativeError as the figure tests, against the pair's own expected value
        // rather than 1.
        EXPECT_LE(RelativeError(got, c.expected), 1e-17L) << "got " << static_cast<double>(got);
    }
}

}  // namespace
}  // namespace pelbrook
