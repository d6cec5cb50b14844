// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

namespace pelbrook {

// Fills every unit and category name and every interface text with the international english set.
void LoadUKTexts();

}  // namespace pelbrook
