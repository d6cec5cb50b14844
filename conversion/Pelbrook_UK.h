// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include "conversion/PelbrookTexts.h"

#include <span>
#include <string_view>

namespace pelbrook {

// The international category names and interface texts, which the US set shares in part.
std::span<const std::string_view, kCategoryCount> InternationalCategoryNames();
const InterfaceTexts& InternationalTexts();

// Fills every unit and category name and every interface text with the international English set.
void LoadUKTexts();

}  // namespace pelbrook
