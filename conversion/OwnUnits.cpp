// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "conversion/OwnUnits.h"

#include "base/AsciiCase.h"
#include "conversion/PelbrookTexts.h"
#include "conversion/Pelbrook_US.h"
#include "numtext/QelkitConvert.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <span>

namespace pelbrook {

namespace {

// What an install keeps of one category: copies of its own units, and its rows, whose
// texts point into those copies; no rows while it has no own units.
struct InstalledCategory {
    // Copies of the installed set's units of this category, in code order. The rows' name texts
    // point at these strings, so the vector must not be reallocated and its names must not change
    // while the rows are in use.
    std::vector<OwnUnit> own;
    // The built-in rows followed by one row per own unit. It stays empty when the category has no
    // own units, and the category's span in gInstalledUnits is then empty too.
    std::vector<UnitRow> rows;
};

// Constant-initialised, so the tables are there before any code runs.
constinit std::array<InstalledCategory, kCategoryCount> gInstalled{};

// The category enumerator used as an index into gInstalled, gInstalledUnits and CategoryNameTable,
// which are all sized kCategoryCount.
std::size_t slot(TQelUnitCategory category)
{
    return static_cast<std::size_t>(category);
}

// Built by appending: GCC 12 warns wrongly of overlap in "literal" + std::string.
std::string quoted(std::string_view text)
{
    // quoted("Smoots") gives the name between double quotes, as every refusal message shows it.
    std::string q(1, '"');
    return q.append(text).append(1, '"');
}

std::string categoryName(TQelUnitCategory category)
{
    // Reads the category name table the last LoadTextSet filled, so refusal messages name the
    // category in the language loaded now.
    return CategoryNameTable()[slot(category)];
}

const CategoryInfo& categoryOf(const OwnUnit& unit)
{
    // A category without CategoryInfo has no units to convert through, so the unit is refused
    // rather than dereferencing null.
    const CategoryInfo* info = FindCategory(unit.category);
    if (!info)
        throw EOwnUnitRefused(categoryName(unit.category) + " has no units to define " + quoted(unit.name) + " by.");
    return *info;
}

// One category's names in a stored name set.
std::span<const std::string_view> namesIn(std::span<const CategoryUnitNames> set, TQelUnitCategory category)
{
    // Linear search by category. A set that lacks the category yields an empty span, which makes
    // `named` false for it.
    const auto found = std::find_if(set.begin(), set.end(),
                                    [&](const CategoryUnitNames& names) { return names.category == category; });
    return found == set.end() ? std::span<const std::string_view>() : found->names;
}

// Built-in units have a name in each English set and an enumerator; none of them is free
// for an own unit of the category.
bool builtInHasName(const CategoryInfo& info, std::string_view name)
{
    const auto named = [&](std::span<const std::string_view> names) {
        return std::any_of(names.begin(), names.end(),
                           [&](std::string_view n) { return SameIgnoringAsciiCase(n, name); });
    };
    // A name is taken when it matches, ignoring ASCII case, a built-in unit's international name,
    // its US name or its enumerator such as "edtInches".
    return named(namesIn(InternationalUnitNames(), info.category)) || named(namesIn(USUnitNames(), info.category))
        || std::any_of(info.builtInUnits.begin(), info.builtInUnits.end(),
                       [&](const UnitRow& row) { return SameIgnoringAsciiCase(row.enumerator, name); });
}

bool ownHasName(const OwnUnit& unit, std::string_view name)
{
    // Both names of the other unit are compared, so one unit's US name cannot equal another unit's
    // international name either.
    return SameIgnoringAsciiCase(unit.name, name) || SameIgnoringAsciiCase(unit.USName(), name);
}

bool hasControlCharacter(std::string_view text)
{
    // Refuses bytes below the space character and DEL (127). The cast to unsigned char lets bytes
    // above 127, such as UTF-8 sequences, through.
    return std::any_of(text.begin(), text.end(),
                       [](char c) { return static_cast<unsigned char>(c) < ' ' || c == 127; });
}

std::string trimmed(std::string_view text)
{
    // Only spaces are trimmed. Tabs and other control characters were already refused in tidied,
    // which runs this check before trimming.
    const auto begin = text.find_first_not_of(' ');
    if (begin == std::string_view::npos)
        return {};
    // The length is last minus first plus one: in "  ab " the first non-space is at 2 and the last
    // at 3, giving "ab".
    return std::string(text.substr(begin, text.find_last_not_of(' ') - begin + 1));
}

// The unit's texts without blanks around them; refused when a name is missing or a text
// holds a line break or another control character.
OwnUnit tidied(OwnUnit unit)
{
    // Each of the five texts is checked and trimmed in place. category and storedAs are left
    // alone. Because name comes first, later messages quote the name already trimmed.
    for (std::string* text : {&unit.name, &unit.usName, &unit.symbol, &unit.amount, &unit.definedBy}) {
        if (hasControlCharacter(*text))
            throw EOwnUnitRefused("The unit " + quoted(unit.name)
                                  + " cannot hold a line break or a control character.");
        *text = trimmed(*text);
    }
    // Tested after trimming, so a name made only of blanks is refused too. An empty usName is
    // allowed and stands for name.
    if (unit.name.empty())
        throw EOwnUnitRefused("A unit needs a name.");
    return unit;
}

// The chains into and out of the base unit of a category's own units. Each is × amount
// followed by the chain of the unit it is defined through, built-in or own.
class OwnChains {
public:
    struct Chains {
        Steps toBase;
        Steps fromBase;
    };

