// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "conversion/QelkitConvertors.h"

#include "base/MathError.h"

#include <gtest/gtest.h>

#include <map>
#include <stdexcept>
#include <string>

namespace pelbrook {
namespace {

using enum TQelUnitCategory;

// Turns a unit enumerator into the int code the convertors take.
template <class Unit>
constexpr int Code(Unit unit)
{
    return static_cast<int>(unit);
}

// One call on a fresh convertor for the category, with none of the property path's state.
Extended Convert(TQelUnitCategory category, int from, int to, Extended value)
{
    return CreateConvertor(category)->Convert(from, to, value);
}

// The same conversion through the convertor's properties, as a window makes it: the chain and
// the tests it keeps for its two units. The value 1, which every pair of units takes, is
// written first so that choosing the units refuses nothing.
Extended ConvertThroughProperties(TQelUnitCategory category, int from, int to, Extended value)
{
    const auto convertor = CreateConvertor(category);
    convertor->SetValueIn(1);
    convertor->SetUnitInCode(from);
    convertor->SetUnitOutCode(to);
    // Only this write is checked against both chosen units, so a refusal surfaces here as
    // EMathError.
    convertor->SetValueIn(value);
    return convertor->ValueOut();
}

// The message of the EMathError a conversion raises.
template <class Conversion>
std::string RefusalOf(Conversion conversion)
{
    // Returns the EMathError message. Any other exception passes through, and no exception gives a
    // text that no expected message equals.
    try {
        conversion();
    } catch (const EMathError& e) {
        return e.what();
    }
    return "no error raised";
}

// One conversion whose result must equal expected bit for bit, through both Convert and the
// property path.
struct Exact {
    const char* name;
    TQelUnitCategory category;
    int from;
    int to;
    Extended value;
    Extended expected;
};

// Each expectation is the one extended value its 20-digit decimal names.
const Exact kExact[] = {
    {"3 feet through metres", eucDistance, Code(TQelDistType::edtFeet), Code(TQelDistType::edtMetres), 3,
     0.91439999999999999996L},
    {"1 mile", eucDistance, Code(TQelDistType::edtMiles), Code(TQelDistType::edtMetres), 1, 1609.344L},
    {"1 UK land league", eucDistance, Code(TQelDistType::edtLeaguesUKLand), Code(TQelDistType::edtMetres), 1,
     4828.032L},
    {"feet to feet is the value itself", eucDistance, Code(TQelDistType::edtFeet), Code(TQelDistType::edtFeet),
     123.456L, 123.456L},
    {"0.1 inch to inches", eucDistance, Code(TQelDistType::edtInches), Code(TQelDistType::edtInches), 0.1L, 0.1L},
    {"3 feet in inches: × 12 alone", eucDistance, Code(TQelDistType::edtFeet), Code(TQelDistType::edtInches), 3, 36},
    {"1 US gallon", eucVolume, Code(TQelVolType::evtGallonsUS), Code(TQelVolType::evtLitres), 1, 3.785411784L},
    {"1 UK gallon", eucVolume, Code(TQelVolType::evtGallonsUK), Code(TQelVolType::evtLitres), 1, 4.54609L},
    {"1 cubic foot", eucVolume, Code(TQelVolType::evtCubicFeet), Code(TQelVolType::evtLitres), 1, 28.316846592L},
    {"1 oil barrel", eucVolume, Code(TQelVolType::evtBarrelsOil), Code(TQelVolType::evtLitres), 1, 158.987294928L},
    {"1000 litres in cubic metres", eucVolume, Code(TQelVolType::evtLitres), Code(TQelVolType::evtCubicMetres), 1000,
     1},
    {"1 acre", eucArea, Code(TQelAreaType::eatAcres), Code(TQelAreaType::eatSqMetres), 1, 4046.8564224000000003L},
    {"1 hectare in acres", eucArea, Code(TQelAreaType::eatHectares), Code(TQelAreaType::eatAcres), 1,
     2.4710538146716534225L},
    {"square inch to itself, though its chains are not inverse", eucArea, Code(TQelAreaType::eatSqInches),
     Code(TQelAreaType::eatSqInches), 1, 1},
    {"1 kilogram in grains", eucMass, Code(TQelMassType::emtKilograms), Code(TQelMassType::emtGrains), 1,
     15432.3583529414306525L},
    {"1 dram to drams", eucMass, Code(TQelMassType::emtDrams), Code(TQelMassType::emtDrams), 1, 1},
    {"1 poundal", eucForce, Code(TQelForceType::eftPoundals), Code(TQelForceType::eftNewtons), 1,
     0.13825495437599999999L},
    {"1 inch of mercury", eucPressure, Code(TQelPressureType::eptInchesOfMercury0C), Code(TQelPressureType::eptPascals),
     1, 3386.388157894736842L},
    {"1 PSI", eucPressure, Code(TQelPressureType::eptPSI), Code(TQelPressureType::eptPascals), 1,
     6894.7572931683613358L},
    {"1 atmosphere in PSI", eucPressure, Code(TQelPressureType::eptAtmospheres), Code(TQelPressureType::eptPSI), 1,
     14.695948775513448726L},
    {"1 PSI to PSI", eucPressure, Code(TQelPressureType::eptPSI), Code(TQelPressureType::eptPSI), 1, 1},
    {"3600000 joules in kilowatt hours", eucEnergy, Code(TQelEnergyType::eetJoules),
     Code(TQelEnergyType::eetKilowattHours), 3600000, 0.99999999999999999995L},
    {"31556952 joules in watt years", eucEnergy, Code(TQelEnergyType::eetJoules), Code(TQelEnergyType::eetWattYears),
     31556952, 1},
    {"1 kilogram metre to kilogram metres", eucEnergy, Code(TQelEnergyType::eetKilogramMetres),
     Code(TQelEnergyType::eetKilogramMetres), 1, 1},
    {"1 refrigeration ton is 12000 BTU (IT) an hour", eucPower, Code(TQelPowerType::eptRefTons),
     Code(TQelPowerType::eptBTUsITPerHour), 1, 12000},
    {"10 MPG (US) in l/100km", eucFuelConsumption, Code(TQelFuelType::eftMPGUS),
     Code(TQelFuelType::eftLitresPer100Kilometres), 10, 23.521458333333333331L},
    {"1 metric horsepower", eucPower, Code(TQelPowerType::eptHorsepowerMetric), Code(TQelPowerType::eptWatts), 1,
     735.49874999999999997L},
    {"1 pound foot", eucTorque, Code(TQelTorqueType::ettPoundFeet), Code(TQelTorqueType::ettNewtonMetres), 1,
     1.3558179483314004L},
    {"1 newton metre in pound feet", eucTorque, Code(TQelTorqueType::ettNewtonMetres),
     Code(TQelTorqueType::ettPoundFeet), 1, 0.73756214927726536395L},
    {"180 degrees", eucAngles, Code(TQelAngleType::eatDegrees), Code(TQelAngleType::eatRadians), 180,
     3.1415926535897932385L},
    {"1 radian in degrees", eucAngles, Code(TQelAngleType::eatRadians), Code(TQelAngleType::eatDegrees), 1,
     57.29577951308232088L},
    {"90 degrees in grads", eucAngles, Code(TQelAngleType::eatDegrees), Code(TQelAngleType::eatGrads), 90,
     100.00000000000000001L},
    {"1 UK knot", eucVelocity, Code(TQelVelocityType::evtKnotsUK), Code(TQelVelocityType::evtMetresPerSec), 1,
     0.5147733333333333333L},
    {"1 point in carats", eucMass, Code(TQelMassType::emtPoints), Code(TQelMassType::emtCarats), 1, 0.01L},
    {"60 mph in km/h", eucVelocity, Code(TQelVelocityType::evtMilesPerHr), Code(TQelVelocityType::evtKilometresPerHr),
     60, 96.56063999999999999L},
    {"1 gravity in ft/s2", eucAcceleration, Code(TQelAccelerationType::eatGravity),
     Code(TQelAccelerationType::eatFeetPerSec2), 1, 32.174048556430446196L},
    {"1 UK megagallon per year", eucFlow, Code(TQelFlowType::eftMegaGallonsUKPerYear),
     Code(TQelFlowType::eftLitresPerSecond), 1, 0.14415556823947234906L},
    {"1 foot-candle", eucIllumination, Code(TQelIlluminationType::eitFootCandles), Code(TQelIlluminationType::eitLux),
     1, 10.763910416709722308L},
    {"1 curie", eucRadioactivity, Code(TQelRActiveType::ertCuries), Code(TQelRActiveType::ertBecquerels), 1,
     37000000000},
    {"5 l/100km in km/l", eucFuelConsumption, Code(TQelFuelType::eftLitresPer100Kilometres),
     Code(TQelFuelType::eftKilometresPerLitre), 5, 20},
    {"-5 l/100km in km/l", eucFuelConsumption, Code(TQelFuelType::eftLitresPer100Kilometres),
     Code(TQelFuelType::eftKilometresPerLitre), -5, -20},
    {"-0.01 K in Celsius", eucTemperature, Code(TQelTempType::ettKelvin), Code(TQelTempType::ettCelsius), -0.01L,
     -273.16L},
    {"0 K to Kelvin", eucTemperature, Code(TQelTempType::ettKelvin), Code(TQelTempType::ettKelvin), 0, 0},
    {"-400 F to Rankine, though the steps cancel to x + 459.67", eucTemperature, Code(TQelTempType::ettFahrenheit),
     Code(TQelTempType::ettRankine), -400, 59.670000000000000012L},
    {"-0.01 Rankine, the lowest it takes, in Fahrenheit", eucTemperature, Code(TQelTempType::ettRankine),
     Code(TQelTempType::ettFahrenheit), -0.01L, -459.68000000000000002L},
    {"-273.16 C to Celsius", eucTemperature, Code(TQelTempType::ettCelsius), Code(TQelTempType::ettCelsius), -273.16L,
     -273.16L},
};

TEST(Convertor, ExactResults)
{
    for (const Exact& e : kExact) {
        SCOPED_TRACE(e.name);
        // EXPECT_EQ compares Extended values exactly. For 3 ft, 3 × 12 × 0.0254 gives
        // 0.91439999999999999996 because 0.0254 has no exact binary form. Pairs of one unit with
        // itself must give back the value untouched, even where a round trip would round, as the
        // square inch and the -273.16 C cases show.
        EXPECT_EQ(Convert(e.category, e.from, e.to, e.value), e.expected);
        EXPECT_EQ(ConvertThroughProperties(e.category, e.from, e.to, e.value), e.expected);
    }
}

// A step takes its constant at full 80-bit precision, whether or not two doubles hold it too.
TEST(Step, ConstantsActAtFullPrecision)
{
    const struct {
        const char* name;
        Extended k;
    } cases[] = {
        {"a whole number", 1760},
        {"a binary fraction", 0.5L},
        {"a decimal fraction", 0.0254L},
        {"one more bit than a double has", 0x1.0000000000001p0L + 0x1p-53L},
        {"64 bits, all set", 0x1.fffffffffffffffep0L},
        {"beyond a double's range", 1E400L},
        {"below a double's smallest value", 1E-400L},
        {"bits below a double's smallest step", 0x1.0000000000000002p-1070L},
    };
    // Each step applied to 3.25 must equal the plain long double operation, so a constant keeps
    // all 64 mantissa bits and its full exponent range.
    const Extended v = 3.25L;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Mul(c.k).Apply(v), v * c.k);
        EXPECT_EQ(Div(c.k).Apply(v), v / c.k);
        EXPECT_EQ(Add(c.k).Apply(v), v + c.k);
        EXPECT_EQ(Sub(c.k).Apply(v), v - c.k);
        // SubtractFrom and DivideInto put the constant on the left: k − v and k / v.
        EXPECT_EQ(SubtractFrom(c.k).Apply(v), c.k - v);
        EXPECT_EQ(DivideInto(c.k).Apply(v), c.k / v);
    }
}

