// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "cli/UnitIndex.h"

#include "cli/CliErrors.h"
#include "conversion/OwnUnits.h"
#include "conversion/QelkitConversion.h"

#include <gtest/gtest.h>

#include <array>
#include <string>

namespace pelbrook {
namespace {

// Looks up the matched unit's enumerator by using its code as an index into its category's unit
// list. When no unit matched, it returns the problem text behind a prefix, so a failed match never
// equals an expected enumerator.
std::string EnumeratorOf(const UnitMatch& match)
{
    if (!match.unit)
        return "no unit: " + match.problem;
    const UnitRef& unit = *match.unit;
    return unit.category->Units()[static_cast<std::size_t>(unit.code)].enumerator;
}

// A null category searches every category. The result is the match's problem text, or "no error"
// when a unit was found.
std::string UsageMessage(const UnitIndex& index, const char* text, const char* category)
{
    const UnitMatch match = index.match(text, category ? &index.category(category) : nullptr);
    return match.unit ? "no error" : match.problem;
}

class UnitMatching : public ::testing::Test {
protected:
    // UnitName answers from shared name state that a US index switches, so each test puts the
    // library's default names back.
    void TearDown() override { LoadLibraryDefaultNames(); }
    // false selects the international spellings as display names; the US set is made with true.
    const UnitIndex m_index{false};
};

struct MatchCase {
    const char* name;
    const char* text;
    const char* category;  // nullptr: every category
    const char* enumerator;
};

// Names and enumerators match in any case, but symbols keep their case, as mW and MW show. A
// category argument narrows a shared name such as Points, whether it is given as a tab caption, a
// category name or an enumerator.
const MatchCase kMatches[] = {
    {"international name", "Feet", nullptr, "edtFeet"},
    {"name in any case", "mETRES", nullptr, "edtMetres"},
    {"US name", "Kilometers", nullptr, "edtKilometres"},
    {"US name with both words respelled", "kilometers per liter", nullptr, "eftKilometresPerLitre"},
    {"enumerator", "edtFeet", nullptr, "edtFeet"},
    {"enumerator in any case", "EVTGALLONSUS", nullptr, "evtGallonsUS"},
    {"name with non-ASCII letters", "Réaumur", nullptr, "ettReaumur"},
    {"symbol", "ft", nullptr, "edtFeet"},
    {"symbol with a degree sign", "°C", nullptr, "ettCelsius"},
    {"lower-case symbol mW is milliwatts", "mW", nullptr, "eptMilliwatts"},
    {"upper-case symbol MW is megawatts", "MW", nullptr, "eptMegawatts"},
    {"shared name narrowed by a tab caption", "Points", "Distance", "edtPoints"},
    {"shared name narrowed by a category name", "Points", "mass", "emtPoints"},
    {"shared name narrowed by an enumerator", "Newton Metres", "eucTorque", "ettNewtonMetres"},
    {"tab caption with a full stop", "MPG (US)", "fuel cons.", "eftMPGUS"},
};

TEST_F(UnitMatching, FindsUnitsByNameEnumeratorAndSymbol)
{
    for (const MatchCase& c : kMatches) {
        SCOPED_TRACE(c.name);
        const CategoryInfo* only = c.category ? &m_index.category(c.category) : nullptr;
        EXPECT_EQ(EnumeratorOf(m_index.match(c.text, only)), c.enumerator);
    }
}

struct ErrorCase {
    const char* name;
    const char* text;
    const char* category;
    const char* message;
};

// An enumerator that is cut short or runs on does not match. An ambiguous text lists each
// candidate with its category in brackets. The --category hint appears only when the candidates
// lie in different categories, so it is absent for gal, whose two units are both in Volume, and
// for fl oz with Volume given.
const ErrorCase kErrors[] = {
    {"unknown unit", "furlongz", nullptr, "unknown unit 'furlongz'"},
    {"unit outside the category", "Feet", "Mass", "unknown unit 'Feet' in category Mass"},
    {"symbols keep their case", "FT", nullptr, "unknown unit 'FT'"},
    {"an enumerator cut short", "edtFee", nullptr, "unknown unit 'edtFee'"},
    {"an enumerator run on", "EDTFEETS", nullptr, "unknown unit 'EDTFEETS'"},
    {"control characters escaped", "m\x1b[2J", nullptr, "unknown unit 'm\\x1b[2J'"},
    {"name in three categories", "points", nullptr,
     "ambiguous unit 'points', it may mean: Points [Distance (Length)], Points [Mass], Points [Angles]; "
     "name a category with --category"},
    {"symbol for two units of one category", "gal", nullptr,
     "ambiguous unit 'gal', it may mean: Gallons (UK) [Volume], Gallons (US) [Volume]"},
    {"still two units inside the category", "fl oz", "Volume",
     "ambiguous unit 'fl oz', it may mean: Fluid Ounces (UK) [Volume], Fluid Ounces (US) [Volume]"},
};

TEST_F(UnitMatching, UnknownAndAmbiguousUnitsAreUsageErrorsListingTheCandidates)
{
    for (const ErrorCase& c : kErrors) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(UsageMessage(m_index, c.text, c.category), c.message);
    }
}

TEST_F(UnitMatching, CategoriesByCaptionNameOrEnumerator)
{
    // category() accepts a tab caption, the category name or its enumerator, each in any case; any
    // other text throws UsageError.
    EXPECT_EQ(m_index.category("Fuel Cons.").category, TQelUnitCategory::eucFuelConsumption);
    EXPECT_EQ(m_index.category("DISTANCE (LENGTH)").category, TQelUnitCategory::eucDistance);
    EXPECT_EQ(m_index.category("eucDistance").category, TQelUnitCategory::eucDistance);
    EXPECT_EQ(m_index.category("Lum. Intensity").category, TQelUnitCategory::eucLuminousIntensity);
    EXPECT_THROW(m_index.category("Luminance"), UsageError);  // a category without units
    // Length is only part of the name Distance (Length), and partial text is refused, like the cut
    // and run-on enumerators below.
    EXPECT_THROW(m_index.category("Length"), UsageError);
    EXPECT_THROW(m_index.category("eucDistanc"), UsageError);
    EXPECT_THROW(m_index.category("eucDistances"), UsageError);
}

TEST_F(UnitMatching, DisplayNamesFollowTheChosenSet)
{
    // With no category argument every category is searched. value() throws if no unit was found.
    const UnitRef metres = m_index.match("m").unit.value();
    EXPECT_EQ(UnitName(metres), "Metres");
    // Building a US index switches the names UnitName returns, even for a UnitRef found through
    // the other index; TearDown restores the defaults.
    const UnitIndex us(true);
    EXPECT_EQ(UnitName(us.match("m").unit.value()), "Meters");
    EXPECT_EQ(EnumeratorOf(us.match("Metres")), "edtMetres");  // both sets still match
}

// Own units are found by their names of both sets and their symbols, with the symbols'
// case; the built-in symbols keep their units whatever an own unit is called.
TEST(OwnUnitMatching, ByNameAndSymbol)
{
    // Two own units, each defined as 67 inches. One has distinct international and US names and
    // the symbol Smt. The other is named like the built-in enumerator emtKilograms and has no US
    // name or symbol.
    OwnUnitSet set;
    for (const auto& [name, usName, symbol] : {std::array<const char*, 3>{"Smoots (mine)", "Smoots (my own)", "Smt"},
                                               std::array<const char*, 3>{"emtKilograms", "", ""}}) {
        OwnUnit unit;
        unit.name = name;
        unit.usName = usName;
        unit.symbol = symbol;
        unit.amount = "67";
        unit.definedBy = "edtInches";
        set.Add(unit);
    }
    // The index is made after this call, and the test relies on it to see the own units.
    InstallOwnUnits(set);
    const UnitIndex index(false);
    // Own units defined in inches join Distance after its built-in units, so the first gets code
    // first and the second first + 1.
    const int first = BuiltInUnitCount(TQelUnitCategory::eucDistance);
    for (const char* text : {"smoots (MINE)", "Smoots (My Own)", "Smt"}) {
        const UnitMatch match = index.match(text);
        ASSERT_TRUE(match.unit) << text << ": " << match.problem;
        EXPECT_EQ(match.unit->code, first) << text;
    }
    // Own symbols keep their case too, so lower-case smt fails.
    EXPECT_EQ(index.match("smt").problem, "unknown unit 'smt'");
    EXPECT_EQ(index.match("emtkilograms", &index.category("Distance")).unit->code, first + 1);
    // Without a category, the own unit named emtkilograms clashes with the built-in Mass
    // enumerator, so the match is ambiguous. The built-in symbol kg still finds the Mass unit.
    EXPECT_NE(index.match("emtkilograms").problem.find("ambiguous unit"), std::string::npos);
    EXPECT_EQ(EnumeratorOf(index.match("kg")), "emtKilograms");
    EXPECT_EQ(index.match("kg").unit->category->category, TQelUnitCategory::eucMass);
    // Removes the own units and restores default names so that later tests see only built-in
    // units.
    InstallOwnUnits(OwnUnitSet{});
    LoadLibraryDefaultNames();
}

}  // namespace
}  // namespace pelbrook
