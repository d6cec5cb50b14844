// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "conversion/UnitTables.h"

namespace pelbrook {

namespace {

using enum TQelFlowMassType;

// Base unit eftKilogramsPerSecond; "to" chains lead into it, "from" chains out of it.
constexpr std::array<UnitRow, 15> kRows{{
    {eftKilogramsPerSecond, "eftKilogramsPerSecond", "Kilograms per Second", Unchanged, Unchanged},
    {eftKilogramsPerMinute, "eftKilogramsPerMinute", "Kilograms per Minute", Steps{Mul(Fraction<1, 60>)}, Steps{Mul(60)}},
    {eftKilogramsPerHour, "eftKilogramsPerHour", "Kilograms per Hour", Steps{Mul(Fraction<1, 3600>)}, Steps{Mul(3600)}},
    {eftGramsPerSecond, "eftGramsPerSecond", "Grams per Second", Steps{Mul(0.001L)}, Steps{Mul(1000)}},
    {eftGramsPerMinute, "eftGramsPerMinute", "Grams per Minute", Steps{Mul(0.001L), Mul(Fraction<1, 60>)}, Steps{Mul(60), Mul(1000)}},
    {eftGramsPerHour, "eftGramsPerHour", "Grams per Hour", Steps{Mul(0.001L), Mul(Fraction<1, 3600>)}, Steps{Mul(3600), Mul(1000)}},
    {eftPoundsPerSecond, "eftPoundsPerSecond", "Pounds per Second", Steps{Mul(0.45359237L)}, Reverse},
    {eftPoundsPerMinute, "eftPoundsPerMinute", "Pounds per Minute", Steps{Mul(0.45359237L), Mul(Fraction<1, 60>)}, Steps{Div(0.45359237L), Mul(60)}},
    {eftPoundsPerHour, "eftPoundsPerHour", "Pounds per Hour", Steps{Mul(0.45359237L), Mul(Fraction<1, 3600>)}, Steps{Div(0.45359237L), Mul(3600)}},
    {eftOuncesPerSecond, "eftOuncesPerSecond", "Ounces per Second", Steps{Div(16), Mul(0.45359237L)}, Reverse},
    {eftOuncesPerMinute, "eftOuncesPerMinute", "Ounces per Minute", Steps{Div(16), Mul(0.45359237L), Mul(Fraction<1, 60>)}, Steps{Div(0.45359237L), Mul(16), Mul(60)}},
    {eftOuncesPerHour, "eftOuncesPerHour", "Ounces per Hour", Steps{Div(16), Mul(0.45359237L), Mul(Fraction<1, 3600>)}, Steps{Div(0.45359237L), Mul(16), Mul(3600)}},
    {eftSlugsPerSecond, "eftSlugsPerSecond", "Slugs per Second", Steps{Mul(32.17405L), Mul(0.45359237L)}, Reverse},
    {eftSlugsPerMinute, "eftSlugsPerMinute", "Slugs per Minute", Steps{Mul(32.17405L), Mul(0.45359237L), Mul(Fraction<1, 60>)}, Steps{Div(0.45359237L), Div(32.17405L), Mul(60)}},
    {eftSlugsPerHour, "eftSlugsPerHour", "Slugs per Hour", Steps{Mul(32.17405L), Mul(0.45359237L), Mul(Fraction<1, 3600>)}, Steps{Div(0.45359237L), Div(32.17405L), Mul(3600)}},
}};
// Compilation stops here if RowsMatchEnumeration returns false for kRows, so an edit to these 15
// rows or to TQelFlowMassType has to keep it true. The ounce rows divide by 16 before applying the
// pound factor: 16 eftOuncesPerSecond give 1 and then 0.45359237 kilograms per second. One
// eftSlugsPerSecond gives 32.17405 and then about 14.5939 kilograms per second.
static_assert(RowsMatchEnumeration<TQelFlowMassType>(kRows));

}  // namespace

// kFlowMassCategory is bound to TQelUnitCategory::eucFlowMass, to "eucFlowMass" and "FlowMass",
// and to kRows; it is constinit and so constant-initialised. Its from chains work backwards from
// kilograms per second. 0.45359237 through the eftOuncesPerHour from chain becomes 1 after
// Div(0.45359237L), then 16, then 57600.
constinit const CategoryInfo kFlowMassCategory{TQelUnitCategory::eucFlowMass, "eucFlowMass", "FlowMass", 0, kRows};

}  // namespace pelbrook
