// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "cli/UnitIndex.h"

#include "cli/CliErrors.h"
#include "cli/EchoedText.h"
#include "conversion/Pelbrook_UK.h"
#include "conversion/Pelbrook_US.h"

#include <algorithm>
#include <array>

namespace pelbrook {

namespace {

using enum TQelUnitCategory;

constexpr std::array<TabCaption, 21> kTabCaptions{{
    {"Accel.", eucAcceleration}, {"Angles", eucAngles}, {"Area", eucArea},
    {"Distance", eucDistance}, {"Energy", eucEnergy}, {"Flow", eucFlow},
    {"Flow (Mass)", eucFlowMass}, {"Force", eucForce}, {"Fuel Cons.", eucFuelConsumption},
    {"Illumination", eucIllumination}, {"Lum. Intensity", eucLuminousIntensity},
    {"Mass", eucMass}, {"Power", eucPower}, {"Pressure", eucPressure},
    {"Quantity", eucQuantity}, {"Radioactivity", eucRadioactivity},
    {"Temperature", eucTemperature}, {"Time", eucTime}, {"Torque", eucTorque},
    {"Velocity", eucVelocity}, {"Volume", eucVolume},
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

UnitIndex::UnitIndex(bool usNames)
{
    LoadUSTexts();
    addNamesOfLoadedSet();
    LoadUKTexts();
    addNamesOfLoadedSet();
    addCategories();
    addSymbols();
    if (usNames)
        LoadUSTexts();
}

void UnitIndex::addName(const std::string& name, const UnitRef& unit)
{
    addOnce(m_names[LowerCaseAscii(name)], unit);
}

void UnitIndex::addNamesOfLoadedSet()
{
    for (const CategoryInfo& info : ConvertibleCategories())
        for (const UnitRow& row : info.units) {
            const UnitRef unit{&info, row.code};
            addName(UnitName(unit), unit);
            addName(row.enumerator, unit);
        }
}

void UnitIndex::addCategories()
{
    for (const TabCaption& tab : kTabCaptions)
        m_categories.emplace(LowerCaseAscii(tab.caption), tab.category);
    for (int code = 0; code < kCategoryCount; ++code) {
        const auto category = static_cast<TQelUnitCategory>(code);
        m_categories.emplace(LowerCaseAscii(CategoryNameTable()[static_cast<std::size_t>(code)]), category);
        m_categories.emplace(LowerCaseAscii(CategoryEnumerator(category)), category);
    }
}

// A symbol's enumerator is looked up among the enumerators already indexed.
void UnitIndex::addSymbols()
{
    for (const UnitSymbol& symbol : UnitSymbols()) {
        const auto found = m_names.find(LowerCaseAscii(symbol.enumerator));
        if (found == m_names.end() || found->second.size() != 1)
            throw std::logic_error(std::string("symbol table names no unit ") + symbol.enumerator);
        addOnce(m_symbols[symbol.symbol], found->second.front());
    }
}

const CategoryInfo& UnitIndex::category(std::string_view text) const
{
    const auto found = m_categories.find(LowerCaseAscii(text));
    if (found == m_categories.end())
        throw UsageError("unknown category " + quoted(text));
    const CategoryInfo* info = FindCategory(found->second);
    if (!info)
        throw UsageError("category " + quoted(text) + " has no units");
    return *info;
}

std::vector<UnitRef> UnitIndex::candidates(std::string_view text) const
{
    std::vector<UnitRef> units;
    if (const auto symbol = m_symbols.find(std::string(text)); symbol != m_symbols.end())
        units = symbol->second;
    if (const auto name = m_names.find(LowerCaseAscii(text)); name != m_names.end())
        for (const UnitRef& unit : name->second)
            addOnce(units, unit);
    std::stable_sort(units.begin(), units.end(), [](const UnitRef& a, const UnitRef& b) {
        return a.category->category < b.category->category;
    });
    return units;
}

UnitMatch UnitIndex::match(std::string_view text, const CategoryInfo* only) const
{
    std::vector<UnitRef> units = candidates(text);
    if (only)
        std::erase_if(units, [only](const UnitRef& unit) { return unit.category != only; });
    if (units.empty())
        return {std::nullopt, "unknown unit " + quoted(text)
                                  + (only ? " in category " + CategoryName(*only) : std::string())};
    if (units.size() > 1)
        return {std::nullopt, "ambiguous unit " + quoted(text) + ", it may mean: " + listOf(units)
                                  + (spansCategories(units) ? "; name a category with --category" : "")};
    return {units.front(), {}};
}

}  // namespace pelbrook
