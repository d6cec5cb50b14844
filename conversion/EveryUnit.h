// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include "base/Extended.h"
#include "conversion/QelkitConversion.h"

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelbrook {

// A value in one unit, or why the conversion into that unit was refused.
struct UnitValue {
    int code = 0;
    std::optional<Extended> value;
    std::string refusal;  // the message, when there is no value
};

// The value of the From unit in every unit of its category, in code order, each converted
// as the category's convertor converts it.
std::vector<UnitValue> EveryUnitValue(const CategoryInfo& category, int from, Extended value);

// The value converted from one unit of the category to another as its convertor converts
// it. Raises EMathError for a refused conversion.
Extended ConvertedValue(const CategoryInfo& category, int from, int to, Extended value);

// True when name a sorts before name b with ASCII case ignored.
bool NameSortsBefore(std::string_view a, std::string_view b);

}  // namespace pelbrook
