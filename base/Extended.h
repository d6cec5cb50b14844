// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include <limits>

namespace pelbrook {

// Every value, constant and intermediate of a conversion or calculation is 80-bit extended.
using Extended = long double;
static_assert(std::numeric_limits<Extended>::digits == 64,
              "Pelbrook needs the x87 80-bit extended type (64-bit significand)");

}  // namespace pelbrook

namespace pelbrook {

// A magnitude below the extended value nearest 5E-324 counts as zero.
inline constexpr Extended ZeroTolerance = 5E-324L;

inline bool IsZero(Extended value)
{
    return (value < 0 ? -value : value) < ZeroTolerance;
}

}  // namespace pelbrook
