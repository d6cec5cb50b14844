// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include "base/Extended.h"
#include "conversion/QelkitConversion.h"

#include <cstddef>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace pelbrook {

// A unit of the user's own: a linear unit defined as an amount of another unit of its
// category ("1 Smoot = 67 Inches"). Its chain into the base unit is × amount followed by
// the defining unit's own chain, so it converts through the same exact steps as the
// built-in units, and its chain line reads "× 67 × 0.0254".
struct OwnUnit {
    TQelUnitCategory category = TQelUnitCategory::eucDistance;
    std::string name;       // in the international English set: "Smoots (mine)"
    std::string usName;     // in the US English set; empty: the same as name
    std::string symbol;     // optional; Find matches it
    std::string amount;     // as written, in the program's fixed form ("," groups, "." decimals): "67"
    std::string definedBy;  // a built-in unit's enumerator ("edtInches"), or an own unit's name
    std::string storedAs;   // the section of the units file that holds it; empty until saved

    // The name in the US English set.
    const std::string& USName() const { return usName.empty() ? name : usName; }
    bool operator==(const OwnUnit&) const = default;
};

// Raised when a unit, a change or a removal is refused; the message says why in words for
// the user and names the unit.
class EOwnUnitRefused : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// The value of an amount written in the fixed form: finite and above zero. Raises
// EOwnUnitRefused for an empty text, a text that is no number (saying why), zero, a
// negative or an infinite amount.
Extended OwnUnitAmount(std::string_view amount);

// The user's own units in their order; within a category that order gives their codes,
// which follow the built-in ones: the i-th own unit of a category has the code
// BuiltInUnitCount(category) + i. Every change is checked against the built-in units and
// the other own units, and a refused change leaves the set as it was. Refusals: an empty
// name, a name of either English set that a unit of the category already has in either
// set or as its enumerator (compared without regard to ASCII case), a line break or other
// control character in any text, an amount OwnUnitAmount refuses, an unknown defining
// unit, a unit defined through itself (directly or through a ring of own units), a chain
// into the base unit, or out of it, longer than Steps::kMax, a category of more than 256
// units (codes are single bytes). Blanks around the texts are dropped.
class OwnUnitSet {
public:
    const std::vector<OwnUnit>& Units() const { return m_units; }
    // The own units of one category, in code order.
    std::vector<OwnUnit> OfCategory(TQelUnitCategory category) const;
    // The own unit with this code, or nullptr for a built-in code or one past the units.
    const OwnUnit* Find(TQelUnitCategory category, int code) const;

    // Adds the unit after the other own units of its category: it gets the category's next
    // code. Its storedAs is cleared (it is not saved yet). Raises EOwnUnitRefused.
    void Add(OwnUnit unit);
    // Replaces the own unit with this code: its category, code and storedAs stay. Units
    // defined through it by its old name follow a new name. Raises EOwnUnitRefused.
    void Replace(TQelUnitCategory category, int code, OwnUnit unit);
    // Removes the own unit with this code; the codes above it in its category fall by one
    // (CodeAfterRemoval). Refused, naming them, while other units are defined through it.
    void Remove(TQelUnitCategory category, int code);

    // Records where the units file keeps the unit at this index of Units().
    void SetStoredAs(std::size_t index, std::string section);

private:
    // The index in m_units of the own unit with this code; raises std::out_of_range.
    std::size_t indexOf(TQelUnitCategory category, int code) const;
    // Raises EOwnUnitRefused unless the units, with `changed` being the one at that index,
    // are a set that can be installed.
    static void check(const std::vector<OwnUnit>& units, std::size_t changed);

    std::vector<OwnUnit> m_units;
};

// Where a code goes when the unit `removed` of its category is removed: the same code
// below it, one less above it, -1 for the removed unit itself. A `removed` of -1 removes
// nothing.
int CodeAfterRemoval(int code, int removed);

// How many built-in units the category has: its own units' codes start there.
int BuiltInUnitCount(TQelUnitCategory category);

// Makes the set's units part of their categories' unit tables, replacing what an earlier
// install put there: CategoryInfo::Units(), the name table of the name set loaded now (and
// of the other set when it is loaded), the convertors' unit counts, UnitSearch (with the
// symbols) and the command line's UnitIndex see them. Tables, spans, UnitRow pointers,
// ConversionChains and name texts taken before are not valid after it: convertors are
// told with TQelBaseConvertor::UnitsInstalled, a UnitSearch is built again. An empty set
// gives back the built-in tables. The set's checks make every set installable.
void InstallOwnUnits(const OwnUnitSet& units);

// Writes the installed own units' names of the name set loaded now into the name tables;
// the name set loaders call it.
void LoadOwnUnitNames();

// The installed own unit with this code, or nullptr for a built-in code.
const OwnUnit* InstalledOwnUnit(TQelUnitCategory category, int code);
inline bool IsOwnUnit(TQelUnitCategory category, int code)
{
    return InstalledOwnUnit(category, code) != nullptr;
}

}  // namespace pelbrook
