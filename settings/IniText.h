// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace pelbrook {

// The settings file's text as sections of key=value lines, kept byte for byte: setting a
// value rewrites only the value of that key's line, so comments, lines without "=", blanks
// around "=", line ends, a byte order mark, duplicate keys and sections differing only in
// case all stay as written. Section names and keys are compared without regard to case;
// where a key is there twice the last one counts, as it did for the reader before.
// A value may span lines ("key=<<<END", the lines, "END").
class IniText {
public:
    explicit IniText(std::string_view text = {});

    std::optional<std::string> Value(std::string_view section, std::string_view key) const;
    // Changes the value in place; a missing key is added after the last line of its section,
    // a missing section at the end of the text.
    void SetValue(std::string_view section, std::string_view key, std::string_view value);
    void Remove(std::string_view section, std::string_view key);
    // The names of the sections, each once, as first written, in the order they appear.
    std::vector<std::string> Sections() const;
    // Takes out the section's headers and entries, and the blank line before each header;
    // comments and other lines in it stay.
    void RemoveSection(std::string_view section);
    std::string Text() const;

    // Numbers (from 1) of the lines that are no text (a NUL or another control byte): they
    // are not read, and not written again.
    const std::vector<int>& UnreadableLines() const { return m_unreadableLines; }

private:
    // One line, or the lines of one multi-line value, with their line ends.
    struct Item {
        enum class Kind : unsigned char { Other, Section, Entry };
        Kind kind = Kind::Other;
        std::string bytes;
        std::string name;            // section name or key, as written
        std::size_t valueBegin = 0;  // of an entry's value within bytes
        std::size_t valueEnd = 0;    // its end; a multi-line value runs to its last line's end
        bool multiLine = false;
    };

    static Item parsedLine(std::string bytes);
    std::optional<std::size_t> find(std::string_view section, std::string_view key) const;
    std::string lineEnd() const;

    std::string m_byteOrderMark;
    std::vector<Item> m_items;
    std::vector<int> m_unreadableLines;
};

}  // namespace pelbrook
