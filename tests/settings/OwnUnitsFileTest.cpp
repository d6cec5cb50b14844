// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "settings/OwnUnitsFile.h"

#include "conversion/Pelbrook_UK.h"
#include "tests/settings/SettingsFixture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

namespace pelbrook {
namespace {

using enum TQelUnitCategory;

// Collects the unit names in the order Units() yields them, so a comparison checks both which
// units were loaded and their order.
std::vector<std::string> NamesOf(const OwnUnitSet& set)
{
    std::vector<std::string> names;
    for (const OwnUnit& unit : set.Units())
        names.push_back(unit.name);
    return names;
}

// Sets only the name, the amount and what the unit is defined by; every other field keeps its
// default, so storedAs stays empty until a save gives the unit a section.
OwnUnit Unit(std::string name, std::string amount, std::string by)
{
    OwnUnit unit;
    unit.name = std::move(name);
    unit.amount = std::move(amount);
    unit.definedBy = std::move(by);
    return unit;
}

// Replaces only the first occurrence. When `from` is absent it records a non-fatal failure naming
// the text and returns the text unchanged, so the comparison that follows fails too instead of the
// test stopping.
std::string Replaced(std::string text, const std::string& from, const std::string& to)
{
    const std::size_t at = text.find(from);
    EXPECT_NE(at, std::string::npos) << from;
    return at == std::string::npos ? text : text.replace(at, from.size(), to);
}

// Loads the UK texts before each test, since the problem messages are compared word for word.
class OwnUnitsFileTest : public ::testing::Test {
protected:
    void SetUp() override { LoadUKTexts(); }

