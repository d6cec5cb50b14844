// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "conversion/UnitSearch.h"

#include "conversion/EveryUnit.h"
#include "conversion/Pelbrook_UK.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace pelbrook {
namespace {

std::string EnumeratorOf(const UnitRef& unit)
{
    return unit.category->Units()[static_cast<std::size_t>(unit.code)].enumerator;
}

std::vector<std::string> EnumeratorsFound(const UnitSearch& search, std::string_view text)
{
    std::vector<std::string> found;
    for (const UnitRef& unit : search.Find(text))
        found.push_back(EnumeratorOf(unit));
    return found;
}

bool Finds(const UnitSearch& search, std::string_view text, const std::string& enumerator)
{
    const auto found = EnumeratorsFound(search, text);
    return std::find(found.begin(), found.end(), enumerator) != found.end();
}

TEST(UnitSearch, FindsByEveryKindOfKeyInAnyCase)
{
    const UnitSearch search;
    const struct {
        const char* text;
        const char* enumerator;
    } cases[] = {
        {"psi", "eptPSI"},                 // a symbol, and part of a name
        {"PSI", "eptPSI"},                 // case ignored
        {"meters", "edtMetres"},           // the US set
        {"metres", "edtMetres"},           // the international set
        {"edtFeet", "edtFeet"},            // an enumerator
        {"kwh", "eetKilowattHours"},       // a symbol in another case
        {"fahren", "ettFahrenheit"},       // the start of a name
        {"ICAL ", "edtNauticalMilesInt"},  // the inside of a name
        {"réaumur", "ettReaumur"},         // letters beyond ASCII
    };
    for (const auto& c : cases)
        EXPECT_TRUE(Finds(search, c.text, c.enumerator)) << c.text;
}

// A whole key first, then the start of a key, then the inside of one.
TEST(UnitSearch, BestFitsComeFirst)
{
    const UnitSearch search;
    EXPECT_EQ(EnumeratorsFound(search, "psi").front(), "eptPSI");
    EXPECT_EQ(EnumeratorsFound(search, "ft").front(), "edtFeet");
    const auto metres = EnumeratorsFound(search, "Metres");
    EXPECT_EQ(metres.front(), "edtMetres");
    EXPECT_GT(metres.size(), 30U);
}

TEST(UnitSearch, EveryUnitFindsItselfByItsName)
{
    LoadUKTexts();
    const UnitSearch search;
    int units = 0;
    for (const CategoryInfo& category : ConvertibleCategories())
        for (const UnitRow& row : category.Units()) {
            ++units;
            const auto found = search.Find(row.name);
            EXPECT_NE(std::find(found.begin(), found.end(), UnitRef{&category, row.code}), found.end()) << row.name;
        }
    EXPECT_EQ(units, 613);
}

TEST(UnitSearch, NothingForEmptyOrUnknownText)
{
    const UnitSearch search;
    EXPECT_TRUE(search.Find("").empty());
    EXPECT_TRUE(search.Find("zzqx").empty());
}

TEST(EveryUnit, ThreeFeetInEveryDistanceUnit)
{
    const auto values = EveryUnitValue(kDistanceCategory, 8, 3);
    ASSERT_EQ(values.size(), 68U);
    EXPECT_EQ(values[0].value, 0.91439999999999999996L);  // through the chain, not 0.9144
    EXPECT_EQ(values[10].value, 36);                      // inches
    for (const UnitValue& value : values)
        EXPECT_TRUE(value.value) << value.code;
}

TEST(EveryUnit, RefusedUnitsSayWhy)
{
    // -300 °C is below absolute zero in every scale, Celsius itself too.
    for (const UnitValue& value : EveryUnitValue(kTemperatureCategory, 2, -300)) {
        EXPECT_FALSE(value.value);
        EXPECT_EQ(value.refusal, "Temperature cannot be below -273.15 C");
    }
}

TEST(EveryUnit, NamesSortWithCaseIgnored)
{
    EXPECT_TRUE(NameSortsBefore("acre", "Are"));
    EXPECT_TRUE(NameSortsBefore("Feet", "Feet (US Survey)"));
    EXPECT_TRUE(NameSortsBefore("Rankine", "Réaumur"));
    EXPECT_FALSE(NameSortsBefore("Metres", "metres"));
}

}  // namespace
}  // namespace pelbrook
