// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "conversion/OwnUnits.h"

#include "base/MathError.h"
#include "conversion/EveryUnit.h"
#include "conversion/Pelbrook_UK.h"
#include "conversion/Pelbrook_US.h"
#include "conversion/QelkitConvertors.h"
#include "conversion/UnitChain.h"
#include "conversion/UnitSearch.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

namespace pelbrook {
namespace {

using enum TQelUnitCategory;

// Builds an own unit equal to amount of the unit named by by, which is either a built-in
// enumerator or another own unit's name. The amount stays as text, so refusal messages and chain
// lines can quote it as written.
OwnUnit Unit(std::string name, std::string amount, std::string by, TQelUnitCategory category = eucDistance)
{
    OwnUnit unit;
    unit.category = category;
    unit.name = std::move(name);
    unit.amount = std::move(amount);
    unit.definedBy = std::move(by);
    return unit;
}

// Adds the name shown under the US set and an optional symbol, which unit search also matches.
OwnUnit Named(OwnUnit unit, std::string usName, std::string symbol = "")
{
    unit.usName = std::move(usName);
    unit.symbol = std::move(symbol);
    return unit;
}

// Adds the units in order. The first refusal escapes as EOwnUnitRefused, so SetOf is used inside
// Refusal whenever a list might be refused.
OwnUnitSet SetOf(const std::vector<OwnUnit>& units)
{
    OwnUnitSet set;
    for (const OwnUnit& unit : units)
        set.Add(unit);
    return set;
}

// The message a refused change gives, or "accepted".
template <class Change>
std::string Refusal(Change change)
{
    try {
        change();
    } catch (const EOwnUnitRefused& refusal) {
        return refusal.what();
    }
    return "accepted";
}

// Matches either the enumerator or the name in the currently loaded table. After installation that
// table includes own units, so own units can be found by name too.
int CodeOf(const CategoryInfo& info, std::string_view enumeratorOrName)
{
    const auto names = UnitNameTable(info.category);
    for (const UnitRow& row : info.Units())
        if (enumeratorOrName == row.enumerator || enumeratorOrName == names[row.code])
            return row.code;
    throw std::logic_error(std::string("no unit ").append(enumeratorOrName));
}

// The name tables and the unit tables are process-wide: every test starts with the
// international names and leaves the built-in tables behind.
class OwnUnitsTest : public ::testing::Test {
protected:
    void SetUp() override { LoadUKTexts(); }
    // Installing an empty set before reloading the names puts every category back to its built-in
    // units for the next test.
    void TearDown() override
    {
        InstallOwnUnits(OwnUnitSet{});
        LoadUKTexts();
    }
};

struct RefusalCase {
    const char* name;
    std::vector<OwnUnit> before;
    OwnUnit unit;
    const char* message;
};

// Sixty-seven inches is the same chain as the built-in edtSmoots, which ConvertsAsItsBuiltInTwin
// relies on.
const OwnUnit kSmoot = Named(Unit("Smoots (mine)", "67", "edtInches"), "Smoots (my own)");

std::string League(int i)
{
    return std::string("L").append(std::to_string(i));
}

// Lengths are counted in steps into the base unit: L1 takes 7, so ChainOf(4) reaches exactly 10
// and a unit defined through L4 would take 11.
std::vector<OwnUnit> ChainOf(int length)
{
    std::vector<OwnUnit> units{Unit(League(1), "2", "edtLeaguesUKLand")};  // 6 steps, then one more each
    for (int i = 2; i <= length; ++i)
        units.push_back(Unit(League(i), "2", League(i - 1)));
    return units;
}

TEST_F(OwnUnitsTest, RefusalsSayWhy)
{
    // Names clash regardless of case, whether against built-in names in either language set,
    // against enumerators, or against own names and US names. Amounts must be plain digits above
    // zero, and a bracketed amount is read as negative.
    const RefusalCase cases[] = {
        {"empty name", {}, Unit("", "2", "edtFeet"), "A unit needs a name."},
        {"blank name", {}, Unit("   ", "2", "edtFeet"), "A unit needs a name."},
        {"built-in name in another case",
         {},
         Unit("smoots", "2", "edtFeet"),
         "Distance (Length) already has a unit named \"smoots\"."},
        {"built-in US name",
         {},
         Unit("Meters", "2", "edtFeet"),
         "Distance (Length) already has a unit named \"Meters\"."},
        {"built-in name as the US name",
         {},
         Named(Unit("Twice", "2", "edtFeet"), "Metres"),
         "Distance (Length) already has a unit named \"Metres\"."},
        {"built-in enumerator",
         {},
         Unit("edtFeet", "2", "edtFeet"),
         "Distance (Length) already has a unit named \"edtFeet\"."},
        {"own name",
         {kSmoot},
         Unit("SMOOTS (MINE)", "2", "edtFeet"),
         "Distance (Length) already has a unit named \"SMOOTS (MINE)\"."},
        {"own US name",
         {kSmoot},
         Unit("Smoots (My Own)", "2", "edtFeet"),
         "Distance (Length) already has a unit named \"Smoots (My Own)\"."},
        {"line break in a name",
         {},
         Unit("Two\nLines", "2", "edtFeet"),
         "The unit \"Two\nLines\" cannot hold a line break or a control character."},
        {"no amount", {}, Unit("Spans (mine)", "", "edtFeet"), "The amount is missing."},
        {"zero", {}, Unit("Spans (mine)", "0", "edtFeet"), "The amount '0' must be above zero."},
        {"negative", {}, Unit("Spans (mine)", "-2", "edtFeet"), "The amount '-2' must be above zero."},
        {"negative in brackets", {}, Unit("Spans (mine)", "(2)", "edtFeet"), "The amount '(2)' must be above zero."},
        {"no number", {}, Unit("Spans (mine)", "abc", "edtFeet"), "The amount cannot be read: no number in 'abc'."},
        {"not finite", {}, Unit("Spans (mine)", "inf", "edtFeet"), "The amount cannot be read: no number in 'inf'."},
        {"beyond the extended range",
         {},
         Unit("Spans (mine)", "1e5000", "edtFeet"),
         "The amount cannot be read: Floating point overflow in '1e5000'."},
        {"comma as decimal point",
         {},
         Unit("Spans (mine)", "1,5", "edtFeet"),
         "The amount cannot be read: misplaced thousands separator in '1,5' (the decimal separator is '.')."},
        {"percent", {}, Unit("Spans (mine)", "5%", "edtFeet"), "The amount '5%' must be written as digits alone."},
        {"no defining unit",
         {},
         Unit("Spans (mine)", "2", ""),
         "The unit \"Spans (mine)\" names no unit it is defined by."},
        {"unknown unit",
         {},
         Unit("Spans (mine)", "2", "edtParsnips"),
         "The unit \"Spans (mine)\" is defined through \"edtParsnips\", which is no unit of Distance (Length)."},
        {"unit of another category",
         {},
         Unit("Spans (mine)", "2", "emtPounds"),
         "The unit \"Spans (mine)\" is defined through \"emtPounds\", which is no unit of Distance (Length)."},
        {"through itself", {}, Unit("Loop", "2", "Loop"), "The unit \"Loop\" is defined through itself."},
        {"eleven steps", ChainOf(4), Unit("L5", "2", "L4"),
         "The unit \"L5\" would take more than 10 steps into the base unit."},
        {"category without units",
         {},
         Unit("Thick", "2", "edtFeet", eucDensity),
         "Density (Mass Concentration) has no units to define \"Thick\" by."},
    };
    for (const RefusalCase& c : cases) {
        // Each case starts from a fresh set holding before. A refused Add must leave the unit
        // count unchanged.
        OwnUnitSet set = SetOf(c.before);
        EXPECT_EQ(Refusal([&] { set.Add(c.unit); }), c.message) << c.name;
        EXPECT_EQ(set.Units().size(), c.before.size()) << c.name;
    }
    // A chain of exactly 10 steps is accepted; only 11 is refused.
    OwnUnitSet tenSteps;
    EXPECT_EQ(Refusal([&] { tenSteps = SetOf(ChainOf(4)); }), "accepted");
}

TEST_F(OwnUnitsTest, EditsAndRemovalsKeepTheSetSound)
{
    // Own codes follow the built-in ones in the order added: A is a, B is a + 1 and C is a + 2. B
    // is defined through "a", which matches A because names are compared regardless of case.
    OwnUnitSet set = SetOf({Unit("A", "2", "edtFeet"), Unit("B", "3", "a"), Unit("C", "4", "B")});
    const int a = BuiltInUnitCount(eucDistance);
    // If A were defined through C, the chain A → C → B → A would return to A, and that is reported
    // as A being defined through itself.
    EXPECT_EQ(Refusal([&] { set.Replace(eucDistance, a, Unit("A", "2", "C")); }),
              "The unit \"A\" is defined through itself.");
    // A unit cannot be removed while another own unit is defined through it. Removing C and then
    // B, as below, works.
    EXPECT_EQ(Refusal([&] { set.Remove(eucDistance, a); }),
              "The unit \"A\" cannot be deleted: \"B\" is defined through it.");
    EXPECT_EQ(Refusal([&] { set.Remove(eucDistance, a + 1); }),
              "The unit \"B\" cannot be deleted: \"C\" is defined through it.");
    EXPECT_EQ(Refusal([&] { set.Replace(eucDistance, a, Unit("Feet", "2", "edtFeet")); }),
              "Distance (Length) already has a unit named \"Feet\".");
    // The refused edits left A as it was.
    EXPECT_EQ(set.Find(eucDistance, a)->name, "A");

    // Renaming A rewrites the definedBy of B, the unit defined through it.
    set.Replace(eucDistance, a, Unit("Ells (mine)", "0.75", "edtYards"));
    EXPECT_EQ(set.Find(eucDistance, a + 1)->definedBy, "Ells (mine)");
    set.Remove(eucDistance, a + 2);
    set.Remove(eucDistance, a + 1);
    ASSERT_EQ(set.OfCategory(eucDistance).size(), 1u);
    EXPECT_EQ(set.OfCategory(eucDistance)[0].amount, "0.75");
    // Find gives nullptr for a built-in code and for codes past the remaining own units.
    EXPECT_EQ(set.Find(eucDistance, a - 1), nullptr);
    EXPECT_EQ(set.Find(eucDistance, a + 1), nullptr);
}

// Codes below the removed one stay the same, the removed code becomes -1, and codes above it move
// down by one. A removed value of -1 means nothing was removed.
TEST_F(OwnUnitsTest, CodesAfterARemoval)
{
    const struct {
        int code;
        int removed;
        int after;
    } cases[] = {{5, 70, 5}, {69, 70, 69}, {70, 70, -1}, {71, 70, 70}, {80, 70, 79}, {80, -1, 80}};
    for (const auto& c : cases)
        EXPECT_EQ(CodeAfterRemoval(c.code, c.removed), c.after) << c.code << " after " << c.removed;
}

// An own unit with the same chain as a built-in one converts to the same bits, both ways.
struct TwinCase {
    const char* name;
    std::vector<OwnUnit> units;  // the last is the twin
    const char* builtIn;
};

// The value, or the refusal's message.
std::pair<Extended, std::string> Outcome(const TQelBaseConvertor& convertor, int from, int to, Extended value)
{
    try {
        const TQelBaseConvertor::Outcome outcome = convertor.TryConvert(from, to, value);
        return {outcome.value, outcome.refusal ? outcome.refusal : ""};
    } catch (const EMathError& error) {
        return {0, error.what()};
    }
}

TEST_F(OwnUnitsTest, ConvertsAsItsBuiltInTwin)
{
    const TwinCase cases[] = {
        {"smoots", {Unit("Smoots (mine)", "67", "edtInches")}, "edtSmoots"},
        {"feet", {Unit("Feet (mine)", "12", "edtInches")}, "edtFeet"},
        {"miles", {Unit("Miles (mine)", "1760", "edtYards")}, "edtMiles"},
        {"furlongs through own yards",
         {Unit("Yards (mine)", "36", "edtInches"), Unit("Furlongs (mine)", "220", "Yards (mine)")},
         "edtFurlongs"},
        {"fathoms through own yards",
         {Unit("Yards (mine)", "36", "edtInches"), Unit("Fathoms (mine)", "2", "Yards (mine)")},
         "edtFathoms"},
    };
    // The last value is the largest finite extended, so scaling it up overflows. The own unit and
    // its twin must fail with the same message.
    const Extended values[] = {1, 3, 0.1L, -2.5L, 1e300L, 0x1.fffffffffffffffep+16383L};
    for (const TwinCase& c : cases) {
        // Each case installs its own set, which replaces the previous one.
        InstallOwnUnits(SetOf(c.units));
        const auto convertor = CreateConvertor(eucDistance);
        const int own = CodeOf(kDistanceCategory, c.units.back().name);
        const int twin = CodeOf(kDistanceCategory, c.builtIn);
        for (const UnitRow& row : kDistanceCategory.builtInUnits)
            for (Extended v : values) {
                // EXPECT_EQ on the pairs compares the extended values exactly, which is why the
                // twins must agree to the bit.
                EXPECT_EQ(Outcome(*convertor, own, row.code, v), Outcome(*convertor, twin, row.code, v))
                    << c.name << " to " << row.enumerator << " " << v;
                EXPECT_EQ(Outcome(*convertor, row.code, own, v), Outcome(*convertor, row.code, twin, v))
                    << c.name << " from " << row.enumerator << " " << v;
            }
    }
}

TEST_F(OwnUnitsTest, ExactValues)
{
    // The own codes are smoot for Smoots (mine), smoot + 1 for Double Smoots, and smoot + 2 for
    // Feet (mine).
    InstallOwnUnits(
        SetOf({kSmoot, Unit("Double Smoots", "2", "Smoots (mine)"), Unit("Feet (mine)", "12", "edtInches")}));
    const auto convertor = CreateConvertor(eucDistance);
    const int smoot = BuiltInUnitCount(eucDistance);
    const int inches = CodeOf(kDistanceCategory, "edtInches");
    EXPECT_EQ(convertor->Convert(smoot, inches, 1), 67);
    EXPECT_EQ(convertor->Convert(smoot + 1, inches, 1), 134);
    EXPECT_EQ(convertor->Convert(smoot + 1, smoot, 3), 6);
    // Three own feet are 36 inches, and 36 × 0.0254 in extended comes out just below 0.9144. The
    // exact comparison pins that rounding.
    EXPECT_EQ(convertor->Convert(smoot + 2, CodeOf(kDistanceCategory, "edtMetres"), 3), 0.91439999999999999996L);
}

// Steps toward the base unit multiply and steps out of it divide, and the amount appears exactly
// as written, such as "1e3". Between two own units that share a route, the common part cancels, so
// Kilo Smoots → Double Smoots shows only × 1e3 ÷ 2.
TEST_F(OwnUnitsTest, ChainLinesShowTheAmountAsWritten)
{
    InstallOwnUnits(
        SetOf({kSmoot, Unit("Double Smoots", "2", "Smoots (mine)"), Unit("Kilo Smoots", "1e3", "Smoots (mine)")}));
    const int smoot = BuiltInUnitCount(eucDistance);
    const int metres = CodeOf(kDistanceCategory, "edtMetres");
    const int inches = CodeOf(kDistanceCategory, "edtInches");
    const struct {
        int from;
        int to;
        const char* line;
    } cases[] = {
        {smoot, metres, "Smoots (mine) → Metres: × 67 × 0.0254"},
        {metres, smoot, "Metres → Smoots (mine): ÷ 0.0254 ÷ 67"},
        {smoot, inches, "Smoots (mine) → Inches: × 67"},
        {smoot + 1, metres, "Double Smoots → Metres: × 2 × 67 × 0.0254"},
        {smoot + 1, smoot, "Double Smoots → Smoots (mine): × 2"},
        {smoot + 2, smoot + 1, "Kilo Smoots → Double Smoots: × 1e3 ÷ 2"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ChainText(kDistanceCategory, c.from, c.to), c.line);
    LoadUSTexts();
    EXPECT_EQ(ChainText(kDistanceCategory, smoot, metres), "Smoots (my own) → Meters: × 67 × 0.0254");
}

TEST_F(OwnUnitsTest, InstallingMakesThemUnitsOfTheirCategory)
{
    const int first = BuiltInUnitCount(eucDistance);
    InstallOwnUnits(SetOf({Named(kSmoot, "Smoots (my own)", "smt"), Unit("Double Smoots", "2", "Smoots (mine)"),
                           Unit("Stones (mine)", "14", "emtPounds", eucMass)}));
    // Units() includes the installed own units, while builtInUnits does not. Distance gains two
    // units, mass one, and area none.
    EXPECT_EQ(kDistanceCategory.Units().size(), static_cast<std::size_t>(first + 2));
    EXPECT_EQ(FindCategory(eucDistance)->Units().size(), static_cast<std::size_t>(first + 2));
    EXPECT_EQ(kMassCategory.Units().size(), kMassCategory.builtInUnits.size() + 1);
    EXPECT_EQ(kAreaCategory.Units().size(), kAreaCategory.builtInUnits.size());
    EXPECT_FALSE(IsOwnUnit(eucDistance, first - 1));
    EXPECT_TRUE(IsOwnUnit(eucDistance, first));
    EXPECT_EQ(InstalledOwnUnit(eucDistance, first + 1)->name, "Double Smoots");
    // Only two own units are distance units; Stones is counted under mass.
    EXPECT_FALSE(IsOwnUnit(eucDistance, first + 2));

    EXPECT_EQ(UnitNameTable(eucDistance)[static_cast<std::size_t>(first)], "Smoots (mine)");
    LoadUSTexts();
    // Under the US set the US name is shown. Double Smoots has no US name, so it keeps its own.
    EXPECT_EQ(UnitNameTable(eucDistance)[static_cast<std::size_t>(first)], "Smoots (my own)");
    EXPECT_EQ(UnitNameTable(eucDistance)[static_cast<std::size_t>(first + 1)], "Double Smoots");
    const auto list = CreateConvertor(eucDistance)->GetUnitList(true);
    ASSERT_EQ(list.size(), static_cast<std::size_t>(first + 2));
    EXPECT_EQ(list.back().name, "Double Smoots");

    const UnitSearch search;
    // Search matches the symbol, the US name and the name, regardless of case, and each finds
    // exactly one unit.
    EXPECT_EQ(search.Find("smt"), (std::vector<UnitRef>{{&ConvertibleCategories()[1], first}}));
    EXPECT_EQ(search.Find("my own").size(), 1u);
    EXPECT_EQ(search.Find("double smoots").size(), 1u);

    // Converting 1 Double Smoot into every unit gives 134 inches and 2 Smoots, with own units
    // included in the list.
    const std::vector<UnitValue> every = EveryUnitValue(kDistanceCategory, first + 1, 1);
    ASSERT_EQ(every.size(), static_cast<std::size_t>(first + 2));
    EXPECT_EQ(every[static_cast<std::size_t>(CodeOf(kDistanceCategory, "edtInches"))].value, 134);
    EXPECT_EQ(every[static_cast<std::size_t>(first)].value, 2);
}

TEST_F(OwnUnitsTest, BuiltInSymbolsKeepTheirUnits)
{
    // An own distance unit may take the name of a mass enumerator. Searching for "kg" must still
    // find only units outside distance, with mass first.
    InstallOwnUnits(SetOf({Unit("emtKilograms", "3", "edtFeet")}));
    const std::vector<UnitRef> found = UnitSearch().Find("kg");
    ASSERT_FALSE(found.empty());
    EXPECT_EQ(found[0].category->category, eucMass);
    for (const UnitRef& unit : found)
        EXPECT_NE(unit.category->category, eucDistance) << unit.code;
}

TEST_F(OwnUnitsTest, ReinstallingReplacesTheTablesAndConvertorsFollow)
{
    // C is 2 B, so 5 C gives 10 B.
    const int a = BuiltInUnitCount(eucDistance);
    OwnUnitSet set = SetOf({Unit("A", "2", "edtFeet"), Unit("B", "3", "edtFeet"), Unit("C", "2", "B")});
    InstallOwnUnits(set);
    TQelDistConvertor convertor;
    convertor.SetUnitHidden(a + 2, true);
    convertor.SetUnitHidden(3, true);
    convertor.SetUnitInCode(a + 2);
    convertor.SetUnitOutCode(a + 1);
    convertor.SetValueIn(5);
    EXPECT_EQ(convertor.ValueOut(), 10);

    set.Remove(eucDistance, a);
    InstallOwnUnits(set);
    // UnitsInstalled(a) says code a was removed, so the convertor remaps its units and hidden
    // flags as CodeAfterRemoval does. C moves from a + 2 to a + 1 and keeps its flag, while
    // built-in code 3 is untouched.
    convertor.UnitsInstalled(a);
    EXPECT_EQ(convertor.NoUnits(), a + 2);
    EXPECT_EQ(convertor.UnitInCode(), a + 1);
    EXPECT_EQ(convertor.UnitOutCode(), a);
    EXPECT_TRUE(convertor.UnitHidden(3));
    EXPECT_TRUE(convertor.UnitHidden(a + 1));
    EXPECT_FALSE(convertor.UnitHidden(a));
    EXPECT_EQ(convertor.NoHiddenUnits(), 2);
    EXPECT_EQ(convertor.ValueOut(), 10);
    EXPECT_EQ(UnitNameTable(eucDistance).size(), static_cast<std::size_t>(a + 2));

    // After the first removal, B is a and C is a + 1, so this removes C, which was the input unit.
    // D then takes the freed code a + 1.
    set.Remove(eucDistance, a + 1);
    set.Add(Unit("D", "7", "edtInches"));
    InstallOwnUnits(set);
    convertor.UnitsInstalled(a + 1);
    // The removed input unit falls back to the base unit, and D does not inherit C's hidden flag.
    EXPECT_EQ(convertor.UnitInCode(), kDistanceCategory.baseCode);
    EXPECT_EQ(convertor.UnitOutCode(), a);
    EXPECT_FALSE(convertor.UnitHidden(a + 1));
    EXPECT_EQ(UnitNameTable(eucDistance)[static_cast<std::size_t>(a + 1)], "D");
    EXPECT_EQ(convertor.Convert(a + 1, CodeOf(kDistanceCategory, "edtInches"), 2), 14);

    InstallOwnUnits(OwnUnitSet{});
    // With no argument, every own code is dropped: NoUnits returns to a, and the output unit falls
    // back to the base unit.
    convertor.UnitsInstalled();
    EXPECT_EQ(convertor.NoUnits(), a);
    EXPECT_EQ(convertor.UnitOutCode(), kDistanceCategory.baseCode);
    EXPECT_EQ(UnitNameTable(eucDistance).size(), static_cast<std::size_t>(a));
}

TEST_F(OwnUnitsTest, ConvertorsKeepTheirCategorysRefusals)
{
    InstallOwnUnits(SetOf({Unit("Half Litres per 100 KM", "0.5", "eftLitresPer100Kilometres", eucFuelConsumption),
                           Unit("Half Kelvins", "0.5", "ettKelvin", eucTemperature)}));
    const auto fuel = CreateConvertor(eucFuelConsumption);
    const int half = BuiltInUnitCount(eucFuelConsumption);
    const int kmpl = static_cast<int>(TQelFuelType::eftKilometresPerLitre);
    const int l100 = static_cast<int>(TQelFuelType::eftLitresPer100Kilometres);
    // Twenty half litres per 100 km are 10 litres per 100 km, which equals 10 km per litre.
    EXPECT_EQ(fuel->Convert(half, kmpl, 20), fuel->Convert(l100, kmpl, 10));
    // The refusal names the built-in unit the chain passes through, not the own unit.
    EXPECT_STREQ(fuel->TryConvert(half, kmpl, 0).refusal, "Litres per 100 KM cannot be 0!");
    EXPECT_STREQ(fuel->TryConvert(kmpl, half, 0).refusal, "Kilometres per Litre cannot be 0!");

    const auto temperature = CreateConvertor(eucTemperature);
    const int kelvin = static_cast<int>(TQelTempType::ettKelvin);
    const int halfKelvin = BuiltInUnitCount(eucTemperature);
    EXPECT_EQ(temperature->Convert(halfKelvin, kelvin, 10), 5);
    const int celsius = static_cast<int>(TQelTempType::ettCelsius);
    // Minus two half kelvins is −1 K, which is below absolute zero. It is refused for every
    // target, including its own code.
    for (const int to : {kelvin, celsius, halfKelvin})
        EXPECT_STREQ(temperature->TryConvert(halfKelvin, to, -2).refusal, "Temperature cannot be below -273.15 C");
}

// Where the steps into and out of the base unit cancel, what is left of the chain's first run
// is not the Celsius value: -600 half degrees Fahrenheit are -300 °F, far above absolute zero.
TEST_F(OwnUnitsTest, ATemperatureWhoseStepsCancelIsTestedInCelsius)
{
    InstallOwnUnits(SetOf({Unit("Half Fahrenheit", "0.5", "ettFahrenheit", eucTemperature)}));
    const int half = BuiltInUnitCount(eucTemperature);
    const int fahrenheit = static_cast<int>(TQelTempType::ettFahrenheit);
    TQelTempConvertor convertor;
    // Here -600 half degrees Fahrenheit is -300 °F, about -184.4 °C, so it is accepted.
    EXPECT_EQ(convertor.Convert(half, fahrenheit, -600), -300);
    convertor.SetValueIn(1);
    convertor.SetUnitInCode(half);
    convertor.SetUnitOutCode(fahrenheit);
    // The units change first, so -600 is checked as half degrees Fahrenheit when it is set.
    convertor.SetValueIn(-600);
    EXPECT_EQ(convertor.ValueOut(), -300);
    // Here -1000 half degrees Fahrenheit is -500 °F, about -295.6 °C, so it is refused: TryConvert
    // returns a refusal and SetValueIn throws.
    EXPECT_STREQ(convertor.TryConvert(half, fahrenheit, -1000).refusal, "Temperature cannot be below -273.15 C");
    EXPECT_THROW(convertor.SetValueIn(-1000), EMathError);
}

}  // namespace
}  // namespace pelbrook
