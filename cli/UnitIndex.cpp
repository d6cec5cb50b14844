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

// The usual symbols of common units. A symbol listed for several units is ambiguous on
// purpose: the user has to name the one meant.
struct Symbol {
    const char* symbol;
    const char* enumerator;
};
constexpr Symbol kSymbols[] = {
    // distance
    {"m", "edtMetres"}, {"km", "edtKilometres"}, {"dm", "edtDecimetres"},
    {"cm", "edtCentimetres"}, {"mm", "edtMillimetres"}, {"µm", "edtMicrometres"},
    {"um", "edtMicrometres"}, {"nm", "edtNanometres"}, {"Å", "edtAngstroms"},
    {"ft", "edtFeet"}, {"in", "edtInches"}, {"yd", "edtYards"}, {"mi", "edtMiles"},
    {"nmi", "edtNauticalMilesInt"}, {"au", "edtAstronomicalUnits"}, {"ly", "edtLightYears"},
    {"pc", "edtParsecs"}, {"mil", "edtMils"}, {"thou", "edtThous"},
    // mass
    {"kg", "emtKilograms"}, {"g", "emtGrams"}, {"mg", "emtMilligrams"},
    {"µg", "emtMicrograms"}, {"ug", "emtMicrograms"}, {"t", "emtTonnes"},
    {"lb", "emtPounds"}, {"lbs", "emtPounds"}, {"oz", "emtOunces"}, {"st", "emtStones"},
    {"gr", "emtGrains"}, {"ct", "emtCarats"}, {"ozt", "emtTroyOunces"},
    {"ton", "emtTons"}, {"ton", "emtShortTons"},
    // area
    {"m2", "eatSqMetres"}, {"m²", "eatSqMetres"}, {"cm2", "eatSqCentimetres"},
    {"cm²", "eatSqCentimetres"}, {"mm2", "eatSqMillimetres"}, {"mm²", "eatSqMillimetres"},
    {"km2", "eatSqKilometres"}, {"km²", "eatSqKilometres"}, {"in2", "eatSqInches"},
    {"in²", "eatSqInches"}, {"ft2", "eatSqFeet"}, {"ft²", "eatSqFeet"},
    {"yd2", "eatSqYards"}, {"yd²", "eatSqYards"}, {"mi2", "eatSqMiles"},
    {"mi²", "eatSqMiles"}, {"ha", "eatHectares"}, {"ac", "eatAcres"},
    // volume
    {"L", "evtLitres"}, {"l", "evtLitres"}, {"mL", "evtMillilitres"}, {"ml", "evtMillilitres"},
    {"cL", "evtCentilitres"}, {"cl", "evtCentilitres"}, {"dL", "evtDeciLitres"},
    {"dl", "evtDeciLitres"}, {"hL", "evtHectolitres"}, {"hl", "evtHectolitres"},
    {"kL", "evtKilolitres"}, {"µL", "evtMicrolitres"}, {"m3", "evtCubicMetres"},
    {"m³", "evtCubicMetres"}, {"cm3", "evtCubicCentimetres"}, {"cm³", "evtCubicCentimetres"},
    {"cc", "evtCubicCentimetres"}, {"mm3", "evtCubicMillimetres"}, {"dm3", "evtCubicDecimetres"},
    {"in3", "evtCubicInches"}, {"in³", "evtCubicInches"}, {"ft3", "evtCubicFeet"},
    {"ft³", "evtCubicFeet"}, {"yd3", "evtCubicYards"}, {"yd³", "evtCubicYards"},
    {"bbl", "evtBarrelsOil"},
    {"gal", "evtGallonsUK"}, {"gal", "evtGallonsUS"},
    {"qt", "evtQuartsUK"}, {"qt", "evtQuartsUS"},
    {"pt", "evtPintsUK"}, {"pt", "evtPintsUS"},
    {"fl oz", "evtFluidOuncesUK"}, {"fl oz", "evtFluidOuncesUS"},
    // temperature
    {"K", "ettKelvin"}, {"°C", "ettCelsius"}, {"degC", "ettCelsius"}, {"C", "ettCelsius"},
    {"°F", "ettFahrenheit"}, {"degF", "ettFahrenheit"}, {"F", "ettFahrenheit"},
    {"°R", "ettRankine"},
    // pressure
    {"Pa", "eptPascals"}, {"hPa", "eptHectopascals"}, {"kPa", "eptKilopascals"},
    {"MPa", "eptMegapascals"}, {"GPa", "eptGigapascals"}, {"bar", "eptBars"},
    {"mbar", "eptMillibars"}, {"atm", "eptAtmospheres"}, {"mmHg", "eptMillimetresOfMercury0C"},
    {"inHg", "eptInchesOfMercury0C"}, {"Torr", "eptTorrs"}, {"psi", "eptPSI"},
    // velocity and acceleration
    {"m/s", "evtMetresPerSec"}, {"km/h", "evtKilometresPerHr"}, {"km/s", "evtKilometresPerSec"},
    {"cm/s", "evtCentimetresPerSec"}, {"mm/s", "evtMillimetresPerSec"}, {"ft/s", "evtFeetPerSec"},
    {"kn", "evtKnotsUK"}, {"kn", "evtKnotsUS"},
    {"m/s2", "eatMetresPerSec2"}, {"m/s²", "eatMetresPerSec2"}, {"ft/s2", "eatFeetPerSec2"},
    {"ft/s²", "eatFeetPerSec2"}, {"gn", "eatGravity"},
    // force
    {"N", "eftNewtons"}, {"mN", "eftMillinewtons"}, {"kN", "eftKilonewtons"},
    {"MN", "eftMeganewtons"}, {"dyn", "eftDynes"}, {"kgf", "eftKilogramsForce"},
    {"lbf", "eftPoundsForce"}, {"pdl", "eftPoundals"},
    // energy
    {"J", "eetJoules"}, {"mJ", "eetMillijoules"}, {"kJ", "eetKilojoules"},
    {"MJ", "eetMegajoules"}, {"GJ", "eetGigajoules"}, {"erg", "eetErgs"},
    {"Wh", "eetWattHours"}, {"kWh", "eetKilowattHours"}, {"eV", "eetElectronVolts"},
    {"keV", "eetKiloElectronVolts"}, {"MeV", "eetMegaElectronVolts"},
    {"GeV", "eetGigaElectronVolts"}, {"cal", "eetCaloriesIT"}, {"cal", "eetCaloriesTh"},
    {"kcal", "eetKilocaloriesIT"}, {"kcal", "eetKilocaloriesTh"},
    // power
    {"W", "eptWatts"}, {"kW", "eptKilowatts"}, {"MW", "eptMegawatts"}, {"GW", "eptGigawatts"},
    {"mW", "eptMilliwatts"}, {"µW", "eptMicrowatts"}, {"hp", "eptHorsepower"},
    {"PS", "eptPferdestarke"},
    // torque
    {"Nm", "ettNewtonMetres"}, {"N·m", "ettNewtonMetres"}, {"N m", "ettNewtonMetres"},
    {"lbf·ft", "ettPoundFeet"}, {"lbf ft", "ettPoundFeet"}, {"lbf·in", "ettPoundInches"},
    // time
    {"s", "ettSeconds"}, {"ms", "ettMilliseconds"}, {"µs", "ettMicroseconds"},
    {"us", "ettMicroseconds"}, {"min", "ettMinutes"}, {"h", "ettHours"}, {"d", "ettDays"},
    {"wk", "ettWeeks"},
    // angles
    {"rad", "eatRadians"}, {"mrad", "eatMilliradians"}, {"deg", "eatDegrees"},
    {"°", "eatDegrees"}, {"grad", "eatGrads"}, {"gon", "eatGrads"},
    {"arcmin", "eatMinutes"}, {"arcsec", "eatSeconds"},
    // flow and mass flow
    {"m3/s", "eftCubicMetresPerSecond"}, {"L/s", "eftLitresPerSecond"},
    {"L/min", "eftLitresPerMinute"}, {"L/h", "eftLitresPerHour"}, {"cfs", "eftCubicFeetPerSecond"},
    {"cfm", "eftCubicFeetPerMinute"}, {"kg/s", "eftKilogramsPerSecond"},
    {"kg/h", "eftKilogramsPerHour"}, {"g/s", "eftGramsPerSecond"}, {"lb/s", "eftPoundsPerSecond"},
    {"lb/h", "eftPoundsPerHour"},
    // fuel consumption
    {"km/L", "eftKilometresPerLitre"}, {"L/100km", "eftLitresPer100Kilometres"},
    {"mi/L", "eftMilesPerLitre"}, {"mpg", "eftMilesPerGallonUK"}, {"mpg", "eftMilesPerGallonUS"},
    // radioactivity, light, quantity
    {"Bq", "ertBecquerels"}, {"kBq", "ertKilobecquerels"}, {"MBq", "ertMegabecquerels"},
    {"GBq", "ertGigabecquerels"}, {"Ci", "ertCuries"}, {"mCi", "ertMillicuries"},
    {"µCi", "ertMicrocuries"}, {"Rd", "ertRutherfords"},
    {"lx", "eitLux"}, {"ph", "eitPhots"}, {"fc", "eitFootCandles"}, {"nx", "eitNox"},
    {"cd", "eltCandela"}, {"doz", "eqtDozens"},
};

std::string lowerCase(std::string_view text)
{
    std::string lower(text);
    for (char& c : lower)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return lower;
}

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
    addOnce(m_names[lowerCase(name)], unit);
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
        m_categories.emplace(lowerCase(tab.caption), tab.category);
    for (int code = 0; code < kCategoryCount; ++code) {
        const auto category = static_cast<TQelUnitCategory>(code);
        m_categories.emplace(lowerCase(CategoryNameTable()[static_cast<std::size_t>(code)]), category);
        m_categories.emplace(lowerCase(CategoryEnumerator(category)), category);
    }
}

// A symbol's enumerator is looked up among the enumerators already indexed.
void UnitIndex::addSymbols()
{
    for (const Symbol& symbol : kSymbols) {
        const auto found = m_names.find(lowerCase(symbol.enumerator));
        if (found == m_names.end() || found->second.size() != 1)
            throw std::logic_error(std::string("symbol table names no unit ") + symbol.enumerator);
        addOnce(m_symbols[symbol.symbol], found->second.front());
    }
}

const CategoryInfo& UnitIndex::category(std::string_view text) const
{
    const auto found = m_categories.find(lowerCase(text));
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
    if (const auto name = m_names.find(lowerCase(text)); name != m_names.end())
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
