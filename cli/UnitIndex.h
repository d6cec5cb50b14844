// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include "conversion/QelkitConversion.h"
#include "conversion/UnitSearch.h"

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pelbrook {

// The one unit a text means, or why it means none.
struct UnitMatch {
    std::optional<UnitRef> unit;
    std::string problem;  // the unknown or ambiguous text, when there is no unit
};

// The main window's tab captions, in tab order.
struct TabCaption {
    const char* caption;
    TQelUnitCategory category;
};
std::span<const TabCaption> TabCaptions();

// The unit's display name and its category's, from the name set loaded now.
std::string UnitName(const UnitRef& unit);
std::string CategoryName(const CategoryInfo& category);

// Finds units by the names of both English sets and their enumerators, without regard to
// case, and by the usual symbols of common units, with their case.
class UnitIndex {
public:
    // Leaves the US name set loaded when asked, else the international one; finds units by
    // the names of both sets.
    explicit UnitIndex(bool usNames);

    // The category named by a tab caption ("Fuel Cons."), a category name of either
    // English set or an enumerator ("eucDistance"), without regard to case. Raises
    // UsageError for an unknown name or a category without units.
    const CategoryInfo& category(std::string_view text) const;

    // Every unit the text may mean, in category order, each once.
    std::vector<UnitRef> candidates(std::string_view text) const;

    // The one unit the text means, within one category when given, or why there is none:
    // the text names no unit or several. A batch meets bad units often, so this raises nothing.
    UnitMatch match(std::string_view text, const CategoryInfo* only = nullptr) const;
};

}  // namespace pelbrook
