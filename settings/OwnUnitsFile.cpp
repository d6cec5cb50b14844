// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "settings/OwnUnitsFile.h"

#include "base/AsciiCase.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <list>
#include <optional>

namespace pelbrook {

namespace {

// Save names a new section with this prefix and one above the highest number found; sectionNumber
// compares the prefix without regard to case, so "unit 3" counts as number 3.
constexpr std::string_view kSectionPrefix = "Unit ";

// A unit's texts in the order of their keys.
struct Key {
    const char* name;
    std::string OwnUnit::*text;
};
// writeUnit sets the keys in this order after Category, and a missing key goes after its section's
// last line, so a new section lists them in this order.
constexpr std::array<Key, 5> kKeys{{
    {"Name", &OwnUnit::name},
    {"US Name", &OwnUnit::usName},
    {"Symbol", &OwnUnit::symbol},
    {"Amount", &OwnUnit::amount},
    {"Defined By", &OwnUnit::definedBy},
}};
constexpr const char* kCategoryKey = "Category";

// Each code from 0 to kCategoryCount - 1 is tried against its enumerator text, ignoring case; an
// empty or unknown name gives nothing.
std::optional<TQelUnitCategory> categoryNamed(std::string_view enumerator)
{
    for (int code = 0; code < kCategoryCount; ++code) {
        const auto category = static_cast<TQelUnitCategory>(code);
        if (SameIgnoringAsciiCase(CategoryEnumerator(category), enumerator))
            return category;
    }
    return std::nullopt;
}

// The unit a section describes; raises EOwnUnitRefused for an unknown category.
OwnUnit unitOf(const IniText& ini, const std::string& section)
{
    // A missing key gives an empty text. storedAs keeps the section, so Save writes the unit back
    // into it.
    OwnUnit unit;
    for (const Key& key : kKeys)
        unit.*key.text = ini.Value(section, key.name).value_or("");
    const std::string category = ini.Value(section, kCategoryKey).value_or("");
    const std::optional<TQelUnitCategory> found = categoryNamed(category);
    if (!found)
        throw EOwnUnitRefused("Its category \"" + category
                              + "\" is none of the program's (eucDistance, eucMass, ...).");
    unit.category = *found;
    unit.storedAs = section;
    return unit;
}

// The number N of a section "Unit N", or 0.
int sectionNumber(std::string_view section)
{
    // A section shorter than the prefix, such as "Unit", is compared whole and differs, so it
    // gives 0.
    if (!SameIgnoringAsciiCase(section.substr(0, kSectionPrefix.size()), kSectionPrefix))
        return 0;
    const std::string_view digits = section.substr(kSectionPrefix.size());
    int number = 0;
    // All the rest must be digits that fit an int: "Unit 12" gives 12, while "Unit 12a", "Unit  3"
    // or a number too large for int gives 0.
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return result.ec == std::errc() && result.ptr == digits.data() + digits.size() ? number : 0;
}

// Sets the key unless it already holds the value; an empty value adds no key.
void setValue(IniText& ini, const std::string& section, const char* key, const std::string& value)
{
    const std::optional<std::string> stored = ini.Value(section, key);
    // An equal stored value is left alone, so an unchanged unit leaves the text as read. An absent
    // key is added only for a non-empty value; a stored key is kept even when its new value is
    // empty.
    if (stored ? *stored != value : !value.empty())
        ini.SetValue(section, key, value);
}

// An entry of the file that is not (yet) a unit of the set, and why.
struct Entry {
    OwnUnit unit;
    std::string refusal;
};

// The unit is defined through an entry that is skipped too, so it cannot be added either;
// of a ring of units, each is.
bool throughSkipped(const OwnUnit& unit, const std::list<Entry>& skipped)
{
    // The address test skips the entry itself, so unit must be an element of skipped. A match is
    // an entry of the same category whose name equals definedBy, ignoring case.
    return std::any_of(skipped.begin(), skipped.end(), [&](const Entry& other) {
        return &other.unit != &unit && other.unit.category == unit.category
            && SameIgnoringAsciiCase(other.unit.name, unit.definedBy);
    });
}

std::string skippedTooRefusal(const OwnUnit& unit)
{
    std::string refusal = "The unit \"";
    return refusal.append(unit.name)
        .append("\" is defined through \"")
        .append(unit.definedBy)
        .append("\", which is skipped too.");
}

void writeUnit(IniText& ini, const OwnUnit& unit)
{
    setValue(ini, unit.storedAs, kCategoryKey, CategoryEnumerator(unit.category));
    for (const Key& key : kKeys)
        setValue(ini, unit.storedAs, key.name, unit.*key.text);
}

}  // namespace

// The folder is used as given, with no separator added: "/home/a/" and "pelbrook" give
// "/home/a/pelbrook-units.cfg".
std::string OwnUnitsPath(const std::string& folder, const std::string& name)
{
    return folder + name + "-units.cfg";
}

LoadedOwnUnits OwnUnitsFile::fromText(const IniText& ini)
{
    LoadedOwnUnits loaded;
    std::list<Entry> pending;
    for (const std::string& section : ini.Sections()) {
        try {
            // A section with an unknown category never reaches pending. It is never in m_sections,
            // so Save never removes it.
            pending.push_back({unitOf(ini, section), {}});
        } catch (const EOwnUnitRefused& refusal) {
            loaded.problems.push_back(Path() + ": [" + section + "] skipped: " + refusal.what());
        }
    }
    // A unit may be defined through one written after it: each round adds what it can.
    for (bool added = true; added;) {
        added = false;
        for (auto entry = pending.begin(); entry != pending.end();) {
            try {
                loaded.units.Add(entry->unit);
                loaded.units.SetStoredAs(loaded.units.Units().size() - 1, entry->unit.storedAs);
                entry = pending.erase(entry);
                added = true;
            } catch (const EOwnUnitRefused& refusal) {
                // Only the refusal from the last round is kept for the message.
                entry->refusal = refusal.what();
                ++entry;
            }
        }
    }
    for (const Entry& entry : pending)
        loaded.problems.push_back(
            Path() + ": [" + entry.unit.storedAs
            + "] skipped: " + (throughSkipped(entry.unit, pending) ? skippedTooRefusal(entry.unit) : entry.refusal));
    // Only the sections of units that were added are recorded, so Save can take out only those.
    m_sections.clear();
    for (const OwnUnit& unit : loaded.units.Units())
        m_sections.push_back(unit.storedAs);
    return loaded;
}

LoadedOwnUnits OwnUnitsFile::Load()
{
    LoadedFile file = m_file.Load();
    LoadedOwnUnits loaded = fromText(file.ini);
    // SettingsFile::Load may already have moved the file aside or rewritten it; its complaint
    // comes first.
    if (!file.complaint.empty())
        loaded.problems.insert(loaded.problems.begin(), file.complaint);
    return loaded;
}

LoadedOwnUnits OwnUnitsFile::Read()
{
    // There is no lock, no copy kept aside and no write here, so nothing changes on disk.
    const StoredText stored = ReadStoredText(Path());
    if (stored.state == StoredText::State::Unusable)
        return {{}, {Path() + " " + stored.why + "; no own units were read from it."}};
    const IniText ini(stored.text);
    LoadedOwnUnits loaded = fromText(ini);
    if (!ini.UnreadableLines().empty())
        loaded.problems.insert(loaded.problems.begin(),
                               Path() + ": " + std::to_string(ini.UnreadableLines().size())
                                   + " line(s) that are no text were passed over.");
    return loaded;
}

void OwnUnitsFile::Save(OwnUnitSet& units)
{
    // Save works on a copy, so each new section name is known inside the update before the set is
    // told.
    std::vector<OwnUnit> written = units.Units();
    m_file.Update([&](IniText& ini) {
        for (const std::string& section : m_sections)
            if (std::none_of(written.begin(), written.end(),
                             [&](const OwnUnit& unit) { return SameIgnoringAsciiCase(unit.storedAs, section); }))
                ini.RemoveSection(section);
        // Numbers are counted after the removals and over every section, skipped ones too. With
        // "Unit 1" and a skipped "Unit 4", the next new unit becomes "Unit 5".
        int last = 0;
        for (const std::string& section : ini.Sections())
            last = std::max(last, sectionNumber(section));
        for (OwnUnit& unit : written) {
            if (unit.storedAs.empty())
                unit.storedAs = std::string(kSectionPrefix) + std::to_string(++last);
            writeUnit(ini, unit);
        }
    });
    // This step is reached only when Update returns; if it raises, the set and m_sections stay as
    // they were.
    m_sections.clear();
    for (std::size_t i = 0; i < written.size(); ++i) {
        units.SetStoredAs(i, written[i].storedAs);
        m_sections.push_back(written[i].storedAs);
    }
}

}  // namespace pelbrook
