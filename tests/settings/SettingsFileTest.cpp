// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "settings/SettingsTable.h"
#include "settings/ShellSettings.h"
#include "tests/settings/SettingsFixture.h"

#include <gtest/gtest.h>

#include <cctype>
#include <chrono>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pelbrook {
namespace {

namespace fs = std::filesystem;

// The window placement each save writes; it goes to the MainForm key under [Common].
constexpr const char* Placement = "200,0,1,100,120,810,520";

class SettingsFileTest : public ::testing::Test {
protected:
    ScratchFolder folder;
    SettingsPlaces places;
    // Declared after folder, so the folder exists when the file path is made from it.
    SettingsFile file{folder.file("user.cfg")};

    // Files of the folder whose names start with the prefix.
    std::vector<std::string> filesStartingWith(const std::string& prefix) const
    {
        // Returns full paths in directory iteration order, which is unspecified; the tests only
        // count the entries or take the single one.
        std::vector<std::string> names;
        for (const fs::directory_entry& entry : fs::directory_iterator(folder.path())) {
            if (entry.path().filename().string().starts_with(prefix))
                names.push_back(entry.path().string());
        }
        return names;
    }
};

// Only temporary files of our own saves are ever removed: a user's dotfiles beside the
// settings file stay, whatever their names.
TEST_F(SettingsFileTest, OnlyOldTemporariesOfOurSavesAreRemoved)
{
    // Our temporaries are named as a dot, the settings file name, ".pelbrook-save-" and six
    // characters. Of the two, one is old and the other young.
    const fs::path oldOurs = folder.path() / ".user.cfg.pelbrook-save-Ab3dE9";
    const fs::path youngOurs = folder.path() / ".user.cfg.pelbrook-save-Zy8xW7";
    // Names close to ours that differ in suffix or base file name: none of them may be touched.
    const std::vector<fs::path> usersOwn = {folder.path() / ".user.cfg.backup", folder.path() / ".user.cfg.2024v1",
                                            folder.path() / ".user.cfg.Ab3dE9",
                                            folder.path() / ".other.cfg.pelbrook-save-Ab3dE9"};
    for (const fs::path& path : usersOwn)
        writeWhole(path.string(), "mine\n");
    writeWhole(oldOurs.string(), "[Defaults]\n");
    writeWhole(youngOurs.string(), "[Defaults]\n");
    // The times are set after every file is written, because writing would reset them.
    for (const fs::path& path : usersOwn)
        fs::last_write_time(path, fs::file_time_type::clock::now() - std::chrono::hours(1));
    fs::last_write_time(oldOurs, fs::file_time_type::clock::now() - std::chrono::hours(1));
    fs::last_write_time(youngOurs, fs::file_time_type::clock::now() - std::chrono::minutes(1));

    // The cleanup of old temporaries happens as part of a save.
    SaveSettings(file, places.homes, Placement);

    EXPECT_FALSE(fs::exists(oldOurs));
    EXPECT_TRUE(fs::exists(youngOurs)) << "maybe another instance's save in progress";
    for (const fs::path& path : usersOwn)
        EXPECT_EQ(readWhole(path), "mine\n") << path;
    // Only the young temporary remains; the save's own temporary is gone once it has finished.
    EXPECT_EQ(filesStartingWith(".user.cfg.pelbrook-save-").size(), 1u) << "the save left its own temporary";
}

// The usual dotfile set-up: the settings file is a link into another folder. The save
// replaces the target in its own folder, keeps its mode, and the link stays a link.
TEST_F(SettingsFileTest, ASymbolicLinkIsWrittenThrough)
{
    fs::create_directory(folder.path() / "dotfiles");
    const fs::path target = folder.path() / "dotfiles" / "pelbrook.cfg";
    writeWhole(target.string(), "[Defaults]\nDecimal Places=9\n");
    fs::permissions(target, fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    // The link target is relative, so it is resolved from the link's folder; the target's mode is
    // owner read/write plus group read.
    fs::create_symlink("dotfiles/pelbrook.cfg", file.Path());

    LoadSettings(file, places.homes);
    EXPECT_EQ(places.shell.decimalPlaces, 9);
    places.shell.decimalPlaces = 12;
    SaveSettings(file, places.homes, Placement);

    ASSERT_TRUE(fs::is_symlink(file.Path()));
    EXPECT_EQ(fs::read_symlink(file.Path()), "dotfiles/pelbrook.cfg");
    EXPECT_NE(readWhole(target).find("Decimal Places=12\n"), std::string::npos);
    // The replaced target keeps its mode instead of getting the mode of a freshly made file.
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all,
              fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read);
    EXPECT_TRUE(filesStartingWith(".user.cfg.pelbrook-save-").empty()) << "the temporary goes beside the target";
}

TEST_F(SettingsFileTest, ADanglingLinkGetsItsTargetCreated)
{
    fs::create_directory(folder.path() / "dotfiles");
    const fs::path target = folder.path() / "dotfiles" / "pelbrook.cfg";
    // The link points at an absolute path that does not exist yet.
    fs::create_symlink(target, file.Path());
    LoadSettings(file, places.homes);
    SaveSettings(file, places.homes, Placement);
    ASSERT_TRUE(fs::is_symlink(file.Path()));
    EXPECT_EQ(fs::read_symlink(file.Path()), target);
    EXPECT_NE(readWhole(target).find("[Defaults]\nHint Colour=clInfoBk\n"), std::string::npos);
    // A target the save creates gets owner read and write only.
    EXPECT_EQ(fs::status(target).permissions() & fs::perms::all, fs::perms::owner_read | fs::perms::owner_write);
}

// A file with every oddity a person's editor or hand leaves: a byte order mark, CRLF line
// ends, a line without "=", blanks around "=", a key twice, a multi-line value, two sections
// differing only in case, comments at the end and no line end on the last line. Every key
// of ours is there with the value the run holds.
constexpr const char* OddFile = "\xEF\xBB\xBF; kept by hand\r\n"
                                "[Common]\r\n"
                                "MainForm = 200,0,1,100,120,810,520\r\n"
                                "\r\n"
                                "[Defaults]\r\n"
                                "Hint Colour = clinfobk\r\n"
                                "Hint State=1\r\n"
                                "Hint Pause=500\r\n"
                                "Hint Hide Pause=5000\r\n"
                                "Hint Short Pause=50\r\n"
                                "Read Only Color=16777200\r\n"
                                "On Focus Color=$0080FFFF\r\n"
                                "this line has no equals sign\r\n"
                                "No TabStops on ReadOnly=1\r\n"
                                "Show Exit Btn=1\r\n"
                                "Tab Displayed=0\r\n"
                                "Decimal Places=3\r\n"
                                "Decimal Places\t=  7   \r\n"
                                "Language=0\r\n"
                                "Calc in Radians=1\r\n"
                                "Prefix Functions=1\r\n"
                                "Precedence=1\r\n"
                                "Inch Fraction=16\r\n"
                                "Significant Figures=6\r\n"
                                "Show Significant Figures=0\r\n"
                                "Keep History=1\r\n"
                                "Notes=<<<END\r\n"
                                "a value over\r\n"
                                "Decimal Places=11\r\n"
                                "END\r\n"
                                "\r\n"
                                "[other]\r\n"
                                "Key=lower\r\n"
                                "[Other]\r\n"
                                "Key=upper\r\n"
                                "; a comment at the end\r\n"
                                "# and another, without a line end";

// Loads OddFile before each test and keeps what was loaded, so saves can write only what changed
// since then.
class OddFileTest : public SettingsFileTest {
protected:
    void SetUp() override
    {
        writeWhole(file.Path(), OddFile);
        loaded = LoadSettings(file, places.homes);
    }