    ScratchFolder folder;
    // Declared after folder, so the member order guarantees the folder exists when the path is
    // made from it.
    const std::string path = folder.file("user-units.cfg");
};

// A hand-kept file with CRLF line ends, comment lines, blanks around "=", a key the program does
// not know (Colour) and a damaged Unit 2. The saves below must keep all of it, byte for byte,
// except for the lines they change.
const std::string kWritten = "; Units of my own\r\n"
                             "[Unit 1]\r\n"
                             "Category = eucDistance\r\n"
                             "Name = Smoots (mine)\r\n"
                             "; after the bridge\r\n"
                             "Amount = 67\r\n"
                             "Defined By = edtInches\r\n"
                             "Colour = red\r\n"
                             "\r\n"
                             "[Unit 2]\r\n"
                             "Category=eucDistance\r\n"
                             "Name=Broken\r\n"
                             "Amount=zero\r\n"
                             "\r\n"
                             "[Unit 3]\r\n"
                             "Category=eucDistance\r\n"
                             "; doubled\r\n"
                             "Name=Double Smoots\r\n"
                             "Amount=2\r\n"
                             "Defined By=Smoots (mine)\r\n";

TEST_F(OwnUnitsFileTest, SavingChangesOnlyWhatChanged)
{
    writeWhole(path, kWritten);
    OwnUnitsFile file(path);
    LoadedOwnUnits loaded = file.Load();
    // Unit 2 is skipped at load, so only two units come back, and its problem is prefixed with the
    // file's path.
    EXPECT_EQ(NamesOf(loaded.units), (std::vector<std::string>{"Smoots (mine)", "Double Smoots"}));
    EXPECT_EQ(loaded.problems,
              (std::vector<std::string>{path + ": [Unit 2] skipped: The amount cannot be read: no number in 'zero'."}));
    OwnUnitSet& units = loaded.units;

    file.Save(units);
    // A save of an unchanged set leaves the file exactly as written, including the skipped Unit 2,
    // the comments and the unknown key.
    EXPECT_EQ(readWhole(path), kWritten);

    // Own units are indexed after the category's built-in ones, so the first own distance unit
    // sits at BuiltInUnitCount and Double Smoots at first + 1.
    const int first = BuiltInUnitCount(eucDistance);
    OwnUnit changed = units.Units()[0];
    // changed is a copy, so editing it touches the set only through Replace.
    changed.amount = "66";
    units.Replace(eucDistance, first, changed);
    file.Save(units);
    // Only the amount's value changes; the line keeps its " = " spacing.
    std::string expected = Replaced(kWritten, "Amount = 67", "Amount = 66");
    EXPECT_EQ(readWhole(path), expected);

    units.Add(Unit("Triple Smoots", "3", "Smoots (mine)"));
    file.Save(units);
    // A new unit is appended after a blank line with the file's CRLF line ends, no blanks around
    // "=", and the next section number after the highest present (3, so 4).
    expected +=
        "\r\n[Unit 4]\r\nCategory=eucDistance\r\nName=Triple Smoots\r\nAmount=3\r\nDefined By=Smoots (mine)\r\n";
    EXPECT_EQ(readWhole(path), expected);
    EXPECT_EQ(units.Units().back().storedAs, "Unit 4");

    // Removing Double Smoots drops its section and the blank line before it, but the comment line
    // inside the section stays.
    units.Remove(eucDistance, first + 1);
    file.Save(units);
    expected =
        Replaced(expected,
                 "\r\n[Unit 3]\r\nCategory=eucDistance\r\n; doubled\r\nName=Double Smoots\r\nAmount=2\r\nDefined "
                 "By=Smoots (mine)\r\n",
                 "; doubled\r\n");
    EXPECT_EQ(readWhole(path), expected);

    // Renaming a unit also rewrites the "Defined By" of every unit defined through it (Triple
    // Smoots), and the Name line keeps its spacing.
    changed.name = "Smoots (ours)";
    units.Replace(eucDistance, first, changed);
    file.Save(units);
    expected = Replaced(expected, "Name = Smoots (mine)", "Name = Smoots (ours)");
    expected = Replaced(expected, "Defined By=Smoots (mine)", "Defined By=Smoots (ours)");
    EXPECT_EQ(readWhole(path), expected);

    const LoadedOwnUnits again = OwnUnitsFile(path).Load();
    EXPECT_EQ(NamesOf(again.units), (std::vector<std::string>{"Smoots (ours)", "Triple Smoots"}));
    // The damaged Unit 2 is still in the file, so reloading reports it again.
    EXPECT_EQ(again.problems.size(), 1u);
}

TEST_F(OwnUnitsFileTest, SavingCreatesTheFileAndAnotherRunsSectionsStay)
{
    OwnUnitsFile file(path);
    // Loading a missing file gives an empty set and does not create the file.
    OwnUnitSet units = file.Load().units;
    EXPECT_FALSE(std::filesystem::exists(path));
    units.Add(Unit("Smoots (mine)", "67", "edtInches"));
    file.Save(units);
    // A file the save creates uses "\n" line ends and no blanks around "=".
    EXPECT_EQ(readWhole(path), "[Unit 1]\nCategory=eucDistance\nName=Smoots (mine)\nAmount=67\nDefined By=edtInches\n");

    // Another run added a unit meanwhile: this one's save keeps it.
    writeWhole(path, readWhole(path) + "\n[Unit 7]\nCategory=eucMass\nName=Bags\nAmount=50\nDefined By=emtKilograms\n");
    // The save works on the file as it is at that moment. Bags from the other run's Unit 7 stays,
    // and the new unit takes the number after the highest one then present (8).
    units.Add(Unit("Feet (mine)", "12", "edtInches"));
    file.Save(units);
    const LoadedOwnUnits loaded = OwnUnitsFile(path).Load();
    EXPECT_EQ(NamesOf(loaded.units), (std::vector<std::string>{"Smoots (mine)", "Bags", "Feet (mine)"}));
    EXPECT_EQ(loaded.units.Units().back().storedAs, "Unit 8");
}

TEST_F(OwnUnitsFileTest, DamagedEntriesAreSkippedAndNamed)
{
    // Each case gives the file text, the names expected to load in order, and the problems without
    // the path prefix, which the loop adds.
    const struct {
        const char* name;
        const char* text;
        std::vector<std::string> units;
        std::vector<std::string> problems;
    } cases[] = {
        {"no category",
         "[Unit 1]\nName=A\nAmount=2\nDefined By=edtFeet\n",
         {},
         {"[Unit 1] skipped: Its category \"\" is none of the program's (eucDistance, eucMass, ...)."}},
        {"unknown category",
         "[Unit 1]\nCategory=eucParsnips\nName=A\nAmount=2\nDefined By=edtFeet\n",
         {},
         {"[Unit 1] skipped: Its category \"eucParsnips\" is none of the program's (eucDistance, eucMass, ...)."}},
        {"no name",
         "[Unit 1]\nCategory=eucDistance\nAmount=2\nDefined By=edtFeet\n",
         {},
         {"[Unit 1] skipped: A unit needs a name."}},
        {"negative amount",
         "[A]\nCategory=eucDistance\nName=A\nAmount=-2\nDefined By=edtFeet\n",
         {},
         {"[A] skipped: The amount '-2' must be above zero."}},
        {"a name twice",
         "[Unit 1]\nCategory=eucDistance\nName=A\nAmount=2\nDefined By=edtFeet\n"
         "[Unit 2]\nCategory=eucDistance\nName=a\nAmount=3\nDefined By=edtFeet\n",
         {"A"},
         {"[Unit 2] skipped: Distance (Length) already has a unit named \"a\"."}},
        {"defined through a later one",
         "[Unit 1]\nCategory=eucDistance\nName=B\nAmount=2\nDefined By=A\n"
         "[Unit 2]\nCategory=eucDistance\nName=A\nAmount=3\nDefined By=edtFeet\n",
         {"A", "B"},
         {}},
        {"a ring",
         "[Unit 1]\nCategory=eucDistance\nName=B\nAmount=2\nDefined By=A\n"
         "[Unit 2]\nCategory=eucDistance\nName=A\nAmount=3\nDefined By=B\n"
         "[Unit 3]\nCategory=eucMass\nName=Bags\nAmount=50\nDefined By=emtKilograms\n",
         {"Bags"},
         {"[Unit 1] skipped: The unit \"B\" is defined through \"A\", which is skipped too.",
          "[Unit 2] skipped: The unit \"A\" is defined through \"B\", which is skipped too."}},
        {"defined through a damaged one",
         "[Unit 1]\nCategory=eucDistance\nName=B\nAmount=2\nDefined By=A\n"
         "[Unit 2]\nCategory=eucDistance\nName=A\nAmount=0\nDefined By=edtFeet\n",
         {},
         {"[Unit 1] skipped: The unit \"B\" is defined through \"A\", which is skipped too.",
          "[Unit 2] skipped: The amount '0' must be above zero."}},
        {"keys before any section are no unit", "Name=A\nAmount=2\n", {}, {}},
    };
    for (const auto& c : cases) {
        writeWhole(path, c.text);
        // The cases show the rules. Names are compared without case, and the first one wins. A
        // unit may be defined through a later section, and it then loads after that unit. A ring
        // of definitions skips every unit in it but keeps unrelated ones. A unit defined through a
        // skipped one is skipped too. Section names need not be "Unit N". Keys before any section
        // are ignored silently.
        const LoadedOwnUnits loaded = OwnUnitsFile(path).Load();
        EXPECT_EQ(NamesOf(loaded.units), c.units) << c.name;
        std::vector<std::string> problems;
        for (const std::string& problem : c.problems)
            problems.push_back(path + ": " + problem);
        EXPECT_EQ(loaded.problems, problems) << c.name;
        // Loading never rewrites the file, whatever damage it finds.
        EXPECT_EQ(readWhole(path), c.text) << c.name;
    }
}

TEST_F(OwnUnitsFileTest, AFileThatCannotBeReadStopsNothing)
{
    std::filesystem::create_directory(path);
    // Read only reports what is wrong and leaves the folder where it is.
    const LoadedOwnUnits read = OwnUnitsFile(path).Read();
    EXPECT_TRUE(read.units.Units().empty());
    EXPECT_EQ(read.problems, (std::vector<std::string>{path + " is a folder; no own units were read from it."}));
    EXPECT_TRUE(std::filesystem::is_directory(path));

    const LoadedOwnUnits loaded = OwnUnitsFile(path).Load();
    EXPECT_TRUE(loaded.units.Units().empty());
    ASSERT_EQ(loaded.problems.size(), 1u);
    EXPECT_FALSE(std::filesystem::is_directory(path));  // kept aside, so that a save can write the file

    // Clears the path before writing a file there.
    std::filesystem::remove(path);
    // The \x01 byte makes Unit 1's Name line no text, so that line is passed over. Unit 1 then has
    // no name and is skipped, while Unit 2 still loads. The count of such lines is reported before
    // the section problems.
    writeWhole(path,
               std::string("[Unit 1]\nCategory=eucDistance\nName=A\x01\nAmount=2\nDefined By=edtFeet\n"
                           "[Unit 2]\nCategory=eucDistance\nName=B\nAmount=3\nDefined By=edtFeet\n"));
    const LoadedOwnUnits binary = OwnUnitsFile(path).Read();
    EXPECT_EQ(NamesOf(binary.units), std::vector<std::string>{"B"});
    EXPECT_EQ(binary.problems,
              (std::vector<std::string>{path + ": 1 line(s) that are no text were passed over.",
                                        path + ": [Unit 1] skipped: A unit needs a name."}));
}

}  // namespace
}  // namespace pelbrook