// A conversion that must raise EMathError with exactly this message.
struct Refusal {
    const char* name;
    TQelUnitCategory category;
    int from;
    int to;
    Extended value;
    const char* message;
};

// Temperature limits are tested on the input even where the steps cancel, as -500 F to Rankine
// shows. Reaumur and Newton below their limit report 0 Rankine.
const Refusal kRefusals[] = {
    {"below -0.01 K", eucTemperature, Code(TQelTempType::ettKelvin), Code(TQelTempType::ettCelsius), -0.0100001L,
     "Temperature cannot be below 0 Kelvin"},
    {"-273.17 C", eucTemperature, Code(TQelTempType::ettCelsius), Code(TQelTempType::ettFahrenheit), -273.17L,
     "Temperature cannot be below -273.15 C"},
    {"-300 C to Kelvin", eucTemperature, Code(TQelTempType::ettCelsius), Code(TQelTempType::ettKelvin), -300,
     "Temperature cannot be below -273.15 C"},
    {"-300 C to Celsius", eucTemperature, Code(TQelTempType::ettCelsius), Code(TQelTempType::ettCelsius), -300,
     "Temperature cannot be below -273.15 C"},
    {"-5 K to Kelvin", eucTemperature, Code(TQelTempType::ettKelvin), Code(TQelTempType::ettKelvin), -5,
     "Temperature cannot be below 0 Kelvin"},
    {"-500 F to Rankine, though the steps cancel to x + 459.67", eucTemperature, Code(TQelTempType::ettFahrenheit),
     Code(TQelTempType::ettRankine), -500, "Temperature cannot be below -459.67 F"},
    {"-500 F", eucTemperature, Code(TQelTempType::ettFahrenheit), Code(TQelTempType::ettCelsius), -500,
     "Temperature cannot be below -459.67 F"},
    {"-1 Rankine", eucTemperature, Code(TQelTempType::ettRankine), Code(TQelTempType::ettCelsius), -1,
     "Temperature cannot be below 0 Rankine"},
    {"-220 Reaumur", eucTemperature, Code(TQelTempType::ettReaumur), Code(TQelTempType::ettCelsius), -220,
     "Temperature cannot be below 0 Rankine"},
    {"Newton far below zero", eucTemperature, Code(TQelTempType::ettNewton), Code(TQelTempType::ettCelsius), -100,
     "Temperature cannot be below 0 Rankine"},
    {"0 l/100km to itself", eucFuelConsumption, Code(TQelFuelType::eftLitresPer100Kilometres),
     Code(TQelFuelType::eftLitresPer100Kilometres), 0, "Litres per 100 KM cannot be 0!"},
    {"0 MPG to l/100km", eucFuelConsumption, Code(TQelFuelType::eftMPGUK),
     Code(TQelFuelType::eftLitresPer100Kilometres), 0, "Kilometres per Litre cannot be 0!"},
    {"1E4930 parsecs overflow", eucDistance, Code(TQelDistType::edtParsecs), Code(TQelDistType::edtMetres), 1E4930L,
     "Floating point overflow"},
};

