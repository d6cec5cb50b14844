// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "settings/SettingsTable.h"
#include "settings/ShellSettings.h"
#include "tests/settings/SettingsFixture.h"

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pelbrook {
namespace {

namespace fs = std::filesystem;

// Any placement text works here; the tests only check that it is written as MainForm under
// [Common] and read back unchanged.
constexpr const char* Placement = "200,0,1,100,120,810,520";

// The exact file a save makes from the built-in values. Sections and keys appear in this order, a
// blank line ends each section, and colours and Booleans use the forms the ValueForms tests cover.
constexpr const char* FirstStartText = "[Common]\n"
                                       "MainForm=200,0,1,100,120,810,520\n"
                                       "\n"
                                       "[Defaults]\n"
                                       "Hint Colour=clInfoBk\n"
                                       "Hint State=1\n"
                                       "Hint Pause=500\n"
                                       "Hint Hide Pause=5000\n"
                                       "Hint Short Pause=50\n"
                                       "Read Only Color=16777200\n"
                                       "On Focus Color=8454143\n"
                                       "No TabStops on ReadOnly=1\n"
                                       "Show Exit Btn=1\n"
                                       "Tab Displayed=0\n"
                                       "Decimal Places=4\n"
                                       "Language=0\n"
                                       "Calc in Radians=1\n"
                                       "Prefix Functions=1\n"
                                       "Precedence=1\n"
                                       "Inch Fraction=16\n"
                                       "Significant Figures=6\n"
                                       "Show Significant Figures=0\n"
                                       "Keep History=1\n";

class SettingsStore : public ::testing::Test {
protected:
    ScratchFolder folder;
    SettingsPlaces places;
    // Declared after folder because its path comes from it, and members are built in declaration
    // order.
    SettingsFile file{folder.file("user.cfg")};

    // Finds the table row whose key matches exactly, case included, and returns what places holds
    // for it. An unknown key fails the test and gives 0.
    std::int32_t held(const char* key) const
    {
        for (const SettingRow& row : SettingsTable()) {
            if (std::string_view(row.key) == key)
                return row.held(places.homes);
        }
        ADD_FAILURE() << "no key " << key;
        return 0;
    }
};

TEST_F(SettingsStore, FirstStartWritesTheWholeFileInOrder)
{
    // With no file on disk the load changes nothing, so the save writes only built-in values.
    LoadSettings(file, places.homes);  // nothing there yet
    SaveSettings(file, places.homes, Placement);
    EXPECT_EQ(readWhole(file.Path()), FirstStartText);
}

TEST_F(SettingsStore, EveryKeyRoundTrips)
{
    // Aggregate assignment in ShellSettings's field order. The Hint Colour check below shows that
    // the first field is that colour.
    places.shell = {TQelColor::fromRgb(1, 2, 3), 0, 10, 20, 30, false, 16, 18, 1, false, 64, 12, true, false};
    places.uiCtrl.ColorSet().SetROColor(clBtnFace);
    places.uiCtrl.ColorSet().SetFocusColor(clAqua);
    places.noTabStopOnReadOnly = false;
    places.calculator = {false, false};
    SaveSettings(file, places.homes, Placement);

    // The fresh set is compared on every row of the table, not only on the rows changed above.
    SettingsPlaces reloaded;
    LoadSettings(file, reloaded.homes);
    for (const SettingRow& row : SettingsTable())
        EXPECT_EQ(row.held(reloaded.homes), row.held(places.homes)) << row.key;
    EXPECT_EQ(reloaded.uiCtrl.ColorSet().HotColor(), clAqua) << "the hot colour follows the focus colour";
    // The read-only colour goes out as a signed decimal, the form IntegersKeepTheirMinus expects
    // for clBtnFace.
    EXPECT_NE(readWhole(file.Path()).find("Read Only Color=-16777201\n"), std::string::npos);
    // fromRgb(1, 2, 3) is written as $00030201: red sits in the lowest byte and blue in the third.
    EXPECT_NE(readWhole(file.Path()).find("Hint Colour=$00030201\n"), std::string::npos);
}

struct FileTextCase {
    const char* name;
    const char* text;
    const char* key;
    std::int32_t expected;
};

TEST_F(SettingsStore, FileTextsReadBack)
{
    // Each case writes a new file and loads it into fresh built-in values, then checks only the
    // named key. A rejected value therefore shows as that key's default: Decimal Places=$0A reads
    // as 10, but Decimal Places=99 is out of range and gives 4.
    const FileTextCase cases[] = {
        {"a plain value", "[Defaults]\nHint Pause=750\n", "Hint Pause", 750},
        {"keys ignore case", "[defaults]\nhint pause=751\n", "Hint Pause", 751},
        {"blanks around the equals sign", "[Defaults]\nHint Pause = 752\n", "Hint Pause", 752},
        {"hexadecimal", "[Defaults]\nDecimal Places=$0A\n", "Decimal Places", 10},
        {"tab outside its range gives the default", "[Defaults]\nTab Displayed=40\n", "Tab Displayed", 0},
        {"negative tab gives the default", "[Defaults]\nTab Displayed=-3\n", "Tab Displayed", 0},
        {"language outside its range gives the default", "[Defaults]\nLanguage=7\n", "Language", 0},
        {"decimals outside their range give the default", "[Defaults]\nDecimal Places=99\n", "Decimal Places", 4},
        {"negative pause gives the default", "[Defaults]\nHint Pause=-1\n", "Hint Pause", 500},
        {"unreadable integer keeps the default", "[Defaults]\nDecimal Places=four\n", "Decimal Places", 4},
        {"unreadable hint colour keeps the default", "[Defaults]\nHint Colour=clPuce\n", "Hint Colour",
         clInfoBk.toInteger()},
        {"hint colour by name", "[Defaults]\nHint Colour=clyellow\n", "Hint Colour", clYellow.toInteger()},
        {"hint colour as integer", "[Defaults]\nHint Colour=$00563412\n", "Hint Colour", 0x563412},
        {"Boolean as any non-zero integer", "[Defaults]\nShow Exit Btn=0\nCalc in Radians=2\n", "Show Exit Btn", 0},
        {"key in the wrong section is not read", "[Common]\nLanguage=1\n", "Language", 0},
        {"windows line ends", "[Defaults]\r\nHint State=0\r\n", "Hint State", 0},
        {"inch fraction", "[Defaults]\nInch Fraction=32\n", "Inch Fraction", 32},
        {"a file from before the inch fraction", "[Defaults]\nLanguage=1\n", "Inch Fraction", 16},
        {"inch fraction outside its range gives the default", "[Defaults]\nInch Fraction=128\n", "Inch Fraction", 16},
        {"inch fraction inside the range but not offered", "[Defaults]\nInch Fraction=20\n", "Inch Fraction", 16},
        {"significant figures", "[Defaults]\nSignificant Figures=12\n", "Significant Figures", 12},
        {"no significant figures give the default", "[Defaults]\nSignificant Figures=0\n", "Significant Figures", 6},
        {"figures past 19 give the default", "[Defaults]\nSignificant Figures=30\n", "Significant Figures", 6},
        {"significant figures chosen", "[Defaults]\nShow Significant Figures=1\n", "Show Significant Figures", 1},
        {"history not kept", "[Defaults]\nKeep History=0\n", "Keep History", 0},
        {"read-only colour with its minus", "[Defaults]\nRead Only Color=-16777201\n", "Read Only Color",
         clBtnFace.toInteger()},
    };
    for (const FileTextCase& c : cases) {
        writeWhole(file.Path(), c.text);
        SettingsPlaces read;
        LoadSettings(file, read.homes);
        for (const SettingRow& row : SettingsTable()) {
            if (std::string_view(row.key) == c.key) {
                EXPECT_EQ(row.held(read.homes), c.expected) << c.name;
            }
        }
    }
}

TEST_F(SettingsStore, PrefixAndPrecedenceFallBackToOnWhateverIsHeld)
{
    // Only Precedence is in the file. Prefix functions, held false, still ends true, while
    // precedence, held true, yields to the file's 0.
    writeWhole(file.Path(), "[Defaults]\nPrecedence=0\n");
    places.calculator = {false, true};
    LoadSettings(file, places.homes);
    EXPECT_TRUE(places.calculator.prefixFunctions);
    EXPECT_FALSE(places.calculator.precedence);
}

TEST_F(SettingsStore, AMissingKeyKeepsTheHeldValue)
{
    writeWhole(file.Path(), "[Defaults]\nLanguage=1\n");
    // Decimal Places is absent from the file, so the 9 set here survives, while the Language key
    // that is present is read.
    places.shell.decimalPlaces = 9;
    LoadSettings(file, places.homes);
    EXPECT_EQ(places.shell.decimalPlaces, 9);
    EXPECT_EQ(places.shell.language, 1);
}

TEST_F(SettingsStore, SavingKeepsWhatItDoesNotKnowAndDropsColourAndFont)
{
    // Holds a comment, an unknown section, unknown keys in both known sections, and the colour and
    // font keys under [Common] that a save drops.
    writeWhole(file.Path(),
               "; written by hand\n[Extra]\nOwn Key=kept value\n\n[Common]\nMainFormColor=5\nMainFormFont=x\n"
               "Other=7\n\n[Defaults]\nDecimal Places=7\nFuture Key=yes\n");
    LoadSettings(file, places.homes);
    SaveSettings(file, places.homes, Placement);
    const std::string text = readWhole(file.Path());
    EXPECT_NE(text.find("; written by hand\n"), std::string::npos);
    EXPECT_NE(text.find("[Extra]\nOwn Key=kept value\n"), std::string::npos);
    EXPECT_NE(text.find("Other=7\n"), std::string::npos);
    EXPECT_NE(text.find("Future Key=yes\n"), std::string::npos);
    EXPECT_NE(text.find("Decimal Places=7\n"), std::string::npos);
    EXPECT_EQ(text.find("MainFormColor"), std::string::npos);
    EXPECT_EQ(text.find("MainFormFont"), std::string::npos);
    // The placement passed to the save reads back from the file exactly.
    EXPECT_EQ(ReadPlacementText(file), Placement);
}

TEST_F(SettingsStore, SavingKeepsTheFilesPermissions)
{
    writeWhole(file.Path(), "[Defaults]\n");
    // Owner read-write plus group read. Masking with perms::all below keeps the file-type bits out
    // of the comparison.
    fs::permissions(file.Path(), fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    SaveSettings(file, places.homes, Placement);
    EXPECT_EQ(fs::status(file.Path()).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
}

// The file cannot be written: saving raises the error naming the path and leaves what is
// there untouched.
class UnusableFile : public SettingsStore {
protected:
    // decimalPlaces is set to 11 first, so the check after loading shows the load left the held
    // value alone. The save must then throw ESettingsWriteError whose text ends in the exact path,
    // and must leave no temporary file.
    void expectDefaultsAndRefusedSave(const std::string& path)
    {
        SettingsFile unusable(path);
        places.shell.decimalPlaces = 11;
        LoadSettings(unusable, places.homes);
        EXPECT_EQ(places.shell.decimalPlaces, 11);
        try {
            SaveSettings(unusable, places.homes, Placement);
            ADD_FAILURE() << "saving to " << path << " did not fail";
        } catch (const ESettingsWriteError& error) {
            EXPECT_EQ(std::string(error.what()), "Unable to write to " + path);
        }
        EXPECT_TRUE(leftoverTemporaries().empty());
    }

    std::vector<std::string> leftoverTemporaries() const
    {
        // Walks the whole scratch folder, so a file carrying the .pelbrook-save- marker is found
        // in any subfolder.
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder.path())) {
            if (entry.path().filename().string().find(".pelbrook-save-") != std::string::npos)
                names.push_back(entry.path().string());
        }
        return names;
    }
};

TEST_F(UnusableFile, FolderIsARegularFile)
{
    writeWhole(folder.file("plain"), "not a folder");
    // The path runs through a regular file, so the folder it names can be neither read nor
    // created.
    expectDefaultsAndRefusedSave(folder.file("plain") + "/user.cfg");
    EXPECT_EQ(readWhole(folder.file("plain")), "not a folder");
}

TEST_F(UnusableFile, ReadOnlyFile)
{
    writeWhole(file.Path(), "[Defaults]\nDecimal Places=11\nHint State=0\n");
    // Owner read only: the load must still work, the save must throw, and the text must stay byte
    // for byte.
    fs::permissions(file.Path(), fs::perms::owner_read);
    SettingsFile readOnly(file.Path());
    LoadSettings(readOnly, places.homes);
    EXPECT_EQ(places.shell.hintState, 0) << "a read-only file is still read";
    EXPECT_THROW(SaveSettings(readOnly, places.homes, Placement), ESettingsWriteError);
    EXPECT_EQ(readWhole(file.Path()), "[Defaults]\nDecimal Places=11\nHint State=0\n");
}

TEST_F(UnusableFile, EmptyFileIsMerelyEmpty)
{
    // A zero-length file loads like a missing one and saves to the full first-start text.
    writeWhole(file.Path(), "");
    LoadSettings(file, places.homes);
    SaveSettings(file, places.homes, Placement);
    EXPECT_EQ(readWhole(file.Path()), FirstStartText);
}

// A disk that fills during the write: the file size limit makes the write fail part way.
TEST_F(UnusableFile, FullDiskLeavesTheOldFile)
{
    const std::string old = "[Defaults]\nDecimal Places=11\n";
    writeWhole(file.Path(), old);
    // The size limit and the ignored signal are set in a forked child, so they never touch the
    // test process.
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        // With SIGXFSZ ignored, a write past the limit fails with an error instead of killing the
        // process, so the save sees the failure.
        std::signal(SIGXFSZ, SIG_IGN);
        // 64 bytes is well under the length of the text the save writes, so the write stops part
        // way.
        const rlimit limit{64, 64};
        ::setrlimit(RLIMIT_FSIZE, &limit);
        // The child exits with 0 only when the save throws ESettingsWriteError, and with 1 on a
        // normal return. Any other exception ends it abnormally and fails the WIFEXITED check.
        // _exit skips the child's copy of the test framework's cleanup.
        try {
            SaveSettings(file, places.homes, Placement);
        } catch (const ESettingsWriteError&) {
            ::_exit(0);
        }
        ::_exit(1);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ASSERT_TRUE(WIFEXITED(status));
    EXPECT_EQ(WEXITSTATUS(status), 0) << "the save did not report the failed write";
    // The old content must survive the failed save untouched.
    EXPECT_EQ(readWhole(file.Path()), old);
    EXPECT_TRUE(leftoverTemporaries().empty());
}

}  // namespace
}  // namespace pelbrook
