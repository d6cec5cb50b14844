// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include "conversion/QelkitConversion.h"

#include <span>
#include <string>

namespace pelbrook {

// The steps as text, each constant as the table writes it: a decimal as the shortest digits
// that name its exact 80-bit value, a computed one as "(1/3600)" or "[0.45359237×1000]".
// Multiplications and divisions alone read as a list: "× 12 × 0.0254". A chain with an
// addition, a subtraction or the value as divisor reads as a formula in x, bracketed where
// the order needs it: "(x − 32) × 5 ÷ 9". No step at all reads "unchanged".
std::string StepsText(std::span<const Step> steps);

// "Feet → Metres: × 12 × 0.0254", with the unit names loaded now.
std::string ChainText(const CategoryInfo& category, int from, int to);

}  // namespace pelbrook
