// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include "base/Extended.h"

#include <string>

namespace pelbrook {

// The shortest decimal text that reads back to the same 80-bit value: plain digits from
// 1E-5 up to 1E21, else the exponent form; written with '.' as the decimal point.
std::string shortestText(Extended value);

}  // namespace pelbrook
