// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "conversion/UnitTables.h"

namespace pelbrook {

namespace {

using enum TQelPowerType;

// Base unit eptWatts; "to" chains lead into it, "from" chains out of it.
constexpr std::array<UnitRow, 47> kRows{{
    {eptWatts, "eptWatts", "Watts", Unchanged, Unchanged},
    {eptKilowatts, "eptKilowatts", "Kilowatts", Steps{Mul(1000)}, Steps{Mul(0.001L)}},
    {eptMegawatts, "eptMegawatts", "Megawatts", Steps{Mul(1000000)}, Steps{Mul(0.000001L)}},
    {eptGigawatts, "eptGigawatts", "Gigawatts", Steps{Mul(1000000000)}, Steps{Mul(1E-9L)}},
    {eptMilliwatts, "eptMilliwatts", "Milliwatts", Steps{Mul(0.001L)}, Steps{Mul(1000)}},
    {eptMicrowatts, "eptMicrowatts", "Microwatts", Steps{Mul(0.000001L)}, Steps{Mul(1000000)}},
    {eptAbwatts, "eptAbwatts", "Abwatts", Steps{Mul(0.0000001L)}, Steps{Mul(10000000)}},
    {eptHorsepower, "eptHorsepower", "Horsepower", Steps{Mul(745.701L)}, Reverse},
    {eptHorsepowerMetric, "eptHorsepowerMetric", "HorsePower, Metric", Steps{Mul(75), Mul(9.80665L)}, Steps{Div(kWattsPerMetricHorsepower)}},
    {eptFootPoundsPerSecond, "eptFootPoundsPerSecond", "Foot-Pounds per Second", Steps{Mul(1.35582L)}, Reverse},
    {eptKilogramMetresPerSecond, "eptKilogramMetresPerSecond", "Kilogram Metres per Second", Steps{Mul(9.80665L)}, Steps{Mul(kPerStandardGravity)}},
    {eptJoulesPerSecond, "eptJoulesPerSecond", "Joules per Second", Unchanged, Unchanged},
    {eptJoulesPerMinute, "eptJoulesPerMinute", "Joules per Minute", Steps{Mul(Fraction<1, 60>)}, Steps{Mul(60)}},
    {eptJoulesPerHour, "eptJoulesPerHour", "Joules per Hour", Steps{Mul(Fraction<1, 3600>)}, Steps{Mul(3600)}},
    {eptCaloriesITPerSecond, "eptCaloriesITPerSecond", "Calories (IT) per Second", Steps{Mul(4.1868L)}, Reverse},
    {eptCaloriesITPerMinute, "eptCaloriesITPerMinute", "Calories (IT) per Minute", Steps{Mul(4.1868L), Mul(Fraction<1, 60>)}, Steps{Div(4.1868L), Mul(60)}},
    {eptCaloriesITPerHour, "eptCaloriesITPerHour", "Calories (IT) per Hour", Steps{Mul(4.1868L), Mul(Fraction<1, 3600>)}, Steps{Div(4.1868L), Mul(3600)}},
    {eptCaloriesThPerSecond, "eptCaloriesThPerSecond", "Calories (Th) per Second", Steps{Mul(4.184L)}, Reverse},
    {eptCaloriesThPerMinute, "eptCaloriesThPerMinute", "Calories (Th) per Minute", Steps{Mul(4.184L), Mul(Fraction<1, 60>)}, Steps{Div(4.184L), Mul(60)}},
    {eptCaloriesThPerHour, "eptCaloriesThPerHour", "Calories (Th) per Hour", Steps{Mul(4.184L), Mul(Fraction<1, 3600>)}, Steps{Div(4.184L), Mul(3600)}},
    {eptKilocaloriesITPerSecond, "eptKilocaloriesITPerSecond", "Kilocalories (IT) per Second", Steps{Mul(1000), Mul(4.1868L)}, Steps{Div(4.1868L), Mul(0.001L)}},
    {eptKilocaloriesITPerMinute, "eptKilocaloriesITPerMinute", "Kilocalories (IT) per Minute", Steps{Mul(1000), Mul(4.1868L), Mul(Fraction<1, 60>)}, Steps{Div(4.1868L), Mul(60), Mul(0.001L)}},
    {eptKilocaloriesITPerHour, "eptKilocaloriesITPerHour", "Kilocalories (IT) per Hour", Steps{Mul(1000), Mul(4.1868L), Mul(Fraction<1, 3600>)}, Steps{Div(4.1868L), Mul(3600), Mul(0.001L)}},
    {eptKilocaloriesThPerSecond, "eptKilocaloriesThPerSecond", "Kilocalories (Th) per Second", Steps{Mul(1000), Mul(4.184L)}, Steps{Div(4.184L), Mul(0.001L)}},
    {eptKilocaloriesThPerMinute, "eptKilocaloriesThPerMinute", "Kilocalories (Th) per Minute", Steps{Mul(1000), Mul(4.184L), Mul(Fraction<1, 60>)}, Steps{Div(4.184L), Mul(60), Mul(0.001L)}},
    {eptKilocaloriesThPerHour, "eptKilocaloriesThPerHour", "Kilocalories (Th) per Hour", Steps{Mul(1000), Mul(4.184L), Mul(Fraction<1, 3600>)}, Steps{Div(4.184L), Mul(3600), Mul(0.001L)}},
    {eptPferdestarke, "eptPferdestarke", "Pferdestärke", Steps{Mul(75), Mul(9.80665L)}, Steps{Div(kWattsPerMetricHorsepower)}},
    {eptChevalVapeur, "eptChevalVapeur", "Cheval Vapeur", Steps{Mul(75), Mul(9.80665L)}, Steps{Div(kWattsPerMetricHorsepower)}},
    {eptRefTons, "eptRefTons", "Refrigeration Tons (RT)", Steps{Mul(1055.05585262L), Mul(10), Div(3)}, Reverse},
    {eptBTUsITPerSecond, "eptBTUsITPerSecond", "BTUs (IT) Per Second", Steps{Mul(1055.05585262L)}, Reverse},
    {eptBTUsITPerMinute, "eptBTUsITPerMinute", "BTUs (IT) Per Minute", Steps{Mul(1055.05585262L), Mul(Fraction<1, 60>)}, Steps{Div(1055.05585262L), Mul(60)}},
    {eptBTUsITPerHour, "eptBTUsITPerHour", "BTUs (IT) Per Hour", Steps{Mul(1055.05585262L), Mul(Fraction<1, 3600>)}, Steps{Div(1055.05585262L), Mul(3600)}},
    {eptBTUsThPerSecond, "eptBTUsThPerSecond", "BTUs (Thermo-Chemical) Per Second", Steps{Mul(1054.35L)}, Reverse},
    {eptBTUsThPerMinute, "eptBTUsThPerMinute", "BTUs (Thermo-Chemical) Per Minute", Steps{Mul(1054.35L), Mul(Fraction<1, 60>)}, Steps{Div(1054.35L), Mul(60)}},
    {eptBTUsThPerHour, "eptBTUsThPerHour", "BTUs (Thermo-Chemical) Per Hour", Steps{Mul(1054.35L), Mul(Fraction<1, 3600>)}, Steps{Div(1054.35L), Mul(3600)}},
    {eptBTUsMeanPerSecond, "eptBTUsMeanPerSecond", "BTUs (Mean) Per Second", Steps{Mul(1055.87L)}, Reverse},
    {eptBTUsMeanPerMinute, "eptBTUsMeanPerMinute", "BTUs (Mean) Per Minute", Steps{Mul(1055.87L), Mul(Fraction<1, 60>)}, Steps{Div(1055.87L), Mul(60)}},
    {eptBTUsMeanPerHour, "eptBTUsMeanPerHour", "BTUs (Mean) Per Hour", Steps{Mul(1055.87L), Mul(Fraction<1, 3600>)}, Steps{Div(1055.87L), Mul(3600)}},
    {eptBTUs39FPerSecond, "eptBTUs39FPerSecond", "BTUs (39 F) Per Second", Steps{Mul(1059.67L)}, Reverse},
    {eptBTUs39FPerMinute, "eptBTUs39FPerMinute", "BTUs (39 F) Per Minute", Steps{Mul(1059.67L), Mul(Fraction<1, 60>)}, Steps{Div(1059.67L), Mul(60)}},
    {eptBTUs39FPerHour, "eptBTUs39FPerHour", "BTUs (39 F) Per Hour", Steps{Mul(1059.67L), Mul(Fraction<1, 3600>)}, Steps{Div(1059.67L), Mul(3600)}},
    {eptBTUs59FPerSecond, "eptBTUs59FPerSecond", "BTUs (59 F) Per Second", Steps{Mul(1054.8L)}, Reverse},
    {eptBTUs59FPerMinute, "eptBTUs59FPerMinute", "BTUs (59 F) Per Minute", Steps{Mul(1054.8L), Mul(Fraction<1, 60>)}, Steps{Div(1054.8L), Mul(60)}},
    {eptBTUs59FPerHour, "eptBTUs59FPerHour", "BTUs (59 F) Per Hour", Steps{Mul(1054.8L), Mul(Fraction<1, 3600>)}, Steps{Div(1054.8L), Mul(3600)}},
    {eptBTUs60FPerSecond, "eptBTUs60FPerSecond", "BTUs (60 F) Per Second", Steps{Mul(1054.68L)}, Reverse},
    {eptBTUs60FPerMinute, "eptBTUs60FPerMinute", "BTUs (60 F) Per Minute", Steps{Mul(1054.68L), Mul(Fraction<1, 60>)}, Steps{Div(1054.68L), Mul(60)}},
    {eptBTUs60FPerHour, "eptBTUs60FPerHour", "BTUs (60 F) Per Hour", Steps{Mul(1054.68L), Mul(Fraction<1, 3600>)}, Steps{Div(1054.68L), Mul(3600)}},
}};
// kRows is constexpr, so this check runs over all 47 rows at compile time, and a false result
// stops the build. The array size must rise with each row added. Per-minute and per-hour rows take
// the per-second factor and then ×1/60 or ×1/3600, and their from chains divide by that factor and
// multiply by 60 or 3600. For example, 3600 BTUs (IT) per Hour goes ×1055.05585262 to about
// 3798201.07, then ×1/3600 to 1055.05585262 watts. That is the same result as 1 BTU (IT) per
// Second.
static_assert(RowsMatchEnumeration<TQelPowerType>(kRows));

}  // namespace

// constinit makes the category constant-initialised, so it holds its table before dynamic
// initialisation. Metric horsepower, Pferdestärke and Cheval Vapeur share the chain ×75 ×9.80665,
// so 1 of any of them gives 735.49875 watts, and each leaves through ÷kWattsPerMetricHorsepower. A
// refrigeration ton goes ×1055.05585262, ×10 and ÷3 to about 3516.853 watts. Watts and Joules per
// Second are both Unchanged, so converting between them returns the input as given.
constinit const CategoryInfo kPowerCategory{TQelUnitCategory::eucPower, "eucPower", "Power", 0, kRows};

}  // namespace pelbrook