TEST(Convertor, RefusalsCarryTheirMessage)
{
    for (const Refusal& r : kRefusals) {
        SCOPED_TRACE(r.name);
        // Both the one-call path and the property path must raise the same message.
        EXPECT_EQ(RefusalOf([&] { Convert(r.category, r.from, r.to, r.value); }), r.message);
        EXPECT_EQ(RefusalOf([&] { ConvertThroughProperties(r.category, r.from, r.to, r.value); }), r.message);
    }
}

// A refused value is reported with the message Convert raises; only a step that overflows
// still raises.
TEST(Convertor, TryConvertReportsRefusalsWithoutRaising)
{
    for (const Refusal& r : kRefusals) {
        SCOPED_TRACE(r.name);
        const auto convertor = CreateConvertor(r.category);
        try {
            // On a refusal TryConvert returns the message in refusal instead of raising. The
            // parsec overflow still throws EOverflow, caught below and checked for the same text.
            EXPECT_STREQ(convertor->TryConvert(r.from, r.to, r.value).refusal, r.message);
        } catch (const EOverflow& e) {
            EXPECT_STREQ(e.what(), r.message);
        }
    }
    // A conversion that succeeds leaves refusal null.
    EXPECT_EQ(TQelDistConvertor().TryConvert(Code(TQelDistType::edtMiles), Code(TQelDistType::edtMetres), 1).refusal,
              nullptr);
}

