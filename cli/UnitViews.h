// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include "base/Extended.h"
#include "calculator/QelkitCalcEngine.h"
#include "cli/Converter.h"
#include "cli/ResultText.h"
#include "cli/UnitIndex.h"

#include <string>
#include <string_view>

namespace pelbrook {

class Converter;

// The chain line of --chain: "Feet → Metres: × 12 × 0.0254". Raises UsageError.
std::string chainLine(const UnitIndex& index, const CategoryInfo* only, std::string_view from, std::string_view to);

// The table of --all: the value in every unit of the From unit's category, one line each,
// "name<TAB>value" (or "name<TAB>error: message"), sorted by name with case ignored; the
// status is Refused when any line is. Raises UsageError for an unknown unit and ValueError
// for a value that cannot be read.
LineResult everyUnitLines(const UnitIndex& index, const CategoryInfo* only, std::string_view value,
                          std::string_view from, const OutputFormat& format, TQelAngleMode angleMode);

// The line of --feet-inches: the value of the From unit, a length, in feet, inches and
// the nearest 1/denominator inch; the value may be written in feet and inches when the unit
// is Feet or Inches. Raises UsageError for a unit that is no length.
std::string feetInchesLine(const UnitIndex& index, const CategoryInfo* only, Converter& converter,
                           std::string_view value, std::string_view from, int denominator);

}  // namespace pelbrook