    // Keeps a reference to info and a non-owning span of unit pointers; both must outlive this
    // object. One Chains slot and one Open state are kept per unit, at the same indices.
    OwnChains(const CategoryInfo& info, std::span<const OwnUnit* const> own)
        : m_info(info), m_own(own), m_chains(own.size()), m_state(own.size(), State::Open)
    {
    }

    // Raises EOwnUnitRefused for an unknown defining unit, a ring or an over-long chain.
    Chains of(std::size_t i)
    {
        // Memoised: a unit's chains are built once per OwnChains, even when several units are
        // defined through it.
        if (m_state[i] == State::Built)
            return m_chains[i];
        const OwnUnit& unit = *m_own[i];
        // Meeting Building again means the recursion through definer came back to this unit, as in
        // A by A, or A by B with B by A.
        if (m_state[i] == State::Building)
            throw EOwnUnitRefused("The unit " + quoted(unit.name) + " is defined through itself.");
        // Marked before recursing, so that a ring is caught instead of recursing without end.
        m_state[i] = State::Building;
        // The step keeps the amount's text pointer, which points into the OwnUnit's own string.
        // For "1 Smoot = 67 Inches", toBase is × 67 followed by the Inches row's toBase.
        const Step times{Step::Op::Mul, OwnUnitAmount(unit.amount), unit.amount.c_str()};
        const Chains by = definer(unit);
        try {
            // fromBase runs in reverse: first out of the base into the defining unit, then the
            // inverse of × amount. A std::length_error from Then over Steps::kMax steps becomes a
            // refusal.
            m_chains[i] = {Steps{times}.Then(by.toBase), by.fromBase.Then(Steps{times.Inverse()})};
        } catch (const std::length_error&) {
            throw EOwnUnitRefused("The unit " + quoted(unit.name) + " would take more than "
                                  + std::to_string(Steps::kMax) + " steps into the base unit.");
        }
        // Set only after both chains are stored. A throw leaves the unit marked Building, but the
        // whole OwnChains is then discarded.
        m_state[i] = State::Built;
        return m_chains[i];
    }

private:
    enum class State : std::uint8_t { Open, Building, Built };

    Chains definer(const OwnUnit& unit)
    {
        // An empty definedBy would match nothing below, so it is refused here with its own
        // message.
        if (unit.definedBy.empty())
            throw EOwnUnitRefused("The unit " + quoted(unit.name) + " names no unit it is defined by.");
        // Built-in units are matched by enumerator only, own units by international name only; a
        // usName or a built-in display name never resolves here.
        for (const UnitRow& row : m_info.builtInUnits)
            if (SameIgnoringAsciiCase(row.enumerator, unit.definedBy))
                return {row.toBase, row.fromBase};
        for (std::size_t i = 0; i < m_own.size(); ++i)
            if (SameIgnoringAsciiCase(m_own[i]->name, unit.definedBy))
                return of(i);
        throw EOwnUnitRefused("The unit " + quoted(unit.name) + " is defined through " + quoted(unit.definedBy)
                              + ", which is no unit of " + categoryName(m_info.category) + ".");
    }

