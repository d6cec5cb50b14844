// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "conversion/UnitTables.h"

namespace pelbrook {

namespace {

using enum TQelEnergyType;

// Base unit eetJoules; "to" chains lead into it, "from" chains out of it.
constexpr std::array<UnitRow, 47> kRows{{
    {eetJoules, "eetJoules", "Joules", Unchanged, Unchanged},
    {eetMillijoules, "eetMillijoules", "Millijoules", Steps{Mul(0.001L)}, Steps{Mul(1000)}},
    {eetKilojoules, "eetKilojoules", "Kilojoules", Steps{Mul(1000)}, Steps{Mul(0.001L)}},
    {eetMegajoules, "eetMegajoules", "Megajoules", Steps{Mul(1000000)}, Steps{Mul(0.000001L)}},
    {eetGigajoules, "eetGigajoules", "Gigajoules", Steps{Mul(1000000000)}, Steps{Mul(1E-9L)}},
    {eetErgs, "eetErgs", "Ergs", Steps{Mul(0.0000001L)}, Steps{Mul(10000000)}},
    {eetCaloriesIT, "eetCaloriesIT", "Calories (IT)", Steps{Mul(4.1868L)}, Reverse},
    {eetCaloriesTh, "eetCaloriesTh", "Calories (Thermo-Chemical)", Steps{Mul(4.184L)}, Reverse},
    {eetCaloriesMean, "eetCaloriesMean", "Calories (Mean)", Steps{Mul(4.19002L)}, Reverse},
    {eetCalories15C, "eetCalories15C", "Calories (15 C)", Steps{Mul(4.1855L)}, Reverse},
    {eetCalories20C, "eetCalories20C", "Calories (20 C)", Steps{Mul(4.1819L)}, Reverse},
    {eetKilocaloriesIT, "eetKilocaloriesIT", "Kilocalories (IT)", Steps{Mul(1000), Mul(4.1868L)}, Steps{Div(4.1868L), Mul(0.001L)}},
    {eetKilocaloriesTh, "eetKilocaloriesTh", "Kilocalories (Thermo-Chemical)", Steps{Mul(1000), Mul(4.184L)}, Steps{Div(4.184L), Mul(0.001L)}},
    {eetKilocaloriesMean, "eetKilocaloriesMean", "Kilocalories (Mean)", Steps{Mul(1000), Mul(4.19002L)}, Steps{Div(4.19002L), Mul(0.001L)}},
    {eetKilocalories15C, "eetKilocalories15C", "Kilocalories (15 C)", Steps{Mul(1000), Mul(4.1855L)}, Steps{Div(4.1855L), Mul(0.001L)}},
    {eetKilocalories20C, "eetKilocalories20C", "Kilocalories (20 C)", Steps{Mul(1000), Mul(4.1819L)}, Steps{Div(4.1819L), Mul(0.001L)}},
    {eetBritishThermalUnitsIT, "eetBritishThermalUnitsIT", "British Thermal Units (IT)", Steps{Mul(1055.05585262L)}, Reverse},
    {eetBritishThermalUnitsTh, "eetBritishThermalUnitsTh", "British Thermal Units (Thermo-Chemical)", Steps{Mul(1054.35L)}, Reverse},
    {eetBritishThermalUnitsMean, "eetBritishThermalUnitsMean", "British Thermal Units (Mean)", Steps{Mul(1055.87L)}, Reverse},
    {eetBritishThermalUnits39F, "eetBritishThermalUnits39F", "British Thermal Units (39 F)", Steps{Mul(1059.67L)}, Reverse},
    {eetBritishThermalUnits59F, "eetBritishThermalUnits59F", "British Thermal Units (59 F)", Steps{Mul(1054.8L)}, Reverse},
    {eetBritishThermalUnits60F, "eetBritishThermalUnits60F", "British Thermal Units (60 F)", Steps{Mul(1054.68L)}, Reverse},
    {eetThermsIT, "eetThermsIT", "Therms (IT)", Steps{Mul(100000), Mul(1055.05585262L)}, Steps{Div(1055.05585262L), Mul(0.00001L)}},
    {eetThermsTh, "eetThermsTh", "Therms (Thermo-Chemical)", Steps{Mul(100000), Mul(1054.35L)}, Steps{Div(1054.35L), Mul(0.00001L)}},
    {eetThermsMean, "eetThermsMean", "Therms (Mean)", Steps{Mul(100000), Mul(1055.87L)}, Steps{Div(1055.87L), Mul(0.00001L)}},
    {eetTherms39F, "eetTherms39F", "Therms (39 F)", Steps{Mul(100000), Mul(1059.67L)}, Steps{Div(1059.67L), Mul(0.00001L)}},
    {eetTherms59F, "eetTherms59F", "Therms (59 F)", Steps{Mul(100000), Mul(1054.8L)}, Steps{Div(1054.8L), Mul(0.00001L)}},
    {eetTherms60F, "eetTherms60F", "Therms (60 F)", Steps{Mul(100000), Mul(1054.68L)}, Steps{Div(1054.68L), Mul(0.00001L)}},
    {eetThermies, "eetThermies", "Thermies", Steps{Mul(4185500)}, Reverse},
    {eetNewtonMetres, "eetNewtonMetres", "Newton Metres", Unchanged, Unchanged},
    {eetFootPounds, "eetFootPounds", "Foot-Pounds", Steps{Mul(1.35582L)}, Reverse},
    {eetFootPoundals, "eetFootPoundals", "Foot-Poundals", Steps{Mul(0.04214L)}, Reverse},
    {eetKilogramMetres, "eetKilogramMetres", "Kilogram Metres", Steps{Mul(9.80665L)}, Steps{Mul(kPerStandardGravity)}},
    {eetWattSeconds, "eetWattSeconds", "Watt Seconds", Unchanged, Unchanged},
    {eetWattMinutes, "eetWattMinutes", "Watt Minutes", Steps{Mul(60)}, Steps{Mul(Fraction<1, 60>)}},
    {eetWattHours, "eetWattHours", "Watt Hours", Steps{Mul(3600)}, Steps{Mul(Fraction<1, 3600>)}},
    {eetWattYears, "eetWattYears", "Watt Years", Steps{Mul(86400), Mul(365.2425L)}, Steps{Div(31556952)}},
    {eetKilowattSeconds, "eetKilowattSeconds", "Kilowatt Seconds", Steps{Mul(1000)}, Steps{Mul(0.001L)}},
    {eetKilowattMinutes, "eetKilowattMinutes", "Kilowatt Minutes", Steps{Mul(1000), Mul(60)}, Steps{Mul(Fraction<1, 60>), Mul(0.001L)}},
    {eetKilowattHours, "eetKilowattHours", "Kilowatt Hours", Steps{Mul(1000), Mul(3600)}, Steps{Mul(Fraction<1, 3600>), Mul(0.001L)}},
    {eetElectronVolts, "eetElectronVolts", "Electron Volts", Steps{Mul(1.60217653E-19L)}, Reverse},
    {eetKiloElectronVolts, "eetKiloElectronVolts", "Kilo-Electron Volts", Steps{Mul(1000), Mul(1.60217653E-19L)}, Steps{Div(1.60217653E-19L), Mul(0.001L)}},
    {eetMegaElectronVolts, "eetMegaElectronVolts", "Mega-Electron Volts", Steps{Mul(1000000), Mul(1.60217653E-19L)}, Steps{Div(1.60217653E-19L), Mul(0.000001L)}},
    {eetGigaElectronVolts, "eetGigaElectronVolts", "Giga-Electron Volts", Steps{Mul(1000000000), Mul(1.60217653E-19L)}, Steps{Div(1.60217653E-19L), Mul(1E-9L)}},
    {eetHorsepowerSeconds, "eetHorsepowerSeconds", "Horsepower Seconds", Steps{Mul(745.701L)}, Reverse},
    {eetHorsepowerMinutes, "eetHorsepowerMinutes", "Horsepower Minutes", Steps{Mul(745.701L), Mul(60)}, Steps{Div(745.701L), Mul(Fraction<1, 60>)}},
    {eetHorsepowerHours, "eetHorsepowerHours", "Horsepower Hours", Steps{Mul(745.701L), Mul(3600)}, Steps{Div(745.701L), Mul(Fraction<1, 3600>)}},
}};
// Compilation stops at this line if RowsMatchEnumeration returns false for kRows, so any edit to
// these 47 rows or to TQelEnergyType has to keep it true. The kilocalorie and therm rows scale
// first and then multiply by the calorie or BTU factor, and their from chains divide by that
// factor first. One eetKilocaloriesIT becomes 1000 and then 4186.8 joules, and 4186.8 joules go
// back through Div(4.1868L) to 1000 and through Mul(0.001L) to 1. One eetThermsIT likewise becomes
// 100000 and then 105505585.262 joules.
static_assert(RowsMatchEnumeration<TQelEnergyType>(kRows));

}  // namespace

// kEnergyCategory, the one object outside the unnamed namespace, binds kRows to
// TQelUnitCategory::eucEnergy and to the texts "eucEnergy" and "Energy"; being constinit, it is
// set up by constant initialisation. eetNewtonMetres and eetWattSeconds carry Unchanged both ways,
// as the base eetJoules row does. eetWattYears multiplies 1 by 86400 and then by 365.2425L to
// reach 31556952, the same number its from chain divides by. One eetHorsepowerHours becomes
// 745.701 and then 2684523.6 joules, and one eetGigaElectronVolts becomes 1000000000 and then
// 1.60217653E-10 joules.
constinit const CategoryInfo kEnergyCategory{TQelUnitCategory::eucEnergy, "eucEnergy", "Energy", 0, kRows};

}  // namespace pelbrook