TEST(Convertor, ConvertRefusesCodesOfNoUnit)
{
    // Codes run from 0 to NoUnits() − 1. So 68 is one past Distance's last unit, -1 is below the
    // first, and the base convertor has no unit at all.
    EXPECT_THROW(TQelDistConvertor().Convert(0, 68, 1), std::out_of_range);
    EXPECT_THROW(TQelDistConvertor().Convert(-1, 0, 1), std::out_of_range);
    EXPECT_THROW(TQelBaseConvertor().Convert(0, 0, 1), std::out_of_range);
}

TEST(Convertor, LimitValuesPass)
{
    // -273.16 C equals the limit and the test is strict; the next value below is refused.
    EXPECT_NO_THROW(
        Convert(eucTemperature, Code(TQelTempType::ettCelsius), Code(TQelTempType::ettFahrenheit), -273.16L));
    // The hex literal is the value just below the limit and must be refused.
    EXPECT_THROW(Convert(eucTemperature, Code(TQelTempType::ettCelsius), Code(TQelTempType::ettFahrenheit),
                         -0x8.8947ae147ae147cp+5L),
                 EMathError);
    // Zero MPG converts to other fuel units.
    EXPECT_EQ(Convert(eucFuelConsumption, Code(TQelFuelType::eftMPGUK), Code(TQelFuelType::eftKPL), 0), 0);
}

