// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "conversion/UnitTables.h"

#include <algorithm>

namespace pelbrook {

namespace {

using enum TQelFuelType;

// Base unit eftKilometresPerLitre; "to" chains lead into it, "from" chains out of it.
// Litres per 100 km is the reciprocal 100 ÷ v, of a value ZeroReciprocal has found not zero.
constexpr std::array<UnitRow, 8> kRows{{
    {eftKilometresPerLitre, "eftKilometresPerLitre", "Kilometres per Litre", Unchanged, Unchanged},
    {eftKPL, "eftKPL", "KPL", Unchanged, Unchanged},
    {eftLitresPer100Kilometres, "eftLitresPer100Kilometres", "Litres per 100 Kilometres", Steps{DivideInto(100)}, Steps{DivideInto(100)}},
    {eftMilesPerLitre, "eftMilesPerLitre", "Miles per Litre", Steps{Mul(1760), Mul(36), Mul(0.0254L), Div(1000)}, Reverse},
    {eftMilesPerGallonUK, "eftMilesPerGallonUK", "Miles per Gallon (UK)", Steps{Mul(1.609344L), Mul(kUKGallonsPerLitre)}, Steps{Mul(kMilesPerKilometre), Mul(4.54609L)}},
    {eftMilesPerGallonUS, "eftMilesPerGallonUS", "Miles per Gallon (US)", Steps{Mul(1.609344L), Mul(kUSGallonsPerLitre)}, Steps{Mul(kMilesPerKilometre), Mul(kLitresPerUSGallon)}},
    {eftMPGUK, "eftMPGUK", "MPG (UK)", Steps{Mul(1.609344L), Mul(kUKGallonsPerLitre)}, Steps{Mul(kMilesPerKilometre), Mul(4.54609L)}},
    {eftMPGUS, "eftMPGUS", "MPG (US)", Steps{Mul(1.609344L), Mul(kUSGallonsPerLitre)}, Steps{Mul(kMilesPerKilometre), Mul(kLitresPerUSGallon)}},
}};
static_assert(RowsMatchEnumeration<TQelFuelType>(kRows));

// Litres per 100 km, and a user's unit defined through it, take the reciprocal 100 ÷ v.
bool IsReciprocal(int code)
{
    const auto steps = kFuelConsumptionCategory.Units()[static_cast<std::size_t>(code)].toBase.steps();
    return std::ranges::any_of(steps, [](const Step& step) { return step.op == Step::Op::DivideInto; });
}

RefusalTest Zero(const char* message)
{
    return {RefusalTest::Kind::Zero, 0, message};
}

// A reciprocal chain is taken only of a value that is not zero, and no value that is zero in
// kilometres per litre is turned into one.
RefusalTests ZeroReciprocal(int from, int to)
{
    return {IsReciprocal(from) ? Zero("Litres per 100 KM cannot be 0!") : RefusalTest{},
            IsReciprocal(to) ? Zero("Kilometres per Litre cannot be 0!") : RefusalTest{}};
}

}  // namespace

constinit const CategoryInfo kFuelConsumptionCategory{
    TQelUnitCategory::eucFuelConsumption, "eucFuelConsumption", "Fuel", 0, kRows, ZeroReciprocal};

}  // namespace pelbrook
