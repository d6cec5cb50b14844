// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "conversion/PelbrookTexts.h"

#include <stdexcept>
#include <string>

namespace pelbrook {

namespace {

InterfaceTexts& CurrentTexts()
{
    static InterfaceTexts texts{};
    return texts;
}

// A short list would leave names of the previous language behind.
void CheckUnitCounts(const LanguageTextSet& set)
{
    for (const CategoryUnitNames& category : set.unitNames)
        if (category.names.size() != UnitNameTable(category.category).size())
            throw std::logic_error(std::string("unit names of ")
                                   + CategoryEnumerator(category.category)
                                   + " do not match its unit count");
}

}  // namespace

const InterfaceTexts& Texts()
{
    return CurrentTexts();
}

void LoadTextSet(const LanguageTextSet& set)
{
    CheckUnitCounts(set);
    for (const CategoryUnitNames& category : set.unitNames) {
        const auto table = UnitNameTable(category.category);
        for (std::size_t code = 0; code < table.size(); ++code)
            table[code] = category.names[code];
    }
    const auto categories = CategoryNameTable();
    for (std::size_t code = 0; code < categories.size(); ++code)
        categories[code] = set.categoryNames[code];
    CurrentTexts() = set.texts;
}

}  // namespace pelbrook
