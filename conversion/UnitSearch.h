// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include "conversion/QelkitConversion.h"

#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pelbrook {

// One unit of one category.
struct UnitRef {
    const CategoryInfo* category;
    int code;
    bool operator==(const UnitRef&) const = default;
};

// A usual symbol of a common unit and the enumerator of the unit it stands for.
struct UnitSymbol {
    const char* symbol;
    const char* enumerator;
};

// The symbols the program knows; one symbol may stand for several units.
std::span<const UnitSymbol> UnitSymbols();

// Finds units by any part of their names of both English sets, their enumerators and their
// symbols, without regard to ASCII case, across every category. Built once; a search reads
// each unit's keys once.
class UnitSearch {
public:
    UnitSearch();

    // The units whose keys hold the text: first those with a key equal to it, then those
    // with a key starting with it, then the rest; each group in category and code order.
    // An empty text finds nothing.
    std::vector<UnitRef> Find(std::string_view text) const;

private:
    struct Entry {
        UnitRef unit;
        std::string keys;  // lower-case keys, each after a line break
    };
    std::vector<Entry> m_entries;
};

// The text with ASCII capitals made small.
std::string LowerCaseAscii(std::string_view text);

}  // namespace pelbrook