// The output unit stays at its default, code 0, Metres. So 2 miles reads 2 × 1609.344 = 3218.688,
// and writing 2 again gives the same output.
TEST(Convertor, NewConvertorReadsZeroAndEqualWritesDoNotRecompute)
{
    TQelDistConvertor c;
    c.SetDistUnitsIn(TQelDistType::edtMiles);
    // A unit change with input 0 gives 0.
    EXPECT_EQ(c.ValueOut(), 0);  // a unit change with input 0 gives 0
    c.SetValueIn(2);
    EXPECT_EQ(c.ValueOut(), 3218.688L);
    c.SetValueIn(2);
    EXPECT_EQ(c.ValueOut(), 3218.688L);
    EXPECT_EQ(c.DistUnitsIn(), TQelDistType::edtMiles);
}

// A refused write keeps the new input, -300, but leaves the output at its last good value. Writing
// -300 again is an equal write, so nothing is checked and nothing throws.
TEST(Convertor, AfterARefusalTheOutputKeepsItsLastGoodValue)
{
    TQelTempConvertor c;
    c.SetTempUnitsIn(TQelTempType::ettCelsius);
    c.SetTempUnitsOut(TQelTempType::ettKelvin);
    c.SetValueIn(10);
    const Extended good = c.ValueOut();
    EXPECT_THROW(c.SetValueIn(-300), EMathError);
    EXPECT_EQ(c.ValueIn(), -300);
    EXPECT_EQ(c.ValueOut(), good);
    EXPECT_NO_THROW(c.SetValueIn(-300));  // already stored: nothing recomputes
    EXPECT_EQ(c.ValueOut(), good);
}

TEST(Convertor, BaseUnitAndSynonymsPassValuesUntouched)
{
    const Extended v = 0.1L;
    // Code 0 is the base unit: to and from it, and between a unit and itself, v must come back
    // exactly. Synonyms such as Microns and Micrometres, or MilesPerGallonUS and MPGUS, must give
    // identical results, and a negated input gives the negated result.
    EXPECT_EQ(Convert(eucDistance, 0, 0, v), v);
    EXPECT_EQ(Convert(eucArea, Code(TQelAreaType::eatSqMetres), Code(TQelAreaType::eatSqMetres), v), v);
    EXPECT_EQ(Convert(eucVolume, Code(TQelVolType::evtLitres), Code(TQelVolType::evtLitres), v), v);
    EXPECT_EQ(Convert(eucDistance, Code(TQelDistType::edtMicrons), 0, 7.3L),
              Convert(eucDistance, Code(TQelDistType::edtMicrometres), 0, 7.3L));
    EXPECT_EQ(Convert(eucFuelConsumption, Code(TQelFuelType::eftMilesPerGallonUS), 0, 31),
              Convert(eucFuelConsumption, Code(TQelFuelType::eftMPGUS), 0, 31));
    EXPECT_EQ(Convert(eucDistance, 0, Code(TQelDistType::edtFeet), -5),
              -Convert(eucDistance, 0, Code(TQelDistType::edtFeet), 5));
}

TEST(Convertor, UnitCountsAndLists)
{
    int total = 0;
    for (const CategoryInfo& info : ConvertibleCategories())
        total += CreateConvertor(info.category)->NoUnits();
    // Units summed over every convertible category.
    EXPECT_EQ(total, 613);
    EXPECT_EQ(TQelDistConvertor().NoUnits(), 68);
    EXPECT_EQ(TQelBaseConvertor().NoUnits(), 0);
    EXPECT_EQ(TQelDistConvertor().Version(), "6.0.3");

    // Default names are loaded before the list is read. Temperature codes run 0 to 7, with Kelvin
    // first and Newton last.
    LoadLibraryDefaultNames();
    const auto list = TQelTempConvertor().GetUnitList(false);
    ASSERT_EQ(list.size(), 8u);
    EXPECT_EQ(list.front().name, "Kelvin");
    EXPECT_EQ(list.front().code, 0);
    EXPECT_EQ(list.back().name, "Newton");
    EXPECT_EQ(list.back().code, 7);
}

