// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "settings/ConversionHistory.h"

#include "tests/settings/SettingsFixture.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace pelbrook {
namespace {

// Builds an entry for a feet-to-metres conversion with codes 1, 8, 0, the given input and a
// matching result line. The time has a fixed default, so repeated calls build equal entries.
HistoryEntry feet(const std::string& value, const std::string& time = "2026-12-13 10:25")
{
    return {time, 1, 8, 0, value, value + " Feet = ? Metres"};
}

TEST(ConversionHistory, NewestFirstNoRepeatAndAtMostAHundred)
{
    std::vector<HistoryEntry> entries;
    AddToHistory(entries, feet("1"));
    AddToHistory(entries, feet("2"));
    // Same input and codes as the newest entry but a later time: nothing is added, and the entry
    // already there keeps its earlier time.
    AddToHistory(entries, feet("2", "2026-12-13 10:26"));  // the same conversion, later
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0].fromText, "2");
    EXPECT_EQ(entries[0].time, "2026-12-13 10:25");
    AddToHistory(entries, feet("1"));
    EXPECT_EQ(entries.size(), 3u) << "only the conversion entered last is not repeated";
    // 150 more additions pass the cap, and the 100 newest stay, from "149" at the front to "50" at
    // the back.
    for (int i = 0; i < 150; ++i)
        AddToHistory(entries, feet(std::to_string(i)));
    ASSERT_EQ(entries.size(), kHistoryLength);
    EXPECT_EQ(entries.front().fromText, "149");
    EXPECT_EQ(entries.back().fromText, "50");
}

TEST(ConversionHistory, TabsAndLineBreaksCannotSplitAnEntry)
{
    std::vector<HistoryEntry> entries;
    // Adding turns tabs and line breaks inside the texts into blanks, so the tab-separated,
    // one-line-per-entry text reads back as the same entries.
    AddToHistory(entries, {"t", 1, 8, 0, "1\t2\n3", "line\r\n"});
    EXPECT_EQ(ReadHistory(HistoryText(entries)), entries);
    EXPECT_EQ(entries.front().fromText, "1 2 3");
}

TEST(ConversionHistory, ReadTolerantly)
{
    // Only the first and last lines give entries. The others have too few fields, a letter where a
    // code belongs, an empty result field, or nothing at all. CRLF endings and a missing final
    // line end are both read.
    const std::string text = "2026-12-13 10:25\t1\t8\t0\t3\t3 Feet = 0.9144 Metres\r\n"
                             "too\tfew\tfields\n"
                             "t\tx\t8\t0\t3\tnot a category\n"
                             "t\t1\t8\t0\t3\t\n"  // no line
                             "\n"
                             "t\t4\t1\t2\t5\t5 a = b c";  // no line end at the last
    const std::vector<HistoryEntry> expected{{"2026-12-13 10:25", 1, 8, 0, "3", "3 Feet = 0.9144 Metres"},
                                             {"t", 4, 1, 2, "5", "5 a = b c"}};
    EXPECT_EQ(ReadHistory(text), expected);
}

TEST(ConversionHistory, SavedBesideTheSettingsAndNeverOverAnUnreadableFile)
{
    ScratchFolder folder;
    const std::string path = HistoryPath(folder.file(""), "tester");
    EXPECT_EQ(path, folder.file("tester-history.txt"));

    // With nothing to keep, no file is made. Once a file exists, clearing the history empties it
    // instead.
    SaveHistory(path, {});
    EXPECT_FALSE(std::filesystem::exists(path)) << "nothing to keep, no file made";
    ConversionHistory history;
    AddToHistory(history.entries, feet("3"));
    SaveHistory(path, history);
    EXPECT_EQ(LoadHistory(path).entries, history.entries);
    // A line that is no entry is appended. Loading skips it, yet saving the history as loaded
    // writes the file back unchanged, that line included.
    writeWhole(path, readWhole(path) + "a damaged line\n");
    ConversionHistory loaded = LoadHistory(path);
    SaveHistory(path, loaded);
    EXPECT_EQ(readWhole(path), HistoryText(history.entries) + "a damaged line\n")
        << "a history left as it was read keeps its file byte for byte";
    loaded.entries.clear();
    SaveHistory(path, loaded);
    EXPECT_EQ(readWhole(path), "") << "a cleared history empties the file";

    std::filesystem::remove(path);
    // A folder at the history path can't be read as a file. Loading gives no entries and a history
    // that is not replaceable, and saving that history leaves the folder in place.
    std::filesystem::create_directory(path);
    const ConversionHistory unreadable = LoadHistory(path);
    EXPECT_TRUE(unreadable.entries.empty());
    EXPECT_FALSE(unreadable.replaceable);
    SaveHistory(path, unreadable);
    EXPECT_TRUE(std::filesystem::is_directory(path));
}

}  // namespace
}  // namespace pelbrook
