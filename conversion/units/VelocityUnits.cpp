// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "conversion/UnitTables.h"

namespace pelbrook {

namespace {

using enum TQelVelocityType;

// Base unit evtMetresPerSec; "to" chains lead into it, "from" chains out of it.
constexpr std::array<UnitRow, 30> kRows{{
    {evtMetresPerSec, "evtMetresPerSec", "Metres per Second", Unchanged, Unchanged},
    {evtMetresPerMin, "evtMetresPerMin", "Metres per Minute", Steps{Mul(Fraction<1, 60>)}, Steps{Mul(60)}},
    {evtMetresPerHr, "evtMetresPerHr", "Metres per Hour", Steps{Mul(Fraction<1, 3600>)}, Steps{Mul(3600)}},
    {evtCentimetresPerSec, "evtCentimetresPerSec", "Centimetres per Second", Steps{Mul(0.01L)}, Steps{Mul(100)}},
    {evtCentimetresPerMin, "evtCentimetresPerMin", "Centimetres per Minute", Steps{Mul(Fraction<1, 60>), Mul(0.01L)}, Steps{Mul(60), Mul(100)}},
    {evtCentimetresPerHr, "evtCentimetresPerHr", "Centimetres per Hour", Steps{Mul(Fraction<1, 3600>), Mul(0.01L)}, Steps{Mul(3600), Mul(100)}},
    {evtMillimetresPerSec, "evtMillimetresPerSec", "Millimetres per Second", Steps{Mul(0.1L), Mul(0.01L)}, Steps{Mul(100), Mul(10)}},
    {evtMillimetresPerMin, "evtMillimetresPerMin", "Millimetres per Minute", Steps{Mul(0.1L), Mul(Fraction<1, 60>), Mul(0.01L)}, Steps{Mul(60), Mul(100), Mul(10)}},
    {evtMillimetresPerHr, "evtMillimetresPerHr", "Millimetres per Hour", Steps{Mul(0.1L), Mul(Fraction<1, 3600>), Mul(0.01L)}, Steps{Mul(3600), Mul(100), Mul(10)}},
    {evtKilometresPerSec, "evtKilometresPerSec", "Kilometres per Second", Steps{Mul(1000)}, Steps{Mul(0.001L)}},
    {evtKilometresPerMin, "evtKilometresPerMin", "Kilometres per Minute", Steps{Mul(Fraction<1, 60>), Mul(1000)}, Steps{Mul(60), Mul(0.001L)}},
    {evtKilometresPerHr, "evtKilometresPerHr", "Kilometres per Hour", Steps{Mul(Fraction<1, 3600>), Mul(1000)}, Steps{Mul(3600), Mul(0.001L)}},
    {evtKPH, "evtKPH", "KPH", Steps{Mul(Fraction<1, 3600>), Mul(1000)}, Steps{Mul(3600), Mul(0.001L)}},
    {evtMilesPerSec, "evtMilesPerSec", "Miles per Second", Steps{Mul(5280), Mul(0.3048L)}, Steps{Mul(kFeetPerMetre), Mul(Fraction<1, 5280>)}},
    {evtMilesPerMin, "evtMilesPerMin", "Miles per Minute", Steps{Mul(5280), Mul(Fraction<1, 60>), Mul(0.3048L)}, Steps{Mul(kFeetPerMetre), Mul(Fraction<1, 5280>), Mul(60)}},
    {evtMilesPerHr, "evtMilesPerHr", "Miles per Hour", Steps{Mul(5280), Mul(Fraction<1, 3600>), Mul(0.3048L)}, Steps{Mul(kFeetPerMetre), Mul(Fraction<1, 5280>), Mul(3600)}},
    {evtMPH, "evtMPH", "MPH", Steps{Mul(5280), Mul(Fraction<1, 3600>), Mul(0.3048L)}, Steps{Mul(kFeetPerMetre), Mul(Fraction<1, 5280>), Mul(3600)}},
    {evtFeetPerSec, "evtFeetPerSec", "Feet per Second", Steps{Mul(0.3048L)}, Steps{Mul(kFeetPerMetre)}},
    {evtFeetPerMin, "evtFeetPerMin", "Feet per Minute", Steps{Mul(Fraction<1, 60>), Mul(0.3048L)}, Steps{Mul(kFeetPerMetre), Mul(60)}},
    {evtFeetPerHr, "evtFeetPerHr", "Feet per Hour", Steps{Mul(Fraction<1, 3600>), Mul(0.3048L)}, Steps{Mul(kFeetPerMetre), Mul(3600)}},
    {evtKnotsUK, "evtKnotsUK", "Knots (UK)", Steps{Mul(6080), Div(3), Mul(36), Mul(0.0254L), Mul(Fraction<1, 3600>)}, Steps{Div(0.0254L), Div(36), Mul(3), Div(6080), Mul(3600)}},
    {evtKnotsUS, "evtKnotsUS", "Knots (US)", Steps{Mul(1852), Mul(Fraction<1, 3600>)}, Steps{Div(1852), Mul(3600)}},
    {evtInchesPerSec, "evtInchesPerSec", "Inches per Second", Steps{Mul(Fraction<1, 12>), Mul(0.3048L)}, Steps{Mul(kFeetPerMetre), Mul(12)}},
    {evtInchesPerMin, "evtInchesPerMin", "Inches per Minute", Steps{Mul(Fraction<1, 12>), Mul(Fraction<1, 60>), Mul(0.3048L)}, Steps{Mul(kFeetPerMetre), Mul(12), Mul(60)}},
    {evtInchesPerHr, "evtInchesPerHr", "Inches per Hour", Steps{Mul(Fraction<1, 3600>), Div(12), Mul(0.3048L)}, Steps{Mul(kFeetPerMetre), Mul(12), Mul(3600)}},
    {evtSpeedOfLight, "evtSpeedOfLight", "Speed of Light", Steps{Mul(299792458)}, Reverse},
    {evtSpeedOfSound, "evtSpeedOfSound", "Speed of Sound (Dry Air at Sea level)", Steps{Mul(Fraction<6145, 18>)}, Reverse},
    {evtMach, "evtMach", "Mach (Dry Air at Sea level)", Steps{Mul(Fraction<6145, 18>)}, Reverse},
    {evtMicronsPerSec, "evtMicronsPerSec", "Microns per Second", Steps{Mul(0.000001L)}, Steps{Mul(1000000)}},
    {evtMicronsPerMicrosecond, "evtMicronsPerMicrosecond", "Microns per Microsecond", Unchanged, Unchanged},
}};
static_assert(RowsMatchEnumeration<TQelVelocityType>(kRows));

}  // namespace

// Exposes the velocity table as kVelocityCategory for eucVelocity, set up by constant
// initialisation, with kRows reachable from other translation units only through it. Knots (UK) go
// through inches: 1 × 6080 ÷ 3 × 36 gives 72 960 inches per hour, × 0.0254 gives 1853.184 m, and ×
// 1/3600 gives about 0.514773 m/s. Knots (US) use 1852 m, for about 0.514444 m/s. Both from chains
// undo the same steps in the opposite order, so × 3600 comes last. Millimetre rows reach metres by
// × 0.1 and then × 0.01.
constinit const CategoryInfo kVelocityCategory{TQelUnitCategory::eucVelocity, "eucVelocity", "Velocity", 0, kRows};

}  // namespace pelbrook
