// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "conversion/UnitSearch.h"

#include "base/AsciiCase.h"
#include "conversion/OwnUnits.h"
#include "conversion/PelbrookTexts.h"
#include "conversion/Pelbrook_US.h"

#include <algorithm>
#include <array>
#include <cstring>

namespace pelbrook {

namespace {

// The usual symbols of common units. A symbol listed for several units is ambiguous on
// purpose: the user has to name the one meant.
// clang-format off
constexpr UnitSymbol kSymbols[] = {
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
// clang-format on

// How well a unit's keys hold the text: lower is better.
enum class Fit : std::uint8_t { Whole, Start, Inside, None };

// Rates the best occurrence of text among a unit's keys, each key stored after a '\n'. For keys
// "\nfeet\nedtfeet\nft", "ft" is found only after the last '\n' and runs to the end, giving Whole.
// "fe" is found at a key start (Start) and inside "edtfeet" (Inside), giving Start. "ee" occurs
// only mid-key, giving Inside.
Fit fitOf(const std::string& keys, const std::string& text)
{
    // Begins at None, the worst, so that no occurrence at all returns None.
    Fit best = Fit::None;
    // Each new search begins one past the last hit, so overlapping occurrences are all examined.
    for (std::size_t at = keys.find(text); at != std::string::npos; at = keys.find(text, at + 1)) {
        // The constructor puts '\n' before every key, so an occurrence that starts a key always
        // follows a '\n'. Any other occurrence is mid-key and counts at most as Inside.
        if (keys[at - 1] != '\n') {
            best = std::min(best, Fit::Inside);
            continue;
        }
        const std::size_t end = at + text.size();
        // The match reaches the end of the string or the next '\n', so text equals a whole key.
        // Nothing beats that, so the scan stops here.
        if (end == keys.size() || keys[end] == '\n')
            return Fit::Whole;
        // best can only be None, Inside or Start at this point, so assigning Start never lowers
        // the rating.
        best = Fit::Start;
    }
    return best;
}

}  // namespace

// Returns the whole symbol table, ambiguous duplicates included.
std::span<const UnitSymbol> UnitSymbols()
{
    return kSymbols;
}

// Copies the text and passes each byte through LowerAscii. Multi-byte characters such as "µ" are
// treated byte by byte.
std::string LowerCaseAscii(std::string_view text)
{
    std::string lower(text);
    std::transform(lower.begin(), lower.end(), lower.begin(), LowerAscii);
    return lower;
}

// Builds one entry per unit row of every convertible category, in category order and then row
// order, which fixes the order of results in Find. The symbol table is then matched against each
// entry's built-in enumerator by strcmp. That is a full symbols-by-entries scan, and a code beyond
// the built-in list gets no symbols.
UnitSearch::UnitSearch()
{
    // The name tables are indexed with the same c as the categories, so they must list categories
    // in ConvertibleCategories order. Their names are indexed by the unit's code.
    const auto international = InternationalUnitNames();
    const auto us = USUnitNames();
    const auto categories = ConvertibleCategories();
    for (std::size_t c = 0; c < categories.size(); ++c)
        for (const UnitRow& row : categories[c].Units()) {
            const auto code = static_cast<std::size_t>(row.code);
            // An installed own unit for this code supplies its own name, US name and symbol in
            // place of the table names and the enumerator.
            const OwnUnit* own = InstalledOwnUnit(categories[c].category, row.code);
            const std::array<std::string_view, 3> names = own
                ? std::array<std::string_view, 3>{own->name, own->USName(), own->symbol}
                : std::array<std::string_view, 3>{international[c].names[code], us[c].names[code], row.enumerator};
            // Each key is lower-cased and stored after a '\n', giving for example
            // "\nname\nusname\nenumerator". fitOf relies on this layout.
            std::string keys;
            for (std::string_view key : names)
                keys.append("\n").append(LowerCaseAscii(key));
            // Stores the category's address and code as the result reference, with the key string
            // moved in.
            m_entries.push_back({{&categories[c], row.code}, std::move(keys)});
        }
    // The symbols stand for built-in units; an own unit has its own symbol above.
    for (const UnitSymbol& symbol : kSymbols)
        for (Entry& entry : m_entries)
            if (const auto builtIn = entry.unit.category->builtInUnits;
                static_cast<std::size_t>(entry.unit.code) < builtIn.size()
                && std::strcmp(builtIn[static_cast<std::size_t>(entry.unit.code)].enumerator, symbol.enumerator) == 0)
                entry.keys.append("\n").append(LowerCaseAscii(symbol.symbol));
}

// Returns each matching unit once, best fits first: all whole-key matches, then key starts, then
// matches inside a key. Within each group, units keep the constructor's order.
std::vector<UnitRef> UnitSearch::Find(std::string_view text) const
{
    std::vector<UnitRef> found;
    // Empty text matches nothing, rather than every unit.
    if (text.empty())
        return found;
    // The keys were lower-cased when built, so lower-casing the query makes "Km" and "km" match
    // alike.
    const std::string lower = LowerCaseAscii(text);
    // Indexed by Fit, so Whole is 0, Start is 1 and Inside is 2. None is never stored.
    std::array<std::vector<UnitRef>, 3> groups;
    for (const Entry& entry : m_entries)
        if (const Fit fit = fitOf(entry.keys, lower); fit != Fit::None)
            groups[static_cast<std::size_t>(fit)].push_back(entry.unit);
    // Concatenates in index order, which puts the best fits first.
    for (const auto& group : groups)
        found.insert(found.end(), group.begin(), group.end());
    return found;
}

}  // namespace pelbrook
