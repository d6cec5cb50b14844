// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include <cstdint>

namespace pelbrook {

// The unit lists are data, several enumerators a line as the lists read.
// clang-format off

// The units of each category, in code order: the ordinal is the unit's code.

enum class TQelDistType : std::uint8_t {
    // Sixty-eight codes, 0 for edtMetres through 67 for edtDecametres. A code is a position in the
    // list, and name tables are read by code (UnitSearch indexes names[code], ChainText indexes
    // names[from]). A unit slotted in before the end therefore renumbers every unit behind it and
    // leaves it out of step with those tables. That is why edtDecimetres and edtDecametres sit
    // last rather than beside the other metric units. The search symbols find units by this
    // spelling, so renaming an enumerator silently drops its symbols.
    edtMetres, edtCentimetres, edtMillimetres, edtMicrons,
    // edtMicrons and edtMicrometres are separate codes, 3 and 4. The search symbols "µm" and "um"
    // both name edtMicrometres only.
    edtMicrometres, edtNanometres, edtAngstroms, edtKilometres,
    edtFeet, edtMils, edtInches, edtYards,
    edtMiles, edtFathoms, edtShackles12, edtShackles15,
    // The four nautical miles take codes 16 to 19, and the search symbol "nmi" names only
    // edtNauticalMilesInt.
    edtNauticalMilesUK, edtNauticalMilesUS, edtNauticalMilesInt, edtNauticalMilesTelegraph,
    edtGeographicalMiles, edtAdmiraltyMiles, edtRomanMiles, edtRomanFeet,
    edtUnciae, edtScottishMiles, edtIrishMiles, edtChains,
    edtEngChains, edtRods, edtLinks, edtEngLinks,
    edtHands, edtFeetUSSurvey, edtInchesUSSurvey, edtThous,
    edtPoles, edtPerches, edtFurlongs, edtLeaguesUKLand,
    // edtLightYears is 43 and edtLightYears365 is 44. The search symbol "ly" names only
    // edtLightYears.
    edtLeaguesUKSea, edtLeaguesUS, edtAstronomicalUnits, edtLightYears,
    edtLightYears365, edtParsecs, edtPoints, edtPicas,
    edtLightSeconds, edtLightMinutes, edtLightHours, edtLightDays,
    edtPouces, edtPieds, edtBarleycorn, edtParisPoint,
    edtCubitsCommon, edtCubitsRoman, edtCubitsGreek, edtCubitsShort,
    edtSpans, edtSmoots, edtInchTenth, edtInchSixteenth,
    edtInchThirtySecond, edtInchSixtyFourth, edtDecimetres, edtDecametres,
};

// Eight codes, 0 to 7, with ettKelvin at 0. TQelTorqueType and TQelTimeType reuse the ett prefix,
// which the enum class keeps apart in C++. In the symbol table, matched by spelling, only the rest
// of each name tells them apart.
enum class TQelTempType : std::uint8_t {
    ettKelvin, ettFahrenheit, ettCelsius, ettReaumur,
    ettRankine, ettRomer, ettDelisle, ettNewton,
};

// Eight codes. eftKPL is a separate code from eftKilometresPerLitre, and eftMPGUK and eftMPGUS are
// separate from eftMilesPerGallonUK and eftMilesPerGallonUS. The search symbols "km/L" and "mpg"
// name only the longer-named codes, with "mpg" naming both the UK and the US one.
enum class TQelFuelType : std::uint8_t {
    eftKilometresPerLitre, eftKPL, eftLitresPer100Kilometres, eftMilesPerLitre,
    eftMilesPerGallonUK, eftMilesPerGallonUS, eftMPGUK, eftMPGUS,
};

// Thirty-one codes, 0 to 30. eatPerches (15) and eatSqPerches (21) are distinct codes, and neither
// has a search symbol.
enum class TQelAreaType : std::uint8_t {
    eatSqMetres, eatSqCentimetres, eatSqMillimetres, eatSqKilometres,
    eatSqInches, eatSqFeet, eatSqYards, eatSqMiles,
    eatHectares, eatAres, eatAcres, eatRoods,
    eatDunams, eatTsubo, eatTatami, eatPerches,
    eatSqMicrons, eatSqChains, eatSqLinks, eatSqRods,
    eatSqPoles, eatSqPerches, eatSqFurlongs, eatSections,
    eatTownships, eatPyong, eatPing, eatWah,
    eatNgan, eatRai, eatCents,
};

// Eighty-six codes, 0 to 85, the longest list. This is still well inside the 256 values the
// uint8_t underlying type allows. evtDecalitres is last, at 85, while the other litre prefixes
// take codes 1 to 7.
enum class TQelVolType : std::uint8_t {
    evtCubicMetres, evtLitres, evtMillilitres, evtKilolitres,
    evtDeciLitres, evtCentilitres, evtHectolitres, evtMicrolitres,
    // For each of "pt", "qt", "gal" and "fl oz", the search table lists both the UK and the US
    // enumerator. A search for any of them returns both units as whole matches.
    evtPintsUK, evtPintsUS, evtQuartsUK, evtQuartsUS,
    evtGallonsUK, evtGallonsUS, evtGillsUK, evtGillsUS,
    evtFluidOuncesUK, evtFluidOuncesUS, evtFluidDramsUK, evtFluidDramsUS,
    evtTeaspoonUS, evtTeaspoonUK, evtTeaspoonMetric, evtDessertspoonUS,
    evtDessertspoonUK, evtDessertspoonMetric, evtTablespoonUS, evtTablespoonUK,
    evtTablespoonMetricAus, evtTablespoonMetricOther, evtCubicCentimetres, evtCubicMillimetres,
    evtCubicDecimetres, evtPintsUKDry, evtPintsUSDry, evtQuartsUKDry,
    // evtGallonsUKdry is spelt with a lower-case "dry", unlike evtGallonsUSDry. Any symbol entry
    // for it must copy that spelling exactly, because symbols are matched with strcmp.
    evtQuartsUSDry, evtGallonsUKdry, evtGallonsUSDry, evtPecksUK,
    evtPecksUS, evtBushellsUK, evtBushellsUS, evtBarrelsOil,
    evtBarrelsDry, evtBarrelsLiquid, evtBarrelsBeer, evtCubicInches,
    evtCubicFathoms, evtCubicFeet, evtCubicYards, evtCupsMetric,
    evtCupsUS, evtMegaGallonsUK, evtMegaGallonsUS, evtAcreFeet,
    evtAcreInches, evtCubicMicrons, evtCongiiUK, evtAcetabula,
    evtHeminae, evtSextarii, evtCongii, evtLigulae,
    evtUrnae, evtRomanAmphorae, evtModii, evtSuperFeet,
    evtBoardFeet, evtCupsUS12, evtCupsCanada, evtCupsUK,
    evtBarrelsBeerUS, evtBarrelsBeerUK, evtBarrelsWineUK, evtKegsBeerUS,
    evtKegsWineUS, evtKegsBeerUK, evtKegs25, evtKegs50,
    evtFirkinsBeer, evtKilderkinsBeer, evtHogsheadsBeer, evtDropsWater,
    evtDropsThick, evtDecalitres,
};

// Fifty-three codes, 0 to 52. The search symbol "ton" is listed for both emtTons and emtShortTons,
// so searching it returns both.
enum class TQelMassType : std::uint8_t {
    emtKilograms, emtGrams, emtMilligrams, emtTonnes,
    emtPounds, emtOunces, emtStones, emtQuarters,
    emtShortQuarters, emtTons, emtShortTons, emtHundredWeights,
    emtShortHundredWeights, emtDrams, emtGrains, emtScruples,
    emtMetricGrains, emtCarats, emtPoints, emtTroyPounds,
    emtTroyOunces, emtRomanOunces, emtRomanPounds, emtPennyweights,
    emtSlugs, emtZentners, emtPfund, emtLivre,
    emtMicrograms, emtNanograms, emtPicograms, emtKilopounds,
    emtKips, emtTolas, emtTaelsChina, emtTaelsJap,
    emtMomme, emtBerkovets, emtPood, emtFunt,
    emtLot, emtZolotnik, emtDolya, emtQuintals,
    emtQuintalsMetric, emtCentners, emtCentnersMetric, emtCentnersShortMetric,
    emtLibras, emtLibrasMetric, emtKilotonnes, emtMegatonnes,
    emtGigatonnes,
};

// Twenty-three codes. The symbols "mN" and "MN" are both lower-cased to "mn" when search keys are
// built. Searching either one therefore returns eftMillinewtons and eftMeganewtons together as
// whole matches.
enum class TQelForceType : std::uint8_t {
    eftNewtons, eftMillinewtons, eftKilonewtons, eftMeganewtons,
    eftGiganewtons, eftDynes, eftKilogramsForce, eftGramsForce,
    eftPoundsForce, eftOuncesForce, eftPoundals, eftTonnesForce,
    eftTonsForce, eftShortTonsForce, eftJoulesPerMetre, eftNanonewtons,
    eftKiloponds, eftCrinals, eftKipsForce, eftKilopoundsForce,
    eftAUForce, eftFunals, eftSthenes,
};

// Forty codes. eptPoundsPerSqInch (12) and eptPSI (13) are separate codes, and the search symbol
// "psi" names only eptPSI. TQelPowerType uses the same ept prefix.
enum class TQelPressureType : std::uint8_t {
    eptPascals, eptHectopascals, eptKilopascals, eptMegapascals,
    eptBars, eptMillibars, eptHectobars, eptAtmospheres,
    eptMillimetresOfMercury0C, eptCentimetresOfMercury0C, eptInchesOfMercury0C, eptTorrs,
    eptPoundsPerSqInch, eptPSI, eptPoundsPerSqFoot, eptPoundsPerSqYard,
    eptShortTonsPerSqFoot, eptShortTonsPerSqInch, eptTonsPerSqFoot, eptTonsPerSqInch,
    eptDynesPerSqCentimetre, eptDynesPerSqMetre, eptGramsPerSqCentimetre, eptGramsPerSqMetre,
    eptKilogramsPerSqCentimetre, eptKilogramsPerSqMetre, eptTonnesPerSqCentimetre, eptTonnesPerSqMetre,
    eptNewtonsPerSqMetre, eptMillimetresOfWater4C, eptCentimetresOfWater4C, eptMetresOfWater4C,
    eptFeetOfWater4C, eptFeetOfSeaWater, eptMetresOfSeaWater, eptInchesOfWater4C,
    eptGigapascals, eptNanonewtonsPerSqMicron, eptOuncesPerSqFoot, eptOuncesPerSqYard,
};

// Forty-seven codes. "mJ" and "MJ" lower-case to the same search key. "cal" and "kcal" are each
// listed for both the IT and the Th variant, so those searches return two units.
enum class TQelEnergyType : std::uint8_t {
    eetJoules, eetMillijoules, eetKilojoules, eetMegajoules,
    eetGigajoules, eetErgs, eetCaloriesIT, eetCaloriesTh,
    eetCaloriesMean, eetCalories15C, eetCalories20C, eetKilocaloriesIT,
    eetKilocaloriesTh, eetKilocaloriesMean, eetKilocalories15C, eetKilocalories20C,
    eetBritishThermalUnitsIT, eetBritishThermalUnitsTh, eetBritishThermalUnitsMean, eetBritishThermalUnits39F,
    eetBritishThermalUnits59F, eetBritishThermalUnits60F, eetThermsIT, eetThermsTh,
    eetThermsMean, eetTherms39F, eetTherms59F, eetTherms60F,
    eetThermies, eetNewtonMetres, eetFootPounds, eetFootPoundals,
    eetKilogramMetres, eetWattSeconds, eetWattMinutes, eetWattHours,
    eetWattYears, eetKilowattSeconds, eetKilowattMinutes, eetKilowattHours,
    eetElectronVolts, eetKiloElectronVolts, eetMegaElectronVolts, eetGigaElectronVolts,
    eetHorsepowerSeconds, eetHorsepowerMinutes, eetHorsepowerHours,
};

// Forty-seven codes. As with energy, "mW" and "MW" meet in one lower-case key, so a search for
// "mw" returns both eptMilliwatts and eptMegawatts.
enum class TQelPowerType : std::uint8_t {
    eptWatts, eptKilowatts, eptMegawatts, eptGigawatts,
    eptMilliwatts, eptMicrowatts, eptAbwatts, eptHorsepower,
    eptHorsepowerMetric, eptFootPoundsPerSecond, eptKilogramMetresPerSecond, eptJoulesPerSecond,
    eptJoulesPerMinute, eptJoulesPerHour, eptCaloriesITPerSecond, eptCaloriesITPerMinute,
    eptCaloriesITPerHour, eptCaloriesThPerSecond, eptCaloriesThPerMinute, eptCaloriesThPerHour,
    eptKilocaloriesITPerSecond, eptKilocaloriesITPerMinute, eptKilocaloriesITPerHour, eptKilocaloriesThPerSecond,
    eptKilocaloriesThPerMinute, eptKilocaloriesThPerHour, eptPferdestarke, eptChevalVapeur,
    eptRefTons, eptBTUsITPerSecond, eptBTUsITPerMinute, eptBTUsITPerHour,
    eptBTUsThPerSecond, eptBTUsThPerMinute, eptBTUsThPerHour, eptBTUsMeanPerSecond,
    eptBTUsMeanPerMinute, eptBTUsMeanPerHour, eptBTUs39FPerSecond, eptBTUs39FPerMinute,
    eptBTUs39FPerHour, eptBTUs59FPerSecond, eptBTUs59FPerMinute, eptBTUs59FPerHour,
    eptBTUs60FPerSecond, eptBTUs60FPerMinute, eptBTUs60FPerHour,
};

// Fifteen codes. The prefix is shared with temperature and time.
enum class TQelTorqueType : std::uint8_t {
    ettNewtonMetres, ettDyneCentimetres, ettGramCentimetres, ettKilogramMetres,
    ettOunceInches, ettPoundInches, ettPoundFeet, ettPoundalFeet,
    ettTonFeet, ettShortTonFeet, ettTonneMetres, ettNewtonMicrons,
    ettNanonewtonMetres, ettNanonewtonMicrons, ettNewtonCentimetres,
};

// Thirty-seven codes, ordered by list position rather than by size. ettDays is 1, ettHours 2 and
// ettMinutes 3, and ettMicroseconds comes at 26, after the centuries.
enum class TQelTimeType : std::uint8_t {
    ettSeconds, ettDays, ettHours, ettMinutes,
    ettWeeks, ettFortnights, ettMonths, ettMonths28,
    ettMonths30, ettSiderealDays, ettSiderealMonths, ettYears,
    ettYears360, ettYears365, ettYearsGregorian, ettYearsJulian,
    ettDecades, ettDecades360, ettDecades365, ettDecadesGregorian,
    ettDecadesJulian, ettCenturies, ettCenturies360, ettCenturies365,
    ettCenturiesGregorian, ettCenturiesJulian, ettMicroseconds, ettMilliseconds,
    ettKiloseconds, ettMegaseconds, ettGigaseconds, ettMarsYears,
    ettMarsSolarDays, ettMarsSiderealDays, ettVenusYears, ettVenusSolarDays,
    ettVenusSiderealDays,
};

// Thirteen codes. "deg" and "°" both name eatDegrees, and "grad" and "gon" both name eatGrads.
enum class TQelAngleType : std::uint8_t {
    eatRadians, eatMilliradians, eatMicroradians, eatNanoradians,
    eatDegrees, eatGrads, eatMinutes, eatSeconds,
    eatMillidegrees, eatMicrodegrees, eatBinaryDegrees, eatBinaryRadians,
    eatPoints,
};

// Thirty codes. evtKPH (12) sits beside evtKilometresPerHr (11), and evtMPH (16) beside
// evtMilesPerHr (15). The symbol "km/h" names only evtKilometresPerHr, and no symbol names either
// miles-per-hour code.
enum class TQelVelocityType : std::uint8_t {
    evtMetresPerSec, evtMetresPerMin, evtMetresPerHr, evtCentimetresPerSec,
    evtCentimetresPerMin, evtCentimetresPerHr, evtMillimetresPerSec, evtMillimetresPerMin,
    evtMillimetresPerHr, evtKilometresPerSec, evtKilometresPerMin, evtKilometresPerHr,
    evtKPH, evtMilesPerSec, evtMilesPerMin, evtMilesPerHr,
    evtMPH, evtFeetPerSec, evtFeetPerMin, evtFeetPerHr,
    evtKnotsUK, evtKnotsUS, evtInchesPerSec, evtInchesPerMin,
    evtInchesPerHr, evtSpeedOfLight, evtSpeedOfSound, evtMach,
    evtMicronsPerSec, evtMicronsPerMicrosecond,
};

// Six codes. eatMillimetresPerSec2 is last, at 5, after eatGravity.
enum class TQelAccelerationType : std::uint8_t {
    eatMetresPerSec2, eatCentimetresPerSec2, eatFeetPerSec2, eatInchesPerSec2,
    eatGravity, eatMillimetresPerSec2,
};

// Forty-nine codes, with eftCusec last at 48.
enum class TQelFlowType : std::uint8_t {
    eftCubicMetresPerSecond, eftLitresPerSecond, eftLitresPerMinute, eftLitresPerHour,
    eftLitresPerDay, eftMillilitresPerSecond, eftMillilitresPerMinute, eftMillilitresPerHour,
    eftKilolitresPerSecond, eftKilolitresPerMinute, eftKilolitresPerHour, eftKilolitresPerDay,
    eftGallonsUKPerSecond, eftGallonsUKPerMinute, eftGallonsUKPerHour, eftGallonsUSPerSecond,
    eftGallonsUSPerMinute, eftGallonsUSPerHour, eftFluidOuncesUKPerSecond, eftFluidOuncesUKPerMinute,
    eftFluidOuncesUKPerHour, eftFluidOuncesUSPerSecond, eftFluidOuncesUSPerMinute, eftFluidOuncesUSPerHour,
    eftCubicCentimetresPerSecond, eftCubicCentimetresPerMinute, eftCubicCentimetresPerHour, eftCubicMillimetresPerSecond,
    eftCubicMillimetresPerMinute, eftCubicMillimetresPerHour, eftCubicMetresPerMinute, eftCubicMetresPerHour,
    eftCubicMetresPerDay, eftCubicInchesPerSecond, eftCubicInchesPerMinute, eftCubicInchesPerHour,
    eftCubicFeetPerSecond, eftCubicFeetPerMinute, eftCubicFeetPerHour, eftCubicYardsPerSecond,
    eftCubicYardsPerMinute, eftCubicYardsPerHour, eftMegaGallonsUKPerYear, eftMegaGallonsUSPerYear,
    eftAcreFeetPerYear, eftAcreFeetPerDay, eftAcreInchesPerDay, eftBarrelsOilPerDay,
    eftCusec,
};

// Fifteen codes: five units, each given per second, per minute and per hour in that order.
enum class TQelFlowMassType : std::uint8_t {
    eftKilogramsPerSecond, eftKilogramsPerMinute, eftKilogramsPerHour, eftGramsPerSecond,
    eftGramsPerMinute, eftGramsPerHour, eftPoundsPerSecond, eftPoundsPerMinute,
    eftPoundsPerHour, eftOuncesPerSecond, eftOuncesPerMinute, eftOuncesPerHour,
    eftSlugsPerSecond, eftSlugsPerMinute, eftSlugsPerHour,
};

// Eight codes, 0 to 7.
enum class TQelRActiveType : std::uint8_t {
    ertBecquerels, ertKilobecquerels, ertMegabecquerels, ertGigabecquerels,
    ertCuries, ertMillicuries, ertMicrocuries, ertRutherfords,
};

// Nine codes, 0 to 8.
enum class TQelIlluminationType : std::uint8_t {
    eitLux, eitLumensPerSqM, eitMetreCandles, eitFootCandles,
    eitPhots, eitMilliPhots, eitNoonSun, eitLumensPerSqFt,
    eitNox,
};

// Five codes, 0 to 4.
enum class TQelLuminousType : std::uint8_t {
    eltCandela, eltCandles, eltHefnerUnits, eltViolle,
    eltLumensPerSteradian,
};

// Fifteen codes, 0 to 14, with eqtUnits at 0.
enum class TQelQuantityType : std::uint8_t {
    eqtUnits, eqtPairs, eqtCouples, eqtDozens,
    eqtDozensBakers, eqtDozensMetric, eqtScores, eqtGross,
    eqtGreatGross, eqtBraces, eqtDoubles, eqtTriples,
    eqtTrebles, eqtCenturies, eqtHalfCenturies,
};

// clang-format on

}  // namespace pelbrook
