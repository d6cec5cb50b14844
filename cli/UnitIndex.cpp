// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "cli/UnitIndex.h"

#include "base/AsciiCase.h"
#include "cli/CliErrors.h"
#include "cli/EchoedText.h"
#include "conversion/OwnUnits.h"
#include "conversion/Pelbrook_UK.h"
#include "conversion/Pelbrook_US.h"

#include <algorithm>
#include <array>

namespace pelbrook {

namespace {

using enum TQelUnitCategory;

constexpr std::array<TabCaption, 21> kTabCaptions{{
    {"Accel.", eucAcceleration},
    {"Angles", eucAngles},
    {"Area", eucArea},
    {"Distance", eucDistance},
    {"Energy", eucEnergy},
    {"Flow", eucFlow},
    {"Flow (Mass)", eucFlowMass},
    {"Force", eucForce},
    {"Fuel Cons.", eucFuelConsumption},
    {"Illumination", eucIllumination},
    {"Lum. Intensity", eucLuminousIntensity},
    {"Mass", eucMass},
    {"Power", eucPower},
    {"Pressure", eucPressure},
    {"Quantity", eucQuantity},
    {"Radioactivity", eucRadioactivity},
    {"Temperature", eucTemperature},
    {"Time", eucTime},
    {"Torque", eucTorque},
    {"Velocity", eucVelocity},
    {"Volume", eucVolume},
}};

void addOnce(std::vector<UnitRef>& units, const UnitRef& unit)
{
    if (std::find(units.begin(), units.end(), unit) == units.end())
        units.push_back(unit);
}

std::string listOf(const std::vector<UnitRef>& units)
{
    std::string list;
    for (const UnitRef& unit : units)
        list += (list.empty() ? "" : ", ") + UnitName(unit) + " [" + CategoryName(*unit.category) + "]";
    return list;
}

// The name equals the lower-case text without regard to ASCII case.
bool sameLowered(std::string_view name, std::string_view lowered)
{
    return name.size() == lowered.size()
        && std::equal(name.begin(), name.end(), lowered.begin(), [](char n, char l) { return LowerAscii(n) == l; });
}

// The same for a stored C string, read only as far as it agrees: most differ at once, and
// measuring each first would cost more than the comparison.
bool sameLowered(const char* name, std::string_view lowered)
{
    for (const char l : lowered)
        if (*name == '\0' || LowerAscii(*name++) != l)
            return false;
    return *name == '\0';
}

// One category's names in a stored name set.
std::span<const std::string_view> namesOf(std::span<const CategoryUnitNames> set, const CategoryInfo& info)
{
    const auto found = std::find_if(set.begin(), set.end(),
                                    [&](const CategoryUnitNames& names) { return names.category == info.category; });
    return found == set.end() ? std::span<const std::string_view>() : found->names;
}

enum class Enumerators : std::uint8_t { Compared, AlreadyCompared };

// Every unit whose name in the set, or whose enumerator unless already compared, is the
// lower-case text.
void addNamed(std::vector<UnitRef>& units, std::span<const CategoryUnitNames> set, std::string_view lowered,
              Enumerators enumerators)
{
    const bool byEnumerator = enumerators == Enumerators::Compared;
    for (const CategoryInfo& info : ConvertibleCategories()) {
        const auto names = namesOf(set, info);
        for (const UnitRow& row : info.Units()) {
            const auto code = static_cast<std::size_t>(row.code);
            if ((code < names.size() && sameLowered(names[code], lowered))
                || (byEnumerator && sameLowered(row.enumerator, lowered)))
                addOnce(units, {&info, row.code});
        }
    }
}

// Every own unit whose name in either set is the lower-case text, or whose symbol is the
// text with its case.
void addOwn(std::vector<UnitRef>& units, std::string_view text, std::string_view lowered)
{
    for (const CategoryInfo& info : ConvertibleCategories())
        for (int code = BuiltInUnitCount(info.category); const OwnUnit* own = InstalledOwnUnit(info.category, code);
             ++code)
            if ((!own->symbol.empty() && own->symbol == text) || sameLowered(own->name, lowered)
                || sameLowered(own->USName(), lowered))
                addOnce(units, {&info, code});
}

// The built-in unit of an enumerator of the symbol table.
UnitRef unitOfEnumerator(std::string_view enumerator)
{
    for (const CategoryInfo& info : ConvertibleCategories())
        for (const UnitRow& row : info.builtInUnits)
            if (enumerator == row.enumerator)
                return {&info, row.code};
    throw std::logic_error("symbol table names no unit " + std::string(enumerator));
}

// The category a lower-case text names: the first of the tab captions, then of each category's
// name (both English sets share them) and enumerator in code order, that it equals. A run names
// a category once at most, so the texts are read where they are stored, not gathered first.
std::optional<TQelUnitCategory> namedCategory(std::string_view lowered)
{
    for (const TabCaption& tab : kTabCaptions)
        if (sameLowered(tab.caption, lowered))
            return tab.category;
    const auto names = InternationalCategoryNames();
    for (std::size_t code = 0; code < names.size(); ++code) {
        const auto category = static_cast<TQelUnitCategory>(code);
        if (sameLowered(names[code], lowered) || sameLowered(CategoryEnumerator(category), lowered))
            return category;
    }
    return std::nullopt;
}

bool spansCategories(const std::vector<UnitRef>& units)
{
    return std::any_of(units.begin(), units.end(),
                       [&](const UnitRef& unit) { return unit.category != units.front().category; });
}

}  // namespace

std::span<const TabCaption> TabCaptions()
{
    return kTabCaptions;
}

std::string UnitName(const UnitRef& unit)
{
    return UnitNameTable(unit.category->category)[static_cast<std::size_t>(unit.code)];
}

std::string CategoryName(const CategoryInfo& category)
{
    return CategoryNameTable()[static_cast<std::size_t>(category.category)];
}

// Units are found by reading the stored name sets, not through an index built beforehand:
// a single conversion looks up two texts, and a batch remembers what it looked up.
UnitIndex::UnitIndex(bool usNames)
{
    LoadUKTexts();
    if (usNames)
        LoadUSTexts();
}

const CategoryInfo& UnitIndex::category(std::string_view text) const
{
    const auto found = namedCategory(LowerCaseAscii(text));
    if (!found)
        throw UsageError("unknown category " + quoted(text));
    const CategoryInfo* info = FindCategory(*found);
    if (!info)
        throw UsageError("category " + quoted(text) + " has no units");
    return *info;
}

std::vector<UnitRef> UnitIndex::candidates(std::string_view text) const
{
    std::vector<UnitRef> units;
    for (const UnitSymbol& symbol : UnitSymbols())
        if (text == symbol.symbol)
            addOnce(units, unitOfEnumerator(symbol.enumerator));
    const std::string lowered = LowerCaseAscii(text);
    addNamed(units, USUnitNames(), lowered, Enumerators::Compared);
    addNamed(units, InternationalUnitNames(), lowered, Enumerators::AlreadyCompared);
    addOwn(units, text, lowered);
    std::stable_sort(units.begin(), units.end(),
                     [](const UnitRef& a, const UnitRef& b) { return a.category->category < b.category->category; });
    return units;
}

UnitMatch UnitIndex::match(std::string_view text, const CategoryInfo* only) const
{
    std::vector<UnitRef> units = candidates(text);
    if (only)
        std::erase_if(units, [only](const UnitRef& unit) { return unit.category != only; });
    if (units.empty())
        return {std::nullopt,
                "unknown unit " + quoted(text) + (only ? " in category " + CategoryName(*only) : std::string())};
    if (units.size() > 1)
        return {std::nullopt,
                "ambiguous unit " + quoted(text) + ", it may mean: " + listOf(units)
                    + (spansCategories(units) ? "; name a category with --category" : "")};
    return {units.front(), {}};
}

}  // namespace pelbrook