    // Replaces the first occurrence in the untouched OddFile text; a missing `from` records a
    // failure.
    std::string withReplaced(const std::string& from, const std::string& to) const
    {
        std::string text = OddFile;
        const std::size_t at = text.find(from);
        EXPECT_NE(at, std::string::npos) << from;
        return text.replace(at, from.size(), to);
    }

    LoadedSettings loaded;
};

TEST_F(OddFileTest, ARunThatChangesNothingLeavesEveryByte)
{
    // The "Decimal Places=11" inside the <<<END value is part of that value, and of the two real
    // Decimal Places keys the later one, 7, wins.
    EXPECT_EQ(places.shell.decimalPlaces, 7) << "the last of two equal keys counts, not a line inside a value";
    EXPECT_TRUE(loaded.complaint.empty()) << loaded.complaint;
    const auto before = fs::last_write_time(file.Path());
    // Passing what was loaded lets the save compare against it; here the run holds exactly what
    // was read.
    SaveSettings(file, places.homes, Placement, &loaded);
    EXPECT_EQ(readWhole(file.Path()), OddFile);
    EXPECT_EQ(fs::last_write_time(file.Path()), before) << "nothing to write, so the file is not replaced";
}

TEST_F(OddFileTest, AChangedValueChangesOnlyItsLine)
{
    places.shell.decimalPlaces = 12;
    places.shell.hintColour = clYellow;
    SaveSettings(file, places.homes, "200,0,1,140,120,850,520", &loaded);
    // The new value keeps the tab and blanks around it.
    std::string expected = withReplaced("Decimal Places\t=  7   \r\n", "Decimal Places\t=  12   \r\n");
    // 22 is the length of "Hint Colour = clinfobk". The value read as "clinfobk" is replaced with
    // the program's own spelling of the new colour.
    expected.replace(expected.find("Hint Colour = clinfobk"), 22, "Hint Colour = clYellow");
    // 34 is the length of the whole MainForm line, so the new placement replaces the old value in
    // place.
    expected.replace(expected.find("MainForm = 200,0,1,100,120,810,520"), 34, "MainForm = 200,0,1,140,120,850,520");
    EXPECT_EQ(readWhole(file.Path()), expected);
}

TEST_F(OddFileTest, AMissingKeyIsAddedAtTheEndOfItsSection)
{
    const std::string withoutTab = withReplaced("Tab Displayed=0\r\n", "");
    writeWhole(file.Path(), withoutTab);
    SaveSettings(file, places.homes, Placement, &loaded);
    std::string expected = withoutTab;
    // The added key goes right after "\r\nEND\r\n" (7 characters), the end of the multi-line value
    // that is the section's last entry, and before the blank line.
    expected.insert(expected.find("\r\nEND\r\n") + 7, "Tab Displayed=0\r\n");
    EXPECT_EQ(readWhole(file.Path()), expected) << "after the section's last entry, with the file's line end";
}

// Two windows on one file: each writes only what it changed, on the file as it is then.
TEST_F(SettingsFileTest, TwoInstancesKeepEachOthersChanges)
{
    writeWhole(file.Path(), "[Defaults]\nDecimal Places=4\nTab Displayed=0\n");
    SettingsPlaces first;
    SettingsPlaces second;
    const LoadedSettings firstLoaded = LoadSettings(file, first.homes);
    // Both instances load the same file before either saves.
    const LoadedSettings secondLoaded = LoadSettings(file, second.homes);
    first.shell.decimalPlaces = 9;
    second.shell.tabDisplayed = 5;
    SaveSettings(file, first.homes, Placement, &firstLoaded);
    // The second save applies only its own change to the file as the first save left it; the
    // placement is written by whichever saves last.
    SaveSettings(file, second.homes, "200,0,1,300,120,1010,520", &secondLoaded);

    SettingsPlaces after;
    LoadSettings(file, after.homes);
    EXPECT_EQ(after.shell.decimalPlaces, 9) << "the first instance's change was overwritten";
    EXPECT_EQ(after.shell.tabDisplayed, 5);
    EXPECT_EQ(ReadPlacementText(file), "200,0,1,300,120,1010,520") << "the last one moved its window";
}

// Two processes that each load, change their own key and save, many times and at once. The
// other process never writes a key it did not change, so each must find its own key as it
// left it at every load: the lock file keeps a save from writing what it read before the
// other's save.
TEST_F(SettingsFileTest, ConcurrentSavesOfTwoProcessesLoseNothing)
{
    constexpr int Rounds = 150;
    // Creates the file before the children start, so each of them loads an existing file.
    SaveSettings(file, places.homes, Placement);
    auto run = [this](bool pauses) {
        // Each process owns one key and remembers the value it last saved there. The first round
        // expects the value the parent's places hold, which is the one just saved.
        std::int32_t last = pauses ? places.shell.hintPause : places.shell.hintHidePause;
        for (int round = 1; round <= Rounds; ++round) {
            SettingsPlaces own;
            const LoadedSettings loaded = LoadSettings(file, own.homes);
            std::int32_t& mine = pauses ? own.shell.hintPause : own.shell.hintHidePause;
            // A different value means a save by the other process wrote back a stale value of this
            // key.
            if (mine != last)
                return false;
            // Counting by round makes the final value of each key equal Rounds.
            mine = last = round;
            SaveSettings(file, own.homes, Placement, &loaded);
        }
        return true;
    };
    pid_t children[2];
    for (int i = 0; i < 2; ++i) {
        children[i] = ::fork();
        ASSERT_GE(children[i], 0);
        if (children[i] == 0) {
            try {
                ::_exit(run(i == 0) ? 0 : 2);
            } catch (...) {
                ::_exit(1);
            }
        }
    }
    for (pid_t child : children) {
        int status = 0;
        ::waitpid(child, &status, 0);
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << "2: a save lost the other's change";
    }
    SettingsPlaces after;
    LoadSettings(file, after.homes);
    EXPECT_EQ(after.shell.hintPause, Rounds);
    EXPECT_EQ(after.shell.hintHidePause, Rounds);
}

// Whatever lies where the settings file should be, loading reads what can be read, never
// blocks, says what is wrong, and keeps what was there; the save at exit writes a good file.
struct DamagedFile {
    const char* name;
    void (*make)(const std::string& path);
    // Also what the save at exit writes and the next load reads back.
    std::int32_t decimalsRead;  // 4 (the default) when nothing can be read
    const char* said;           // in the complaint
    bool keptAsItWas;           // the copy holds the file's bytes (else the thing was moved aside)
};

std::string textWithNul()
{
    static const char bytes[] = "[Defaults]\nDecimal Places=9\nHint\0 Pause=10\nTab Displayed=3\n";
    return std::string(bytes, sizeof bytes - 1);
}

const DamagedFile DamagedFiles[] = {
    {"one NUL in a valid file", [](const std::string& path) { writeWhole(path, textWithNul()); }, 9,
     "Line 3 of the settings file", true},
    {"binary garbage after the settings",
     [](const std::string& path) {
         // Valid lines first, then 4096 bytes of arbitrary values; the Decimal Places=2 before
         // them is still read.
         std::string garbage = "[Defaults]\nDecimal Places=2\n";
         for (int i = 0; i < 4096; ++i)
             garbage += static_cast<char>((i * 7919) & 0xFF);
         writeWhole(path, garbage);
     },
     2, "are not text and were skipped", true},
    {"a file over the size limit",
     [](const std::string& path) {
         std::string huge = "[Defaults]\nDecimal Places=2\n";
         // 50 MiB is over the 1 MiB limit, so nothing is read and the default 4 holds.
         huge.resize(50 * 1024 * 1024, '#');
         writeWhole(path, huge);
     },
     4, "is larger than 1 MiB", false},
    {"a folder", [](const std::string& path) { fs::create_directory(path); }, 4, "is a folder", false},
    {"a FIFO", [](const std::string& path) { ::mkfifo(path.c_str(), 0600); }, 4, "is a FIFO", false},
    {"a link to /dev/zero", [](const std::string& path) { fs::create_symlink("/dev/zero", path); }, 4,
     "is a device or socket", false},
};

class DamagedFileTest : public SettingsFileTest, public ::testing::WithParamInterface<DamagedFile> {};

TEST_P(DamagedFileTest, IsReadAsFarAsItCanBeKeptAsideAndReplacedAtExit)
{
    const DamagedFile& damaged = GetParam();
    damaged.make(file.Path());
    // Only a regular file is read here; reading a folder, a FIFO or a device would fail or block.
    const std::string before = fs::is_regular_file(file.Path()) ? readWhole(file.Path()) : std::string{};

    const LoadedSettings loaded = LoadSettings(file, places.homes);
    EXPECT_EQ(places.shell.decimalPlaces, damaged.decimalsRead);
    EXPECT_NE(loaded.complaint.find(damaged.said), std::string::npos) << loaded.complaint;
    // Exactly one copy is kept beside the settings file, named with the "user.cfg.unreadable-"
    // prefix.
    const std::vector<std::string> kept = filesStartingWith("user.cfg.unreadable-");
    ASSERT_EQ(kept.size(), 1u);
    EXPECT_NE(loaded.complaint.find(kept[0]), std::string::npos) << "the message names the copy";
    if (damaged.keptAsItWas)
        EXPECT_EQ(readWhole(kept[0]), before);
    else
        EXPECT_FALSE(fs::exists(file.Path())) << "moved aside";
    // Only the link was moved aside, never the device it pointed to.
    EXPECT_EQ(fs::symlink_status(fs::path("/dev/zero")).type(), fs::file_type::character);

    // Whatever was at the path, the save writes a regular file that the next load reads without
    // complaint and with the same values.
    SaveSettings(file, places.homes, Placement, &loaded);
    ASSERT_TRUE(fs::is_regular_file(file.Path()));
    SettingsPlaces next;
    EXPECT_TRUE(LoadSettings(file, next.homes).complaint.empty()) << "the next start finds a good file";
    EXPECT_EQ(next.shell.decimalPlaces, damaged.decimalsRead);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedFileTest, ::testing::ValuesIn(DamagedFiles), [](const auto& info) {
    std::string name = info.param.name;
    for (char& c : name)
        c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
});

TEST_F(SettingsFileTest, AValidFileWithANulKeepsTheLinesAroundIt)
{
    writeWhole(file.Path(), textWithNul());
    // Loading rewrites the file without the NUL line, keeping the lines before and after it; Tab
    // Displayed on the line after is still read.
    LoadSettings(file, places.homes);
    EXPECT_EQ(places.shell.tabDisplayed, 3);
    EXPECT_EQ(readWhole(file.Path()), "[Defaults]\nDecimal Places=9\nTab Displayed=3\n")
        << "the good lines stay, the copy keeps the bad one";
}

// Values outside what a setting allows are not used, nor written back: the default is
// used and saved, and the user is told.
TEST_F(SettingsFileTest, IllegalValuesGiveTheDefaultAndAreToldAndReplaced)
{
    writeWhole(file.Path(), "[Defaults]\nInch Fraction=20\nDecimal Places=99\nHint Colour=clPuce\n");
    const LoadedSettings loaded = LoadSettings(file, places.homes);
    // 20 is not an allowed fraction, so the default 16 is used; likewise 99 is above 18, so
    // Decimal Places falls back to 4.
    EXPECT_EQ(places.shell.inchFraction, 16);
    EXPECT_EQ(places.shell.decimalPlaces, 4);
    EXPECT_NE(loaded.complaint.find("\"Inch Fraction=20\" (denominator of the inch fractions) is not one of 16, 32 "
                                    "or 64; 16 is used."),
              std::string::npos)
        << loaded.complaint;
    EXPECT_NE(
        loaded.complaint.find("\"Decimal Places=99\" (decimal places at start) is not one of 0 to 18; 4 is used."),
        std::string::npos);
    EXPECT_NE(loaded.complaint.find("\"Hint Colour=clPuce\" (background colour of the tool tips) cannot be read; "
                                    "clInfoBk is used."),
              std::string::npos);
    SaveSettings(file, places.homes, Placement, &loaded);
    const std::string text = readWhole(file.Path());
    // The defaults replace the illegal values in place, in the file's original key order.
    EXPECT_NE(text.find("[Defaults]\nInch Fraction=16\nDecimal Places=4\nHint Colour=clInfoBk\n"), std::string::npos)
        << text;
}

TEST(SettingsTable, EveryBuiltInValueIsLegal)
{
    for (const SettingRow& row : SettingsTable()) {
        // Every built-in value must pass its own legal check, and every row needs a description,
        // because the complaints quote the description.
        EXPECT_TRUE(row.legal.Allows(row.builtIn)) << row.key;
        EXPECT_NE(std::string_view(row.description), "") << row.key;
    }
    EXPECT_EQ(SettingRowOf("Inch Fraction").legal.Text(), "16, 32 or 64");
    EXPECT_EQ(SettingRowOf("Decimal Places").legal.Text(), "0 to 18");
}

}  // namespace
}  // namespace pelbrook
