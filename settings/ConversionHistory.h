// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace pelbrook {

// One conversion the user saw: when, the category and its two units as codes, the From
// text as typed and the line the Copy button gives for it.
struct HistoryEntry {
    std::string time;  // "2026-12-13 10:25"
    std::int32_t category = 0;
    std::int32_t from = 0;
    std::int32_t to = 0;
    std::string fromText;
    std::string line;
    bool operator==(const HistoryEntry&) const = default;
};

inline constexpr std::size_t kHistoryLength = 100;

// The conversions, newest first, and whether the file they came from may be replaced: one
// that is there but cannot be read (a folder, a binary or huge file) is left alone. A
// history that is still as it was read leaves its file as it is, byte for byte.
struct ConversionHistory {
    std::vector<HistoryEntry> entries;
    bool replaceable = true;
    std::vector<HistoryEntry> asRead;
};

// Puts the entry first and drops what falls past the last 100. The conversion entered last,
// entered again at another time, is not repeated. Tabs and line breaks become blanks.
void AddToHistory(std::vector<HistoryEntry>& entries, HistoryEntry entry);

// One entry a line, newest first: time, category, From unit, To unit, From text and the
// line, separated by tabs. A line that does not read so is passed over.
std::vector<HistoryEntry> ReadHistory(std::string_view text);
std::string HistoryText(const std::vector<HistoryEntry>& entries);

// The history kept beside the settings file: "<folder><name>-history.txt".
std::string HistoryPath(const std::string& folder, const std::string& name);
// Reads it tolerantly; a file that cannot be read gives no entries and is not replaceable.
ConversionHistory LoadHistory(const std::string& path);
// Writes it whole and atomically, unless it is not replaceable or still as it was read
// (so nothing is created while there is nothing to keep). Raises ESettingsWriteError.
void SaveHistory(const std::string& path, const ConversionHistory& history);

}  // namespace pelbrook
