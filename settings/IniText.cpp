// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "settings/IniText.h"

#include "base/AsciiCase.h"

#include <algorithm>

namespace pelbrook {

namespace {

// The UTF-8 byte order mark is held apart from the lines and put back in front by Text.
constexpr std::string_view ByteOrderMark = "\xEF\xBB\xBF";
// '\n' is not among the blanks because lines are split at it before any trimming.
constexpr std::string_view Blanks = " \t\r\f\v";
// A value starting "<<<TAG" opens a value over several lines, closed by a line holding only TAG.
constexpr std::string_view MultiLineMark = "<<<";

std::string_view trimmed(std::string_view text)
{
    // An all-blank text gives an empty view.
    const std::size_t first = text.find_first_not_of(Blanks);
    if (first == std::string_view::npos)
        return {};
    return text.substr(first, text.find_last_not_of(Blanks) - first + 1);
}

// A line's text without its line end ("\n" or "\r\n").
std::string_view withoutLineEnd(std::string_view line)
{
    // Only a final '\n' counts as a line end; a lone '\r' stays in the line, where trimming treats
    // it as a blank.
    if (line.ends_with('\n'))
        line.remove_suffix(line.ends_with("\r\n") ? 2 : 1);
    return line;
}

std::string_view lineEndOf(std::string_view line)
{
    // Gives "", "\n" or "\r\n", whichever ends the line.
    return line.substr(withoutLineEnd(line).size());
}

// Settings are text: a NUL or a control byte other than layout means the line is not.
bool isText(std::string_view line)
{
    return std::none_of(line.begin(), line.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        // Bytes from 0x80 up pass, so UTF-8 text is accepted; a NUL or another control byte makes
        // the line unreadable.
        return byte < 0x20 && c != '\t' && c != '\r' && c != '\f' && c != '\v';
    });
}

// The text split after each "\n"; a last line without one is a line too.
std::vector<std::string_view> physicalLines(std::string_view text)
{
    std::vector<std::string_view> lines;
    while (!text.empty()) {
        const std::size_t end = text.find('\n');
        // The '\n' stays on each line, so joining the lines gives back the original bytes exactly.
        const std::size_t length = end == std::string_view::npos ? text.size() : end + 1;
        lines.push_back(text.substr(0, length));
        text.remove_prefix(length);
    }
    return lines;
}

}  // namespace

// The line's bytes are kept exactly as they are; blank and comment lines keep the item's default
// kind and are written back unchanged.
IniText::Item IniText::parsedLine(std::string bytes)
{
    Item item;
    item.bytes = std::move(bytes);
    const std::string_view line = withoutLineEnd(item.bytes);
    const std::string_view content = trimmed(line);
    if (content.empty() || content.starts_with(';') || content.starts_with('#'))
        return item;
    // A header needs a ']'; text after it is ignored, so "[a]b" names section "a", and "[abc" is
    // parsed as an entry line instead.
    if (content.starts_with('[') && content.find(']') != std::string_view::npos) {
        item.kind = Item::Kind::Section;
        item.name = trimmed(content.substr(1, content.find(']') - 1));
        return item;
    }
    const std::size_t equals = line.find('=');
    // The key is the trimmed text before the first '='; a line without '=' has an empty key and
    // stays an ordinary line. "a = b = c" gives key "a" and value "b = c".
    const std::string_view key = trimmed(line.substr(0, equals == std::string_view::npos ? 0 : equals));
    if (key.empty())
        return item;
    item.kind = Item::Kind::Entry;
    item.name = key;
    const std::string_view value = trimmed(line.substr(equals + 1));
    // The value bounds are offsets into bytes. An empty value sits at the end of the line's text,
    // before its line end: for "k=\r\n" both offsets are 2, so SetValue later inserts before the
    // "\r\n".
    item.valueBegin = value.empty() ? line.size() : static_cast<std::size_t>(value.data() - item.bytes.data());
    item.valueEnd = item.valueBegin + value.size();
    return item;
}

IniText::IniText(std::string_view text)
{
    // A byte order mark is recognised only at the very start of the text.
    if (text.starts_with(ByteOrderMark)) {
        m_byteOrderMark = ByteOrderMark;
        text.remove_prefix(ByteOrderMark.size());
    }
    const std::vector<std::string_view> lines = physicalLines(text);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // Unreadable lines are dropped from the items and only their 1-based numbers are kept, so
        // Text leaves them out.
        if (!isText(withoutLineEnd(lines[i]))) {
            m_unreadableLines.push_back(static_cast<int>(i) + 1);
            continue;
        }
        Item item = parsedLine(std::string(lines[i]));
        const std::string_view value(item.bytes.data() + item.valueBegin, item.valueEnd - item.valueBegin);
        if (item.kind == Item::Kind::Entry && value.starts_with(MultiLineMark)) {
            // The value's lines run up to the one that holds only the tag; without that line,
            // or with a line that is no text before it, the entry is an ordinary one.
            const std::string_view tag = value.substr(MultiLineMark.size());
            // The search stops at the first line holding only the tag, or at a line that is not
            // text.
            std::size_t last = i + 1;
            while (last < lines.size() && isText(withoutLineEnd(lines[last]))
                   && trimmed(withoutLineEnd(lines[last])) != tag)
                ++last;
            // A bare "<<<" has an empty tag and stays ordinary. When the closing line is found,
            // the following lines up to and including it are appended to this item's bytes, and i
            // skips past them.
            if (last < lines.size() && !tag.empty() && trimmed(withoutLineEnd(lines[last])) == tag) {
                for (std::size_t j = i + 1; j <= last; ++j)
                    item.bytes += lines[j];
                item.multiLine = true;
                i = last;
            }
        }
        m_items.push_back(std::move(item));
    }
}

