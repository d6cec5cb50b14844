// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "cli/EchoedText.h"

#include <array>

namespace pelbrook {

namespace {

// The well-formed UTF-8 sequences by their first byte: the length and the range of the
// second byte, which rules out overlong forms, surrogates and values past U+10FFFF.
struct LeadByte {
    unsigned char first;
    unsigned char last;
    std::size_t length;
    unsigned char secondLow;
    unsigned char secondHigh;
};
constexpr std::array<LeadByte, 8> kLeadBytes{{
    {0xc2, 0xdf, 2, 0x80, 0xbf},
    {0xe0, 0xe0, 3, 0xa0, 0xbf},
    {0xe1, 0xec, 3, 0x80, 0xbf},
    {0xed, 0xed, 3, 0x80, 0x9f},
    {0xee, 0xef, 3, 0x80, 0xbf},
    {0xf0, 0xf0, 4, 0x90, 0xbf},
    {0xf1, 0xf3, 4, 0x80, 0xbf},
    {0xf4, 0xf4, 4, 0x80, 0x8f},
}};

unsigned char byteAt(std::string_view text, std::size_t index)
{
    return static_cast<unsigned char>(text[index]);
}

// The length of the well-formed sequence at the start of a non-empty text; 0 for none.
std::size_t sequenceLength(std::string_view text)
{
    const unsigned char first = byteAt(text, 0);
    if (first < 0x80)
        return 1;
    for (const LeadByte& lead : kLeadBytes) {
        if (first < lead.first || first > lead.last)
            continue;
        if (text.size() < lead.length || byteAt(text, 1) < lead.secondLow || byteAt(text, 1) > lead.secondHigh)
            return 0;
        for (std::size_t i = 2; i < lead.length; ++i)
            if (byteAt(text, i) < 0x80 || byteAt(text, i) > 0xbf)
                return 0;
        return lead.length;
    }
    return 0;
}

// C0 controls, DEL, and the C1 controls U+0080..U+009F (C2 80..C2 9F), which some
// terminals obey as well.
bool isControl(std::string_view sequence)
{
    const unsigned char first = byteAt(sequence, 0);
    if (sequence.size() == 1)
        return first < 0x20 || first == 0x7f;
    return first == 0xc2 && byteAt(sequence, 1) < 0xa0;
}

void appendEscaped(std::string& out, unsigned char byte)
{
    if (byte == 0) {
        out += "\\0";
        return;
    }
    constexpr std::string_view kHex = "0123456789abcdef";
    out += "\\x";
    out += kHex[byte >> 4];
    out += kHex[byte & 0xf];
}

}  // namespace

std::string escapedText(std::string_view text)
{
    std::string out;
    out.reserve(text.size());
    while (!text.empty()) {
        const std::size_t length = sequenceLength(text);
        const std::size_t taken = length == 0 ? 1 : length;
        const std::string_view sequence = text.substr(0, taken);
        if (length == 0 || isControl(sequence)) {
            for (const char c : sequence)
                appendEscaped(out, static_cast<unsigned char>(c));
        } else {
            out += sequence;
        }
        text.remove_prefix(taken);
    }
    return out;
}

std::string quoted(std::string_view text)
{
    std::string result(1, '\'');
    result += escapedText(text);
    result += '\'';
    return result;
}

}  // namespace pelbrook
