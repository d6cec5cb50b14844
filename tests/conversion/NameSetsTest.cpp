// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "conversion/PelbrookTexts.h"
#include "conversion/Pelbrook_UK.h"
#include "conversion/Pelbrook_US.h"
#include "conversion/QelkitConvertors.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace pelbrook {
namespace {

using enum TQelUnitCategory;

// Every name table, unit tables in category order followed by the category names.
std::vector<std::string> AllNames()
{
    // Only the order has to stay fixed: the US and international lists are compared entry by entry
    // at the same index.
    std::vector<std::string> names;
    for (const CategoryInfo& info : ConvertibleCategories())
        for (const std::string& name : UnitNameTable(info.category))
            names.push_back(name);
    for (const std::string& name : CategoryNameTable())
        names.push_back(name);
    return names;
}

// Reads the name through a fresh convertor's unit list, so the test checks what a convertor shows
// and not only the table. at() throws on a code past the list.
std::string UnitName(TQelUnitCategory category, int code)
{
    return CreateConvertor(category)->GetUnitList(false).at(static_cast<std::size_t>(code)).name;
}

// The US spelling rule, applied here independently of the stored US set.
std::string UsSpelling(std::string name)
{
    // Overwrites the two letters after the first three ("re") with "er", for every occurrence; for
    // example, "Kilometres per Litre" becomes "Kilometers per Liter". The next search starts at
    // the rewritten word, which no longer matches, so the loop ends. "Metric" is left alone
    // because it does not contain "metre".
    for (const std::string word : {"metre", "Metre", "litre", "Litre"})
        for (auto at = name.find(word); at != std::string::npos; at = name.find(word, at))
            name.replace(at + 3, 2, "er");
    return name;
}

// Each test starts from the library defaults and leaves them behind.
class NameSets : public ::testing::Test {
protected:
    // Loading the defaults in both SetUp and TearDown keeps the process-wide tables from carrying
    // one test's language into another.
    void SetUp() override { LoadLibraryDefaultNames(); }
    void TearDown() override { LoadLibraryDefaultNames(); }
};

TEST_F(NameSets, LibraryDefaultsHoldUntilALoaderRuns)
{
    // The defaults are shorter than the international set, which gives "Roman Miles (milia
    // passuum)" for the same code.
    EXPECT_EQ(UnitName(eucDistance, 22), "Roman Miles");
    EXPECT_EQ(UnitName(eucVelocity, 27), "Mach");
    EXPECT_EQ(CategoryNameTable()[static_cast<std::size_t>(eucDistance)], "Distance");
}

TEST_F(NameSets, InternationalSetIsTheUnitTablesNames)
{
    // The international set gives each unit the name its row carries, indexed by the row's code.
    LoadUKTexts();
    for (const CategoryInfo& info : ConvertibleCategories())
        for (const UnitRow& row : info.builtInUnits)
            EXPECT_EQ(UnitNameTable(info.category)[row.code], row.name) << row.enumerator;
    EXPECT_EQ(UnitName(eucDistance, 22), "Roman Miles (milia passuum)");
    EXPECT_EQ(UnitName(eucVelocity, 27), "Mach (Dry Air at Sea level)");
    EXPECT_EQ(UnitName(eucPressure, 32), "Feet of Water at 39.2 F");
}

TEST_F(NameSets, UsSetRespellsMetreAndLitreOnly)
{
    LoadUKTexts();
    const std::vector<std::string> international = AllNames();
    LoadUSTexts();
    const std::vector<std::string> us = AllNames();
    // The sizes must match, because the loop pairs entries by index.
    ASSERT_EQ(us.size(), international.size());
    int changed = 0;
    for (std::size_t i = 0; i < us.size(); ++i) {
        EXPECT_EQ(us[i], UsSpelling(international[i]));
        changed += us[i] != international[i];
    }
    // The 93 changed entries are exactly those in which UsSpelling finds "metre" or "litre", so
    // adding or renaming such a unit changes this count.
    EXPECT_EQ(changed, 93);
}

struct SpellingCase {
    const char* name;
    TQelUnitCategory category;
    int code;
    const char* international;
    const char* us;
};

// Besides the respellings, the rows cover names that must stay as they are: pints, "Metric", and
// accented letters.
const SpellingCase kSpellings[] = {
    {"metres", eucDistance, 0, "Metres", "Meters"},
    {"centimetres", eucDistance, 1, "Centimetres", "Centimeters"},
    {"litres", eucVolume, 1, "Litres", "Liters"},
    {"pints unchanged", eucVolume, 8, "Pints (UK)", "Pints (UK)"},
    {"both words respelled", eucFuelConsumption, 0, "Kilometres per Litre", "Kilometers per Liter"},
    {"hyphenated", eucIllumination, 2, "Metre-Candles", "Meter-Candles"},
    {"inside a word", eucFlow, 24, "Cubic Centimetres per Second", "Cubic Centimeters per Second"},
    {"metric is not metre", eucMass, 16, "Grains (Metric)", "Grains (Metric)"},
    {"non-ASCII letters kept", eucTemperature, 3, "Réaumur", "Réaumur"},
    {"non-ASCII letters kept", eucForce, 22, "Sthènes", "Sthènes"},
};

TEST_F(NameSets, UnitListsFollowTheLoadedLanguage)
{
    for (const SpellingCase& c : kSpellings) {
        SCOPED_TRACE(c.name);
        // Each row is checked after switching in both directions, so a name left over from the
        // other set would show up.
        LoadUSTexts();
        EXPECT_EQ(UnitName(c.category, c.code), c.us);
        LoadUKTexts();
        EXPECT_EQ(UnitName(c.category, c.code), c.international);
    }
}

TEST_F(NameSets, LastLoaderWinsWholly)
{
    // A second loader replaces every table. Loading UK after US restores the UK names exactly, and
    // loading US after the defaults gives the same names as loading US after UK.
    LoadUKTexts();
    const std::vector<std::string> international = AllNames();
    LoadUSTexts();
    LoadUKTexts();
    EXPECT_EQ(AllNames(), international);
    EXPECT_EQ(CategoryNameTable()[static_cast<std::size_t>(eucDensity)], "Density (Mass Concentration)");

    LoadUSTexts();
    const std::vector<std::string> us = AllNames();
    LoadLibraryDefaultNames();
    LoadUSTexts();
    EXPECT_EQ(AllNames(), us);
}

TEST_F(NameSets, CategoryNamesAreTheSameInBothSets)
{
    LoadUKTexts();
    // The names are copied because the next loader replaces the table that CategoryNameTable
    // returns.
    const std::vector<std::string> international(CategoryNameTable().begin(), CategoryNameTable().end());
    LoadUSTexts();
    EXPECT_TRUE(std::equal(international.begin(), international.end(), CategoryNameTable().begin()));
    EXPECT_EQ(CategoryNameTable()[static_cast<std::size_t>(eucVelocity)], "Velocity (Speed)");
}

TEST_F(NameSets, InterfaceTextsDifferOnlyInColour)
{
    LoadUKTexts();
    // The international texts are copied by value. The US ones are only bound by reference, and
    // read before anything else is loaded.
    const InterfaceTexts international = Texts();
    LoadUSTexts();
    const InterfaceTexts& us = Texts();

    EXPECT_EQ(international.options.roColorLblCaption, "Read Only Colour:");
    EXPECT_EQ(us.options.roColorLblCaption, "Read Only Color:");
    EXPECT_EQ(us.options.focusColorLblCaption, "On Focus Color:");
    EXPECT_EQ(us.options.hintColorLblCaption, "Tool Tip Color");
    EXPECT_EQ(us.options.hintColorHint, "Backgound Color for Tool Tips or Hints.");
    EXPECT_EQ(us.options.roColorHint,
              "Background Color of Editable fields when they do not permit editing ie they are read only.");

    // Apart from the colour wording, the two sets share all the texts checked here.
    for (const InterfaceTexts* texts : {&international, &us}) {
        EXPECT_EQ(texts->languageNames[0], "English (International)");
        EXPECT_EQ(texts->languageNames[1], "English (USA)");
        EXPECT_EQ(texts->mainWindow.fromLBHint, "Units to convert \"From\" in this Measurement.");
        EXPECT_EQ(texts->mainWindow.fromLblCaption, "&From");
        EXPECT_EQ(texts->options.tabStopCBCaption, "Add TabStop to \"TO\" Edit?");
        EXPECT_EQ(texts->options.languageRGCaption, " Choose Language ");
        EXPECT_EQ(texts->sigFig.okBtnCaption, "Ok");
        EXPECT_EQ(texts->sigFig.paragraphs.back(), "Would be reported as 123,500 or 1.235E+05");
        for (std::string_view paragraph : texts->sigFig.paragraphs)
            EXPECT_FALSE(paragraph.empty());
    }
}

TEST_F(NameSets, ShortNameListIsRefusedBeforeAnythingChanges)
{
    LoadUKTexts();
    const std::vector<std::string> before = AllNames();
    // The temperature list holds a single name, which is too short for that category.
    const std::string_view oneName[] = {"Kelvin"};
    const CategoryUnitNames shortList[] = {{eucTemperature, oneName}};
    const std::string_view categories[kCategoryCount]{};
    // The throw must come before anything is replaced: AllNames is unchanged afterwards.
    EXPECT_THROW(LoadTextSet({shortList, categories, Texts()}), std::logic_error);
    EXPECT_EQ(AllNames(), before);
}

}  // namespace
}  // namespace pelbrook
