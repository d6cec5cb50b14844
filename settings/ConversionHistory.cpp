// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "settings/ConversionHistory.h"

#include "settings/SettingsFile.h"
#include "settings/ValueForms.h"

#include <algorithm>
#include <optional>

namespace pelbrook {

namespace {

// Tabs and line breaks would split fields or lines in the history file, so each becomes a blank.
std::string flattened(std::string text)
{
    std::replace_if(
        text.begin(), text.end(), [](char c) { return c == '\t' || c == '\n' || c == '\r'; }, ' ');
    return text;
}

// Splits at every tab: a line without one gives one field, and "a<TAB>" gives "a" and an empty
// field.
std::vector<std::string_view> fieldsOf(std::string_view line)
{
    std::vector<std::string_view> fields;
    for (;;) {
        const std::size_t tab = line.find('\t');
        fields.push_back(line.substr(0, tab));
        if (tab == std::string_view::npos)
            return fields;
        line.remove_prefix(tab + 1);
    }
}

// "2026-12-13 10:25<TAB>1<TAB>8<TAB>0<TAB>3<TAB>3 Feet = 0.9144 Metres"
std::optional<HistoryEntry> readEntry(std::string_view line)
{
    // ReadHistory splits at '\n' only, so a "\r\n" file leaves a '\r' that is dropped here.
    if (!line.empty() && line.back() == '\r')
        line.remove_suffix(1);
    const std::vector<std::string_view> fields = fieldsOf(line);
    if (fields.size() != 6)
        return std::nullopt;
    const std::optional<std::int32_t> category = ReadInteger(fields[1]);
    const std::optional<std::int32_t> from = ReadInteger(fields[2]);
    const std::optional<std::int32_t> to = ReadInteger(fields[3]);
    // An empty line field refuses the entry; an empty time or From text is accepted.
    if (!category || !from || !to || fields[5].empty())
        return std::nullopt;
    return HistoryEntry{std::string(fields[0]), *category, *from, *to, std::string(fields[4]), std::string(fields[5])};
}

bool sameConversion(const HistoryEntry& a, const HistoryEntry& b)
{
    // The time is left out on purpose, so the same conversion at another minute counts as a
    // repeat; operator== still compares the time.
    return a.category == b.category && a.from == b.from && a.to == b.to && a.fromText == b.fromText && a.line == b.line;
}

}  // namespace

void AddToHistory(std::vector<HistoryEntry>& entries, HistoryEntry entry)
{
    // Flattening first makes the repeat test compare the entry as it will be stored.
    for (std::string* text : {&entry.time, &entry.fromText, &entry.line})
        *text = flattened(std::move(*text));
    // Only the newest entry is compared, so an older identical conversion can appear again further
    // down.
    if (!entries.empty() && sameConversion(entries.front(), entry))
        return;
    entries.insert(entries.begin(), std::move(entry));
    // The oldest entries fall off the end, keeping at most kHistoryLength.
    if (entries.size() > kHistoryLength)
        entries.resize(kHistoryLength);
}

std::vector<HistoryEntry> ReadHistory(std::string_view text)
{
    std::vector<HistoryEntry> entries;
    // Reading stops after kHistoryLength good entries; lines that are passed over do not count
    // toward it.
    while (!text.empty() && entries.size() < kHistoryLength) {
        const std::size_t end = text.find('\n');
        if (std::optional<HistoryEntry> entry = readEntry(text.substr(0, end)))
            entries.push_back(std::move(*entry));
        // A last line without '\n' takes the rest of the text, which ends the loop.
        text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    }
    return entries;
}

std::string HistoryText(const std::vector<HistoryEntry>& entries)
{
    std::string text;
    // Every entry ends with '\n', the codes are written in decimal, and the fields are
    // tab-separated, matching what readEntry expects.
    for (const HistoryEntry& entry : entries)
        text += entry.time + '\t' + std::to_string(entry.category) + '\t' + std::to_string(entry.from) + '\t'
            + std::to_string(entry.to) + '\t' + entry.fromText + '\t' + entry.line + '\n';
    return text;
}

std::string HistoryPath(const std::string& folder, const std::string& name)
{
    return folder + name + "-history.txt";
}

ConversionHistory LoadHistory(const std::string& path)
{
    const StoredText stored = ReadStoredText(path);
    std::vector<HistoryEntry> entries = ReadHistory(stored.text);
    // The entries serve both as the working list and as the asRead snapshot; any state other than
    // Unusable leaves the file replaceable.
    return {entries, stored.state != StoredText::State::Unusable, entries};
}

void SaveHistory(const std::string& path, const ConversionHistory& history)
{
    // The comparison covers every field, time included, so an unchanged history writes nothing,
    // and a missing file with no entries is not created.
    if (!history.replaceable || history.entries == history.asRead)
        return;
    WriteFileAtomically(path, HistoryText(history.entries));
}

}  // namespace pelbrook
