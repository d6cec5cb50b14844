// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "conversion/QelkitConversion.h"

#include "conversion/OwnUnits.h"
#include "conversion/UnitTables.h"

#include <vector>

namespace pelbrook {

namespace {

using enum TQelUnitCategory;

// Indexed by category code, so the entries must stay in the enumeration's order;
// CategoryEnumerator reads them with at(), which raises std::out_of_range for a code past the last
// one.
constexpr std::array<const char*, kCategoryCount> kCategoryEnumerators{
    "eucTemperature",
    "eucDistance",
    "eucMass",
    "eucArea",
    "eucVolume",
    "eucPressure",
    "eucVelocity",
    "eucAcceleration",
    "eucForce",
    "eucEnergy",
    "eucPower",
    "eucFuelConsumption",
    "eucFlow",
    "eucFlowMass",
    "eucTorque",
    "eucRadioactivity",
    "eucAngles",
    "eucIllumination",
    "eucLuminousIntensity",
    "eucLuminance",
    "eucLuminousFlux",
    "eucAngularVelocity",
    "eucDensity",
    "eucTime",
    "eucComputerStorage",
    "eucDataRate",
    "eucAngularAcceleration",
    "eucViscosityDynamic",
    "eucViscosityKinetic",
    "eucElectricCharge",
    "eucElectricCurrent",
    "eucQuantity",
    "eucMagneticFlux",
    "eucMagneticFluxDensity",
    "eucRadiationAbsorption",
    "eucRadiationDose",
};

// The library's own category names; the loaders replace them.
constexpr std::array<const char*, kCategoryCount> kDefaultCategoryNames{
    "Temperature",
    "Distance",
    "Mass",
    "Area",
    "Volume",
    "Pressure",
    "Velocity",
    "Acceleration",
    "Force",
    "Energy",
    "Power",
    "Fuel Consumption",
    "Flow",
    "Flow (Mass)",
    "Torque",
    "Radioactivity",
    "Angles",
    "Illumination",
    "Luminous Intensity",
    "Luminance",
    "Luminous Flux",
    "Angular Velocity",
    "Density",
    "Time",
    "Computer Storage",
    "Data Rate",
    "Angular Acceleration",
    "Viscosity (Dynamic)",
    "Viscosity (Kinetic)",
    "Electric Charge",
    "Electric Current",
    "Quantity",
    "Magnetic Flux",
    "Magnetic Flux Density",
    "Radiation Absorption",
    "Radiation Dose",
};

// Where the library's default unit names differ from the international ones.
struct DefaultName {
    // The unit's code within its category, used directly as the index of its row in that
    // category's name table.
    TQelUnitCategory category;
    std::uint8_t code;
    const char* name;
};
// Applied after the built-in rows' own names, so for these codes this text replaces the row's
// name.
constexpr std::array<DefaultName, 9> kDefaultUnitNames{{
    {eucDistance, 22, "Roman Miles"},
    {eucDistance, 23, "Roman Feet"},
    {eucMass, 21, "Roman Ounces"},
    {eucMass, 22, "Roman Pounds"},
    {eucArea, 14, "Tatami"},
    {eucPressure, 32, "Feet of Water at 4 C"},
    {eucPressure, 35, "Inches of Water at 4 C"},
    {eucVelocity, 26, "Speed of Sound (Dry Air at Sea Level)"},
    {eucVelocity, 27, "Mach"},
}};

// Both arrays are indexed by category code. `categories` has a name for all 36 categories, and
// `units` fills only the vectors of categories that have a convertor.
struct NameTables {
    std::array<std::vector<std::string>, kCategoryCount> units;
    std::array<std::string, kCategoryCount> categories;
};

// Never destroyed: freeing every name at exit would only slow the end of a short run.
NameTables& SizedNames()
{
    // Each convertible category's vector gets one empty string per built-in unit, so the loaders
    // can write by code. Categories without a convertor keep an empty vector.
    static NameTables& tables = *[] {
        auto* t = new NameTables;
        for (const CategoryInfo& info : ConvertibleCategories())
            t->units[static_cast<std::size_t>(info.category)].resize(info.builtInUnits.size());
        return t;
    }();
    return tables;
}

// Whether the tables were filled: they take the defaults at first use, unless a whole name
// set is loaded first, which would overwrite every one of them.
bool gNamesFilled = false;

NameTables& Names()
{
    // The first reader fills the tables with the defaults, unless a loader or SkipDefaultNames has
    // already set the flag.
    if (!gNamesFilled)
        LoadLibraryDefaultNames();
    return SizedNames();
}

}  // namespace

std::span<const CategoryInfo> ConvertibleCategories()
{
    // The entries are copies of the category objects, so FindCategory returns a pointer into this
    // array, not the address of kDistanceCategory and the others.
    static const std::array<CategoryInfo, 21> categories{
        kTemperatureCategory,
        kDistanceCategory,
        kMassCategory,
        kAreaCategory,
        kVolumeCategory,
        kPressureCategory,
        kVelocityCategory,
        kAccelerationCategory,
        kForceCategory,
        kEnergyCategory,
        kPowerCategory,
        kFuelConsumptionCategory,
        kFlowCategory,
        kFlowMassCategory,
        kTorqueCategory,
        kRadioactivityCategory,
        kAnglesCategory,
        kIlluminationCategory,
        kLuminousIntensityCategory,
        kTimeCategory,
        kQuantityCategory,
    };
    return categories;
}

// A linear search over the 21 entries. The 15 categories without a convertor fall through to
// nullptr.
const CategoryInfo* FindCategory(TQelUnitCategory category)
{
    for (const CategoryInfo& info : ConvertibleCategories())
        if (info.category == category)
            return &info;
    return nullptr;
}

// Copies both runs into one vector that owns its steps, `in` first and then `out`.
std::vector<Step> ConversionChain::steps() const
{
    std::vector<Step> steps(in.begin(), in.end());
    steps.insert(steps.end(), out.begin(), out.end());
    return steps;
}

// `from` and `to` must be valid indexes into category.Units(); nothing here checks them. For
// example, if `in` ends ×b and `out` starts ÷b with the identical constant, both steps are
// dropped, and the loop then compares the new last and first steps.
ConversionChain ConversionSteps(const CategoryInfo& category, int from, int to)
{
    const std::span<const Step> toBase = category.Units()[static_cast<std::size_t>(from)].toBase.steps();
    // A unit converted to itself gets empty runs but keeps `toBase`, so the test in the base unit
    // can still run the whole chain.
    if (from == to)
        return {{}, {}, toBase};
    std::span<const Step> in = toBase;
    std::span<const Step> out = category.Units()[static_cast<std::size_t>(to)].fromBase.steps();
    while (!in.empty() && !out.empty() && in.back().UndoneBy(out.front())) {
        in = in.first(in.size() - 1);
        out = out.subspan(1);
    }
    return {in, out, toBase};
}

const char* CategoryEnumerator(TQelUnitCategory category)
{
    return kCategoryEnumerators.at(static_cast<std::size_t>(category));
}

// The span views the vector directly, so a later SetUnitNameCount for the same category can
// invalidate it.
std::span<std::string> UnitNameTable(TQelUnitCategory category)
{
    return Names().units.at(static_cast<std::size_t>(category));
}

// Goes through SizedNames rather than Names, so sizing a table does not count as first use and
// does not load the defaults.
void SetUnitNameCount(TQelUnitCategory category, std::size_t count)
{
    // Room needs no names: the defaults, when they go in, fill only the built-in units' rows.
    SizedNames().units.at(static_cast<std::size_t>(category)).resize(count);
}

std::span<std::string> CategoryNameTable()
{
    return Names().categories;
}

// Only the flag is set. Any row that the loader then leaves unwritten keeps an empty string.
void SkipDefaultNames()
{
    gNamesFilled = true;
}

void LoadLibraryDefaultNames()
{
    // The flag is set before filling, so any call of Names made during the fill finds it set and
    // does not start the load again.
    gNamesFilled = true;
    NameTables& names = SizedNames();
    for (const CategoryInfo& info : ConvertibleCategories()) {
        auto& table = names.units[static_cast<std::size_t>(info.category)];
        for (const UnitRow& row : info.builtInUnits)
            table[row.code] = row.name;
    }
    // Must come after the loop above, or the built-in names would overwrite these.
    for (const DefaultName& d : kDefaultUnitNames)
        names.units[static_cast<std::size_t>(d.category)][d.code] = d.name;
    for (std::size_t i = 0; i < kCategoryCount; ++i)
        names.categories[i] = kDefaultCategoryNames[i];
    // Runs last, after every default is in place.
    LoadOwnUnitNames();
}

}  // namespace pelbrook