std::optional<std::size_t> IniText::find(std::string_view section, std::string_view key) const
{
    std::optional<std::size_t> found;
    // An empty section name matches the entries before the first header.
    bool inSection = section.empty();
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        const Item& item = m_items[i];
        if (item.kind == Item::Kind::Section)
            inSection = SameIgnoringAsciiCase(item.name, section);
        else if (inSection && item.kind == Item::Kind::Entry && SameIgnoringAsciiCase(item.name, key))
            found = i;
    }
    return found;
}

// New lines copy the first line end found in the file, and fall back to "\n" when no line has one.
std::string IniText::lineEnd() const
{
    for (const Item& item : m_items) {
        if (!lineEndOf(item.bytes).empty())
            return std::string(lineEndOf(item.bytes));
    }
    return "\n";
}

std::optional<std::string> IniText::Value(std::string_view section, std::string_view key) const
{
    const std::optional<std::size_t> index = find(section, key);
    if (!index)
        return std::nullopt;
    const Item& item = m_items[*index];
    if (!item.multiLine)
        return item.bytes.substr(item.valueBegin, item.valueEnd - item.valueBegin);
    // The lines between the first and the tag's, joined by "\n".
    std::vector<std::string_view> lines = physicalLines(item.bytes);
    std::string value;
    // lines[0] is the "<<<" line and the last line is the tag's, so only the lines between are
    // joined, with "\n" between them and none after: four lines give "x\ny".
    for (std::size_t j = 1; j + 1 < lines.size(); ++j)
        value.append(withoutLineEnd(lines[j])).append(j + 2 < lines.size() ? "\n" : "");
    return value;
}

void IniText::SetValue(std::string_view section, std::string_view key, std::string_view value)
{
    if (const std::optional<std::size_t> index = find(section, key)) {
        Item& item = m_items[*index];
        // A multi-line value turns into a single-line one: its continuation lines and tag line are
        // dropped, and only the tag line's line end is kept.
        const std::string_view rest =
            item.multiLine ? lineEndOf(item.bytes) : std::string_view(item.bytes).substr(item.valueEnd);
        // The bytes before valueBegin (key, '=' and spacing) and any blanks after the old value
        // are kept as they were.
        item.bytes = item.bytes.substr(0, item.valueBegin).append(value).append(rest);
        item.valueEnd = item.valueBegin + value.size();
        item.multiLine = false;
        return;
    }
    // After the last entry of the section (the last header of that name), or a new
    // section at the end, set apart by a blank line.
    std::optional<std::size_t> insertAt;
    bool inSection = false;
    for (std::size_t i = 0; i < m_items.size(); ++i) {
        const Item& item = m_items[i];
        if (item.kind == Item::Kind::Section)
            inSection = SameIgnoringAsciiCase(item.name, section);
        // The new entry goes after the last header or entry of any header of that name, so blank
        // and comment lines trailing the section stay after it.
        if (inSection && item.kind != Item::Kind::Other)
            insertAt = i + 1;
    }
    const std::string end = lineEnd();
    if (!insertAt) {
        // The last line is given a line end, and a blank separator line is added unless that last
        // line is already blank.
        if (!m_items.empty()) {
            std::string& last = m_items.back().bytes;
            if (lineEndOf(last).empty())
                last += end;
            if (!trimmed(withoutLineEnd(last)).empty())
                m_items.push_back(parsedLine(end));
        }
        m_items.push_back(parsedLine('[' + std::string(section) + ']'));
        insertAt = m_items.size();
    }
    std::string& previous = m_items[*insertAt - 1].bytes;
    // The line before the insertion point may be the file's last line without a line end; one is
    // added so the new entry starts on its own line.
    if (lineEndOf(previous).empty())
        previous += end;
    m_items.insert(m_items.begin() + static_cast<std::ptrdiff_t>(*insertAt),
                   parsedLine(std::string(key).append("=").append(value).append(end)));
}

void IniText::Remove(std::string_view section, std::string_view key)
{
    // find runs again after each erase, so every duplicate of the key goes.
    while (const std::optional<std::size_t> index = find(section, key))
        m_items.erase(m_items.begin() + static_cast<std::ptrdiff_t>(*index));
}

std::vector<std::string> IniText::Sections() const
{
    std::vector<std::string> sections;
    for (const Item& item : m_items)
        if (item.kind == Item::Kind::Section
            && std::none_of(sections.begin(), sections.end(),
                            [&](const std::string& name) { return SameIgnoringAsciiCase(name, item.name); }))
            sections.push_back(item.name);
    return sections;
}

void IniText::RemoveSection(std::string_view section)
{
    std::vector<Item> kept;
    bool inSection = false;
    for (Item& item : m_items) {
        if (item.kind == Item::Kind::Section) {
            inSection = SameIgnoringAsciiCase(item.name, section);
            // One blank line just before a removed header is dropped with it, so the gap it set
            // apart goes too.
            if (inSection && !kept.empty() && kept.back().kind == Item::Kind::Other
                && trimmed(withoutLineEnd(kept.back().bytes)).empty())
                kept.pop_back();
        }
        // Blank and comment lines inside a removed section are kept; only headers and entries go.
        if (!inSection || item.kind == Item::Kind::Other)
            kept.push_back(std::move(item));
    }
    m_items = std::move(kept);
}

std::string IniText::Text() const
{
    // The text is rebuilt from the item bytes, so untouched lines come back byte for byte, and
    // unreadable lines are left out.
    std::string text = m_byteOrderMark;
    for (const Item& item : m_items)
        text += item.bytes;
    return text;
}

}  // namespace pelbrook
