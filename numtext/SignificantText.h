// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include "base/Extended.h"

#include <string>

namespace pelbrook {

inline constexpr int kMinSignificantFigures = 1;
inline constexpr int kMaxSignificantFigures = 19;

// The value to `figures` significant figures (1 to 19), the zeros among them kept, since
// they are figures too. Up to 18 figures round half away from zero on the 18 correctly
// rounded digits, as the decimals do; 19 come from the 80-bit value itself. The text is
// fixed from 0.0001 up to 18 integer digits, and in exponent form outside. Reads the separators and the two output switches.
// 1234.5 at 3 -> 1230;  0.125 at 2 -> 0.13;  6.1939e-8 at 4 -> 6.194E-8;  1 at 4 -> 1.000
std::string FloatToSignificantText(Extended value, int figures, bool grouped, bool lakh);

}  // namespace pelbrook
