// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include "conversion/PelbrookTexts.h"

#include <span>

namespace pelbrook {

// The US unit names in category order, without loading them.
std::span<const CategoryUnitNames> USUnitNames();

// Fills every unit and category name and every interface text with the us english set.
void LoadUSTexts();

}  // namespace pelbrook
