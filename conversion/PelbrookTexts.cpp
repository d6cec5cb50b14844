// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "conversion/PelbrookTexts.h"

#include "conversion/OwnUnits.h"

#include <algorithm>
#include <stdexcept>
#include <string>
#include <vector>

namespace pelbrook {

namespace {

InterfaceTexts& CurrentTexts()
{
    // Built on first call, so every text is empty until a loader runs.
    static InterfaceTexts texts{};
    return texts;
}

NameSet& CurrentNameSet()
{
    static NameSet set = NameSet::International;
    return set;
}

// A short list would leave names of the previous language behind.
void CheckUnitCounts(const LanguageTextSet& set)
{
    // Each listed category must name exactly its built-in units. Categories the set leaves out are
    // not checked. This runs before LoadTextSet changes anything.
    for (const CategoryUnitNames& category : set.unitNames)
        if (category.names.size() != static_cast<std::size_t>(BuiltInUnitCount(category.category)))
            throw std::logic_error(std::string("unit names of ") + CategoryEnumerator(category.category)
                                   + " do not match its unit count");
}

bool namesEveryCategory(const LanguageTextSet& set)
{
    // True only when the set lists names for every convertible category; only then is
    // SkipDefaultNames called.
    return std::all_of(ConvertibleCategories().begin(), ConvertibleCategories().end(), [&](const CategoryInfo& info) {
        return std::any_of(set.unitNames.begin(), set.unitNames.end(),
                           [&](const CategoryUnitNames& names) { return names.category == info.category; });
    });
}

}  // namespace

std::span<const CategoryUnitNames> InternationalUnitNames()
{
    // Built once: one vector of name views per convertible category, taken from the rows' names.
    // It is static so the spans below stay valid.
    static const auto tables = [] {
        std::vector<std::vector<std::string_view>> names;
        names.reserve(ConvertibleCategories().size());
        for (const CategoryInfo& info : ConvertibleCategories()) {
            auto& category = names.emplace_back();
            category.reserve(info.builtInUnits.size());
            for (const UnitRow& row : info.builtInUnits)
                category.push_back(row.name);
        }
        return names;
    }();
    static const auto sets = [] {
        std::vector<CategoryUnitNames> sets;
        // Index i pairs each table with its category, relying on both following
        // ConvertibleCategories' order.
        for (std::size_t i = 0; i < tables.size(); ++i)
            sets.push_back({ConvertibleCategories()[i].category, tables[i]});
        return sets;
    }();
    return sets;
}

const InterfaceTexts& Texts()
{
    return CurrentTexts();
}

void LoadTextSet(const LanguageTextSet& set)
{
    CheckUnitCounts(set);
    if (namesEveryCategory(set))
        SkipDefaultNames();
    for (const CategoryUnitNames& category : set.unitNames) {
        const auto table = UnitNameTable(category.category);
        // Only the built-in slots, codes 0 to n-1, are written. The own units' slots after them
        // are refilled by LoadOwnUnitNames.
        for (std::size_t code = 0; code < category.names.size(); ++code)
            table[code] = category.names[code];
    }
    const auto categories = CategoryNameTable();
    // categoryNames has exactly kCategoryCount entries by its type.
    for (std::size_t code = 0; code < categories.size(); ++code)
        categories[code] = set.categoryNames[code];
    CurrentTexts() = set.texts;
    // Recorded before LoadOwnUnitNames, which reads LoadedNameSet to choose each own unit's
    // international or US name.
    CurrentNameSet() = set.nameSet;
    LoadOwnUnitNames();
}

NameSet LoadedNameSet()
{
    return CurrentNameSet();
}

}  // namespace pelbrook
