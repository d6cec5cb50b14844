// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "conversion/UnitTables.h"

namespace pelbrook {

namespace {

using enum TQelAngleType;

// Base unit eatRadians; "to" chains lead into it, "from" chains out of it.
constexpr std::array<UnitRow, 13> kRows{{
    {eatRadians, "eatRadians", "Radians", Unchanged, Unchanged},
    {eatMilliradians, "eatMilliradians", "Milliradians", Steps{Mul(0.001L)}, Steps{Mul(1000)}},
    {eatMicroradians, "eatMicroradians", "Microradians", Steps{Mul(0.000001L)}, Steps{Mul(1000000)}},
    {eatNanoradians, "eatNanoradians", "Nanoradians", Steps{Mul(1E-9L)}, Steps{Mul(1000000000)}},
    {eatDegrees, "eatDegrees", "Degrees", Steps{Mul(0.017453292519943295769L)}, Steps{Mul(57.29577951308232088L)}},
    {eatGrads, "eatGrads", "Grads", Steps{Mul(kRadiansPerGrad)}, Steps{Mul(kGradsPerRadian)}},
    {eatMinutes, "eatMinutes", "Minutes", Steps{Div(60), Mul(0.017453292519943295769L)}, Steps{Mul(57.29577951308232088L), Mul(60)}},
    {eatSeconds, "eatSeconds", "Seconds", Steps{Div(3600), Mul(0.017453292519943295769L)}, Steps{Mul(57.29577951308232088L), Mul(3600)}},
    {eatMillidegrees, "eatMillidegrees", "Millidegrees", Steps{Mul(0.001L), Mul(0.017453292519943295769L)}, Steps{Mul(57.29577951308232088L), Mul(1000)}},
    {eatMicrodegrees, "eatMicrodegrees", "Microdegrees", Steps{Mul(0.000001L), Mul(0.017453292519943295769L)}, Steps{Mul(57.29577951308232088L), Mul(1000000)}},
    {eatBinaryDegrees, "eatBinaryDegrees", "Binary Degrees", Steps{Mul(3.1415926535897932383L), Div(128)}, Steps{Mul(kBinaryDegreesPerRadian)}},
    {eatBinaryRadians, "eatBinaryRadians", "Binary Radians (Brads)", Steps{Mul(3.1415926535897932383L), Div(128)}, Steps{Mul(kBinaryDegreesPerRadian)}},
    {eatPoints, "eatPoints", "Points", Steps{Mul(3.1415926535897932383L), Div(16)}, Steps{Mul(kPointsPerRadian)}},
}};
// The build stops at this line whenever RowsMatchEnumeration yields false for kRows, so any edit
// to these 13 rows or to TQelAngleType has to keep that call true. As a trace, 90 eatMinutes go
// through Div(60) to 1.5 and then Mul(0.017453292519943295769L) to about 0.02618 radians. The from
// chain multiplies that by 57.29577951308232088 to get 1.5 and then by 60 to get 90 again.
static_assert(RowsMatchEnumeration<TQelAngleType>(kRows));

}  // namespace

// kAnglesCategory is the one object this file shows outside its unnamed namespace. Because it is
// constinit, its initialisation is a constant one, so other files that read it during their own
// static initialisation find it already set.
constinit const CategoryInfo kAnglesCategory{TQelUnitCategory::eucAngles, "eucAngles", "Angle", 0, kRows};

}  // namespace pelbrook
