// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "conversion/UnitTables.h"

namespace pelbrook {

namespace {

using enum TQelIlluminationType;

// Base unit eitLux; "to" chains lead into it, "from" chains out of it.
constexpr std::array<UnitRow, 9> kRows{{
    {eitLux, "eitLux", "Lux", Unchanged, Unchanged},
    {eitLumensPerSqM, "eitLumensPerSqM", "Lumens per Sq Metre", Unchanged, Unchanged},
    {eitMetreCandles, "eitMetreCandles", "Metre-Candles", Unchanged, Unchanged},
    {eitFootCandles, "eitFootCandles", "Foot-Candles", Steps{Mul(kSqFeetPerSqMetre)}, Reverse},
    {eitPhots, "eitPhots", "Phots", Steps{Mul(10000)}, Reverse},
    {eitMilliPhots, "eitMilliPhots", "MilliPhots", Steps{Mul(0.001L), Mul(10000)}, Steps{Div(10000), Mul(1000)}},
    {eitNoonSun, "eitNoonSun", "Noon-Day Sun Brightness", Steps{Mul(kSqFeetPerSqMetre), Mul(10000)}, Steps{Div(kNoonSunLux)}},
    {eitLumensPerSqFt, "eitLumensPerSqFt", "Lumens per Sq Foot", Steps{Mul(kSqFeetPerSqMetre)}, Reverse},
    {eitNox, "eitNox", "Nox", Steps{Div(1000)}, Reverse},
}};
static_assert(RowsMatchEnumeration<TQelIlluminationType>(kRows));

}  // namespace

constinit const CategoryInfo kIlluminationCategory{TQelUnitCategory::eucIllumination, "eucIllumination", "Illumination", 0, kRows};

}  // namespace pelbrook
