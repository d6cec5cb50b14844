// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "cli/EchoedText.h"

#include <gtest/gtest.h>

#include <string>

namespace pelbrook {
namespace {

struct EscapeCase {
    const char* name;
    std::string text;
    const char* shown;
};

// Each case pairs raw bytes with their shown text. Controls, NUL, DEL and bytes outside
// well-formed UTF-8 become backslash escapes: NUL as \0, the others as \x and two lower-case hex
// digits. Valid sequences pass through unchanged. The last case shows that escaping one bad byte
// does not swallow the valid sequence after it.
const EscapeCase kEscapes[] = {
    {"plain text stays", "Metres", "Metres"},
    {"well-formed UTF-8 stays",
     "\xc2\xb5m \xc2\xb0"
     "C \xe2\x82\xac \xf0\x9f\x98\x80",
     "\xc2\xb5m \xc2\xb0"
     "C \xe2\x82\xac \xf0\x9f\x98\x80"},
    {"escape sequence", "\x1b[2J", "\\x1b[2J"},
    {"NUL", std::string("m\0x", 3), "m\\0x"},
    {"tab, carriage return and DEL", "\t\r\x7f", "\\x09\\x0d\\x7f"},
    {"C1 control",
     "\xc2\x9b"
     "31m",
     "\\xc2\\x9b31m"},
    {"lone continuation byte", "\x80", "\\x80"},
    {"cut sequence at the end", "a\xe2\x82", "a\\xe2\\x82"},
    {"overlong form", "\xc0\xaf", "\\xc0\\xaf"},
    {"surrogate", "\xed\xa0\x80", "\\xed\\xa0\\x80"},
    {"past U+10FFFF", "\xf4\x90\x80\x80", "\\xf4\\x90\\x80\\x80"},
    {"invalid byte before a good one", "\xff\xc2\xb5", "\\xff\xc2\xb5"},
};

TEST(EchoedText, ControlsNulAndInvalidBytesAreEscaped)
{
    for (const EscapeCase& c : kEscapes) {
        // SCOPED_TRACE puts the case name into any failure message, since the loop line alone
        // would not say which input failed.
        SCOPED_TRACE(c.name);
        EXPECT_EQ(escapedText(c.text), c.shown);
    }
    // quoted wraps the escaped text in single quotes.
    EXPECT_EQ(quoted("m\x1b"), "'m\\x1b'");
}

}  // namespace
}  // namespace pelbrook
