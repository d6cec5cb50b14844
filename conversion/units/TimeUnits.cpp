// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "conversion/UnitTables.h"

namespace pelbrook {

namespace {

using enum TQelTimeType;

// Base unit ettDays; "to" chains lead into it, "from" chains out of it.
constexpr std::array<UnitRow, 37> kRows{{
    {ettSeconds, "ettSeconds", "Seconds", Steps{Mul(Fraction<1, 86400>)}, Steps{Mul(86400)}},
    {ettDays, "ettDays", "Days", Unchanged, Unchanged},
    {ettHours, "ettHours", "Hours", Steps{Mul(Fraction<1, 24>)}, Steps{Mul(24)}},
    {ettMinutes, "ettMinutes", "Minutes", Steps{Mul(Fraction<1, 1440>)}, Steps{Mul(1440)}},
    {ettWeeks, "ettWeeks", "Weeks", Steps{Mul(7)}, Steps{Mul(Fraction<1, 7>)}},
    {ettFortnights, "ettFortnights", "Fortnights", Steps{Mul(14)}, Steps{Mul(Fraction<1, 14>)}},
    {ettMonths, "ettMonths", "Months (Synodic)", Steps{Mul(29.53059L)}, Reverse},
    {ettMonths28, "ettMonths28", "Months (28 days)", Steps{Mul(28)}, Reverse},
    {ettMonths30, "ettMonths30", "Months (30 days)", Steps{Mul(30)}, Reverse},
    {ettSiderealDays, "ettSiderealDays", "Days (Sidereal)", Steps{Mul(23.934469638888888888L), Div(24)}, Reverse},
    {ettSiderealMonths, "ettSiderealMonths", "Months (Sidereal)", Steps{Mul(Fraction<39343, 1440>)}, Reverse},
    {ettYears, "ettYears", "Years (Tropical)", Steps{Mul(365.242191L)}, Reverse},
    {ettYears360, "ettYears360", "Years (360 days)", Steps{Mul(360)}, Reverse},
    {ettYears365, "ettYears365", "Years (365 days)", Steps{Mul(365)}, Reverse},
    {ettYearsGregorian, "ettYearsGregorian", "Years (Gregorian)", Steps{Mul(365.2425L)}, Reverse},
    {ettYearsJulian, "ettYearsJulian", "Years (Julian)", Steps{Mul(365.25L)}, Reverse},
    {ettDecades, "ettDecades", "Decades (Tropical)", Steps{Mul(10), Mul(365.242191L)}, Steps{Div(365.242191L), Mul(0.1L)}},
    {ettDecades360, "ettDecades360", "Decades (3600 days)", Steps{Mul(3600)}, Reverse},
    {ettDecades365, "ettDecades365", "Decades (3650 days)", Steps{Mul(3650)}, Reverse},
    {ettDecadesGregorian, "ettDecadesGregorian", "Decades (Gregorian)", Steps{Mul(10), Mul(365.2425L)}, Steps{Div(365.2425L), Mul(0.1L)}},
    {ettDecadesJulian, "ettDecadesJulian", "Decades (Julian)", Steps{Mul(10), Mul(365.25L)}, Steps{Div(365.25L), Mul(0.1L)}},
    {ettCenturies, "ettCenturies", "Centuries (Tropical)", Steps{Mul(100), Mul(365.242191L)}, Steps{Div(365.242191L), Mul(0.01L)}},
    {ettCenturies360, "ettCenturies360", "Centuries (36000 days)", Steps{Mul(36000)}, Reverse},
    {ettCenturies365, "ettCenturies365", "Centuries (36500 days)", Steps{Mul(36500)}, Reverse},
    {ettCenturiesGregorian, "ettCenturiesGregorian", "Centuries (Gregorian)", Steps{Mul(100), Mul(365.2425L)}, Steps{Div(365.2425L), Mul(0.01L)}},
    {ettCenturiesJulian, "ettCenturiesJulian", "Centuries (Julian)", Steps{Mul(100), Mul(365.25L)}, Steps{Div(365.25L), Mul(0.01L)}},
    {ettMicroseconds, "ettMicroseconds", "Microseconds", Steps{Mul(0.000001L), Mul(Fraction<1, 86400>)}, Steps{Mul(86400), Mul(1000000)}},
    {ettMilliseconds, "ettMilliseconds", "Milliseconds", Steps{Mul(0.001L), Mul(Fraction<1, 86400>)}, Steps{Mul(86400), Mul(1000)}},
    {ettKiloseconds, "ettKiloseconds", "Kiloseconds", Steps{Mul(1000), Mul(Fraction<1, 86400>)}, Steps{Mul(86400), Mul(0.001L)}},
    {ettMegaseconds, "ettMegaseconds", "Megaseconds", Steps{Mul(1000000), Mul(Fraction<1, 86400>)}, Steps{Mul(86400), Mul(0.000001L)}},
    {ettGigaseconds, "ettGigaseconds", "Gigaseconds", Steps{Mul(1000000000), Mul(Fraction<1, 86400>)}, Steps{Mul(86400), Mul(1E-9L)}},
    {ettMarsYears, "ettMarsYears", "Years (Sidereal - Mars)", Steps{Mul(686.98L)}, Reverse},
    {ettMarsSolarDays, "ettMarsSolarDays", "Days (Solar - Mars)(Sols)", Steps{Mul(24.65979L), Div(24)}, Reverse},
    {ettMarsSiderealDays, "ettMarsSiderealDays", "Days (Sidereal - Mars)", Steps{Mul(24.622961944444444445L), Div(24)}, Reverse},
    {ettVenusYears, "ettVenusYears", "Years (Sidereal - Venus)", Steps{Mul(224.70069L)}, Reverse},
    {ettVenusSolarDays, "ettVenusSolarDays", "Days (Solar - Venus)", Steps{Mul(2802), Div(24)}, Reverse},
    {ettVenusSiderealDays, "ettVenusSiderealDays", "Days (Sidereal - Venus)", Steps{Mul(5832.48L), Div(24)}, Reverse},
}};
// Checked at compile time, so an edit to kRows that makes RowsMatchEnumeration false stops the
// build. The base row need not come first, since ettSeconds sits ahead of ettDays. Where a from
// chain is written out, it inverts the to chain's steps and runs them in the opposite order.
// Microseconds go in by × 0.000001 and then × 1/86400, so 86 400 000 000 µs become 86 400 s and
// then 1 day. They come back by × 86400 and then × 1000000. The Decades, Centuries and
// second-multiple rows follow the same pattern.
static_assert(RowsMatchEnumeration<TQelTimeType>(kRows));

}  // namespace

// Exposes the time table as kTimeCategory for eucTime, set up by constant initialisation, with
// kRows reachable from other translation units only through it. Rows stated as hours per day take
// two steps. For Days (Sidereal), 1 × 23.934469638888888888 ÷ 24 gives about 0.99727 days. A Mars
// sol gives 1 × 24.65979 ÷ 24, about 1.02749 days. The sidereal month uses the ratio 39343/1440,
// about 27.32153 days.
constinit const CategoryInfo kTimeCategory{TQelUnitCategory::eucTime, "eucTime", "Time", 1, kRows};

}  // namespace pelbrook
