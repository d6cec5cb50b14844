// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "settings/IniText.h"

#include <gtest/gtest.h>

namespace pelbrook {
namespace {

TEST(IniText, ValuesRead)
{
    // Values are trimmed of blanks and of a carriage return. <<<END starts a value that runs until
    // a line holding only END; without that line, the lines that follow read as ordinary keys.
    // Headers that differ only in case make one section.
    const struct {
        const char* name;
        const char* text;
        const char* section;
        const char* key;
        std::optional<std::string> expected;
    } cases[] = {
        {"a header right after a byte order mark", "\xEF\xBB\xBF[S]\nk=v\n", "S", "k", "v"},
        {"blanks around the equals sign", "[S]\n  k \t=  v w  \r\n", "S", "k", "v w"},
        {"the last of two equal keys", "[S]\nk=1\nk=2\n", "S", "k", "2"},
        {"sections and keys ignore case", "[s]\nK=3\n", "S", "k", "3"},
        {"sections differing in case both count", "[s]\nk=1\n[S]\nj=2\n", "S", "k", "1"},
        {"a value over lines", "[S]\nk=<<<END\none\ntwo\nEND\nk2=x\n", "S", "k", "one\ntwo"},
        {"a line inside a value is no key", "[S]\nk=<<<END\nj=1\nEND\n", "S", "j", std::nullopt},
        {"a value mark without its end line", "[S]\nk=<<<END\nj=1\n", "S", "j", "1"},
        {"an empty value", "[S]\nk=\n", "S", "k", ""},
        {"a comment is no key", "[S]\n;k=1\n#k=2\n", "S", "k", std::nullopt},
        {"another section's key", "[T]\nk=1\n[S]\n", "S", "k", std::nullopt},
    };
    for (const auto& c : cases)
        EXPECT_EQ(IniText(c.text).Value(c.section, c.key), c.expected) << c.name;
}

TEST(IniText, SettingChangesOnlyWhatItMust)
{
    // Setting keeps the key's own spacing but drops a trailing comment, changes only the last of
    // two equal keys, and folds a multi-line value into one line that ends as its end line did. A
    // new key goes after the section's last entry, ahead of comments and blanks, with the text's
    // line ending. A new section is set off by a blank line.
    const struct {
        const char* name;
        const char* text;
        const char* key;
        const char* expected;
    } cases[] = {
        {"the value of the key's line", "[S]\nk = 1 ; two\nj=2\n", "k", "[S]\nk = 9\nj=2\n"},
        {"the last of two equal keys", "[S]\nk=1\nk=2\n", "k", "[S]\nk=1\nk=9\n"},
        {"a value over lines becomes one line", "[S]\nk=<<<E\na\nE\r\nj=2\n", "k", "[S]\nk=9\r\nj=2\n"},
        {"a new key after the section's last entry", "[S]\nj=2\n; note\n\n[T]\n", "k",
         "[S]\nj=2\nk=9\n; note\n\n[T]\n"},
        {"a new key after a last line without an end", "[S]\r\nj=2", "k", "[S]\r\nj=2\r\nk=9\r\n"},
        {"a new section after a blank line", "[T]\nj=2\n", "k", "[T]\nj=2\n\n[S]\nk=9\n"},
        {"a new section in an empty text", "", "k", "[S]\nk=9\n"},
        {"the byte order mark stays first", "\xEF\xBB\xBF[S]\nk=1\n", "k", "\xEF\xBB\xBF[S]\nk=9\n"},
    };
    for (const auto& c : cases) {
        IniText ini(c.text);
        ini.SetValue("S", c.key, "9");
        EXPECT_EQ(ini.Text(), c.expected) << c.name;
        // The edited text must read back with the new value, so the edit leaves a text that still
        // parses.
        EXPECT_EQ(IniText(ini.Text()).Value("S", c.key), "9") << c.name;
    }
}

TEST(IniText, RemovingTakesEveryLineOfTheKey)
{
    // Keys match without regard to case, so K goes too, together with its multi-line value, while
    // k in [T] stays.
    IniText ini("[S]\nk=1\nj=2\nK=<<<E\nx\nE\n[T]\nk=3\n");
    ini.Remove("S", "k");
    EXPECT_EQ(ini.Text(), "[S]\nj=2\n[T]\nk=3\n");
}

TEST(IniText, SectionsAreListedOnceAndRemovedWithTheirEntriesOnly)
{
    // A key before any header belongs to no section, and [A] and [a] are listed once, under the
    // first spelling.
    const IniText ini("k=0\n[A]\nk=1\n[b]\n[a]\nj=2\n");
    EXPECT_EQ(ini.Sections(), (std::vector<std::string>{"A", "b"}));
    // Removing a section takes every header of that name, with their entries and the blank line
    // just before each header. Comments inside it stay, and an unknown name changes nothing.
    const struct {
        const char* name;
        const char* text;
        const char* section;
        const char* expected;
    } cases[] = {
        {"entries and header", "[A]\nk=1\n[B]\nk=2\n", "B", "[A]\nk=1\n"},
        {"the blank line before it", "[A]\r\nk=1\r\n\r\n[B]\r\nk=2\r\n\r\n[C]\r\n", "B", "[A]\r\nk=1\r\n\r\n[C]\r\n"},
        {"comments stay", "[A]\n; mine\nk=1\n\n[B]\n", "a", "; mine\n\n[B]\n"},
        {"every header of the name", "[A]\nk=1\n[B]\n[a]\nj=2\n", "A", "[B]\n"},
        {"an unknown section changes nothing", "[A]\nk=1\n", "Z", "[A]\nk=1\n"},
    };
    for (const auto& c : cases) {
        IniText removed(c.text);
        removed.RemoveSection(c.section);
        EXPECT_EQ(removed.Text(), c.expected) << c.name;
    }
}

TEST(IniText, UnreadableLinesAreNumberedAndLeftOut)
{
    // sizeof text - 1 keeps the embedded null byte, where a plain char pointer would end the text.
    // The third line of the text holds that byte and the fourth a control character; both are
    // reported, counted from 1, and dropped.
    static const char text[] = "[S]\nk=1\n\0\nj\x01=2\nm=3";
    const IniText ini(std::string_view(text, sizeof text - 1));
    EXPECT_EQ(ini.UnreadableLines(), (std::vector<int>{3, 4}));
    EXPECT_EQ(ini.Text(), "[S]\nk=1\nm=3");
}

}  // namespace
}  // namespace pelbrook