TEST(Convertor, LibraryDefaultNamesDifferWhereTheLibrarySaysSo)
{
    LoadLibraryDefaultNames();
    // Index 22 of Distance and index 27 of Velocity carry the library's own default names.
    EXPECT_EQ(UnitNameTable(eucDistance)[22], "Roman Miles");
    EXPECT_EQ(UnitNameTable(eucVelocity)[27], "Mach");
    EXPECT_EQ(UnitNameTable(eucDistance)[0], "Metres");
    EXPECT_EQ(CategoryNameTable()[1], "Distance");
}

// A store kept in memory, to see the hidden-unit keys.
class MemoryStore : public TQelStoreCtrl {
public:
    // Reported storage kind; eriNeither makes LoadHiddenUnits skip reading.
    TQelRegIniType type = TQelRegIniType::eriIniFile;
    std::map<std::string, bool> values;
    // Counts calls so tests can check that each Open is paired with a Close, even after a throw.
    int opened = 0;
    int closed = 0;
    bool failing = false;  // every read and write throws, as a broken file would

    TQelRegIniType StorageType() const override { return type; }
    void Open() override { ++opened; }
    void Close() override { ++closed; }
    bool ReadBool(const std::string& key, bool def) override
    {
        failIfAsked();
        auto it = values.find(key);
        // Returns def for keys never written.
        return it == values.end() ? def : it->second;
    }
    void WriteBool(const std::string& key, bool value) override
    {
        failIfAsked();
        values[key] = value;
    }

private:
    void failIfAsked() const
    {
        if (failing)
            throw std::runtime_error("store unreadable");
    }
};

TEST(Convertor, HiddenUnitsGoThroughTheLinkedStore)
{
    MemoryStore store;
    // Keys take the form "Hide Temp <code>", so this hides Temperature unit 3.
    store.values["Hide Temp 3"] = true;
    TQelTempConvertor c;
    c.LoadHiddenUnits();  // no store: nothing happens
    EXPECT_EQ(c.NoHiddenUnits(), 0);
    c.SetStoreCtrl(&store);
    c.LoadHiddenUnits();
    EXPECT_EQ(c.NoHiddenUnits(), 1);
    // One hidden unit drops the visible list from 8 to 7, while GetUnitList(true) still lists all
    // 8.
    EXPECT_EQ(c.GetUnitList(false).size(), 7u);
    EXPECT_EQ(c.GetUnitList(true).size(), 8u);
    // Loading opens and closes the store once.
    EXPECT_EQ(store.opened, 1);
    EXPECT_EQ(store.closed, 1);

    c.SetUnitHidden(7, true);
    c.SaveHiddenUnits();
    // Saving writes one key per unit, hidden or not, so all 8 Temperature codes appear, with codes
    // 3 and 7 true.
    EXPECT_EQ(store.values.size(), 8u);
    EXPECT_TRUE(store.values["Hide Temp 7"]);
    EXPECT_FALSE(store.values["Hide Temp 0"]);

    store.type = TQelRegIniType::eriNeither;
    c.SetUnitHidden(7, false);
    c.LoadHiddenUnits();
    // Unhiding 7 leaves only unit 3 hidden. Reading the store would hide 7 again and give 2, so a
    // count of 1 shows the load was skipped.
    EXPECT_EQ(c.NoHiddenUnits(), 1);  // a store of neither kind is not read
}

TEST(Convertor, AFailingStoreIsClosedAgain)
{
    MemoryStore store;
    store.failing = true;
    TQelMassConvertor c;
    c.SetStoreCtrl(&store);
    // The exception reaches the caller, yet Open and Close still pair up, for Load here and for
    // Save below.
    EXPECT_THROW(c.LoadHiddenUnits(), std::runtime_error);
    EXPECT_EQ(store.opened, 1);
    EXPECT_EQ(store.closed, 1);
    EXPECT_THROW(c.SaveHiddenUnits(), std::runtime_error);
    EXPECT_EQ(store.opened, 2);
    EXPECT_EQ(store.closed, 2);
}

TEST(Convertor, StoreDestructionUnlinksTheConvertor)
{
    TQelDistConvertor c;
    {
        MemoryStore store;
        c.SetStoreCtrl(&store);
        EXPECT_EQ(c.StoreCtrl(), &store);
    }
    // Destroying the store clears the convertor's link, so StoreCtrl() returns null afterwards.
    EXPECT_EQ(c.StoreCtrl(), nullptr);
}

}  // namespace
}  // namespace pelbrook