    const CategoryInfo& m_info;
    std::span<const OwnUnit* const> m_own;
    std::vector<Chains> m_chains;
    std::vector<State> m_state;
};

// Pointers into units in their stored order, which is code order within the category. They are
// valid only while units is not changed.
std::vector<const OwnUnit*> ofCategory(const std::vector<OwnUnit>& units, TQelUnitCategory category)
{
    std::vector<const OwnUnit*> found;
    for (const OwnUnit& unit : units)
        if (unit.category == category)
            found.push_back(&unit);
    return found;
}

// The rows of a category: its built-in rows, then those of its own units.
std::vector<UnitRow> rowsOf(const CategoryInfo& info, const std::vector<OwnUnit>& own)
{
    std::vector<const OwnUnit*> units;
    for (const OwnUnit& unit : own)
        units.push_back(&unit);
    OwnChains chains(info, units);
    // The built-in rows come first, so rows.size() at each append is the own unit's code: built-in
    // count + i.
    std::vector<UnitRow> rows(info.builtInUnits.begin(), info.builtInUnits.end());
    for (std::size_t i = 0; i < own.size(); ++i) {
        const OwnChains::Chains c = chains.of(i);
        // Both text arguments point at the unit's name in `own`. This is why InstallOwnUnits must
        // keep those strings in place.
        rows.emplace_back(static_cast<int>(rows.size()), own[i].name.c_str(), own[i].name.c_str(), c.toBase,
                          c.fromBase);
    }
    return rows;
}

// Codes are single bytes: settings, favourites and history keep them.
constexpr std::size_t kMaxUnits = std::numeric_limits<std::uint8_t>::max() + 1;

}  // namespace

// One span per category, viewing gInstalled[c].rows. It is refreshed after each install and is
// empty for categories without own units.
constinit std::array<std::span<const UnitRow>, kCategoryCount> gInstalledUnits{};

Extended OwnUnitAmount(std::string_view amount)
{
    if (amount.empty())
        throw EOwnUnitRefused("The amount is missing.");
    // Reads with ',' grouping and '.' decimals, the form amounts are stored in, whatever
    // separators are set elsewhere.
    const SeparatorScope fixedForm(',', '.');
    Extended value = 0;
    if (const FloatTextReading reading = ReadFloatText(amount, value); reading != FloatTextReading::Read)
        throw EOwnUnitRefused("The amount cannot be read: " + DescribeReading(reading, "'" + std::string(amount) + "'")
                              + ".");
    // Written as !(value > 0) so that a NaN, for which every comparison is false, is refused too.
    if (!(value > 0) || !std::isfinite(value))
        throw EOwnUnitRefused("The amount '" + std::string(amount) + "' must be above zero.");
    // The number literal ScanNumberLiteral finds at the start must span the whole text; anything
    // left after it is refused.
    if (ScanNumberLiteral(amount).length != amount.size())
        throw EOwnUnitRefused("The amount '" + std::string(amount) + "' must be written as digits alone.");
    return value;
}

std::vector<OwnUnit> OwnUnitSet::OfCategory(TQelUnitCategory category) const
{
    std::vector<OwnUnit> found;
    for (const OwnUnit* unit : ofCategory(m_units, category))
        found.push_back(*unit);
    return found;
}

const OwnUnit* OwnUnitSet::Find(TQelUnitCategory category, int code) const
{
    const std::vector<const OwnUnit*> own = ofCategory(m_units, category);
    // With 20 built-ins, code 21 gives index 1, the category's second own unit, and code 5 gives a
    // negative index and nullptr.
    const int index = code - BuiltInUnitCount(category);
    return index >= 0 && static_cast<std::size_t>(index) < own.size() ? own[static_cast<std::size_t>(index)] : nullptr;
}

std::size_t OwnUnitSet::indexOf(TQelUnitCategory category, int code) const
{
    const OwnUnit* unit = Find(category, code);
    if (!unit)
        throw std::out_of_range("no own unit of code " + std::to_string(code));
    // Find's pointer points into m_units itself, so the pointer difference is its index there.
    return static_cast<std::size_t>(unit - m_units.data());
}

void OwnUnitSet::check(const std::vector<OwnUnit>& units, std::size_t changed)
{
    const OwnUnit& unit = units[changed];
    const CategoryInfo& info = categoryOf(unit);
    // Only the changed unit's names are compared, against built-ins and against the other units of
    // its category. When usName is empty, the name is checked twice.
    for (const std::string& name : {unit.name, unit.USName()}) {
        const bool taken = builtInHasName(info, name) || std::any_of(units.begin(), units.end(), [&](const OwnUnit& o) {
                               return &o != &unit && o.category == unit.category && ownHasName(o, name);
                           });
        if (taken)
            throw EOwnUnitRefused(categoryName(unit.category) + " already has a unit named " + quoted(name) + ".");
    }
    const std::vector<const OwnUnit*> own = ofCategory(units, unit.category);
    // Codes run 0 to 255, so 250 built-ins leave room for 6 own units.
    if (info.builtInUnits.size() + own.size() > kMaxUnits)
        throw EOwnUnitRefused(categoryName(unit.category) + " cannot hold more than " + std::to_string(kMaxUnits)
                              + " units.");
    // Every chain of the category is rebuilt, not only the changed unit's. A change can break
    // units defined through it, and a rename in Replace can close a ring.
    OwnChains chains(info, own);
    for (std::size_t i = 0; i < own.size(); ++i)
        chains.of(i);
}

void OwnUnitSet::Add(OwnUnit unit)
{
    // All work is done on a copy, and m_units is assigned only after check passes, so a refusal
    // leaves the set as it was.
    std::vector<OwnUnit> units = m_units;
    unit = tidied(std::move(unit));
    unit.storedAs.clear();
    units.push_back(std::move(unit));
    check(units, units.size() - 1);
    m_units = std::move(units);
}

void OwnUnitSet::Replace(TQelUnitCategory category, int code, OwnUnit unit)
{
    const std::size_t at = indexOf(category, code);
    std::vector<OwnUnit> units = m_units;
    unit = tidied(std::move(unit));
    unit.category = category;
    unit.storedAs = units[at].storedAs;
    // The rename is applied to the working copy only, so a refused replacement also leaves
    // dependants' definedBy as it was. Matching ignores ASCII case, as definer does.
    for (OwnUnit& other : units)
        if (other.category == category && SameIgnoringAsciiCase(other.definedBy, units[at].name))
            other.definedBy = unit.name;
    units[at] = std::move(unit);
    check(units, at);
    m_units = std::move(units);
}

void OwnUnitSet::Remove(TQelUnitCategory category, int code)
{
    const std::size_t at = indexOf(category, code);
    std::string dependants;
    int count = 0;
    // Collects the dependants as a list of quoted names joined with ", ", e.g. two names end the
    // message with "are defined through it.".
    for (const OwnUnit& other : m_units)
        if (other.category == category && SameIgnoringAsciiCase(other.definedBy, m_units[at].name))
            dependants += (count++ == 0 ? "" : ", ") + quoted(other.name);
    if (count > 0)
        throw EOwnUnitRefused("The unit " + quoted(m_units[at].name) + " cannot be deleted: " + dependants
                              + (count == 1 ? " is" : " are") + " defined through it.");
    // Erasing shifts the later units down, which is what lowers the codes above it by one.
    m_units.erase(m_units.begin() + static_cast<std::ptrdiff_t>(at));
}

void OwnUnitSet::SetStoredAs(std::size_t index, std::string section)
{
    // at() raises std::out_of_range for a bad index. storedAs is not a name, so no check is
    // needed.
    m_units.at(index).storedAs = std::move(section);
}

int CodeAfterRemoval(int code, int removed)
{
    // With removed 22, code 21 stays 21, 22 becomes -1 and 25 becomes 24. A removed of -1 leaves
    // every code as it is.
    if (removed < 0)
        return code;
    if (code == removed)
        return -1;
    return code > removed ? code - 1 : code;
}

int BuiltInUnitCount(TQelUnitCategory category)
{
    const CategoryInfo* info = FindCategory(category);
    return info ? static_cast<int>(info->builtInUnits.size()) : 0;
}

void InstallOwnUnits(const OwnUnitSet& units)
{
    // Built aside, so an exception from rowsOf leaves the previous install in place.
    std::array<InstalledCategory, kCategoryCount> next;
    for (const OwnUnit& unit : units.Units())
        next[slot(unit.category)].own.push_back(unit);
    for (const CategoryInfo& info : ConvertibleCategories())
        if (InstalledCategory& category = next[slot(info.category)]; !category.own.empty())
            category.rows = rowsOf(info, category.own);
    // Moving the vectors keeps their elements where they are, so the rows' texts stay valid.
    gInstalled = std::move(next);
    // The spans are taken only after the move, so they view the rows now held in gInstalled.
    for (std::size_t category = 0; category < kCategoryCount; ++category)
        gInstalledUnits[category] = gInstalled[category].rows;
    // The name tables are resized to the new unit counts before LoadOwnUnitNames writes own names
    // past the built-in slots.
    for (const CategoryInfo& info : ConvertibleCategories())
        SetUnitNameCount(info.category, info.Units().size());
    LoadOwnUnitNames();
}

void LoadOwnUnitNames()
{
    const bool us = LoadedNameSet() == NameSet::US;
    for (const CategoryInfo& info : ConvertibleCategories()) {
        // Own units' names go at built-in count + i, their codes; this relies on the table being
        // sized by SetUnitNameCount.
        const std::span<std::string> names = UnitNameTable(info.category);
        const std::vector<OwnUnit>& own = gInstalled[slot(info.category)].own;
        for (std::size_t i = 0; i < own.size(); ++i)
            names[info.builtInUnits.size() + i] = us ? own[i].USName() : own[i].name;
    }
}

const OwnUnit* InstalledOwnUnit(TQelUnitCategory category, int code)
{
    // Reads the last install, not any OwnUnitSet being edited, with the same code arithmetic as
    // OwnUnitSet::Find.
    const std::vector<OwnUnit>& own = gInstalled[slot(category)].own;
    const int index = code - BuiltInUnitCount(category);
    return index >= 0 && static_cast<std::size_t>(index) < own.size() ? &own[static_cast<std::size_t>(index)] : nullptr;
}

}  // namespace pelbrook
