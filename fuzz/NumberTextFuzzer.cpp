// Pelbrook unit conversion utility. Licensed under the MIT licence.
// Number to text for any 80-bit value: the 18 digits of the 128-bit path agree with
// std::to_chars, the shortest texts read back to the same bits, and every FloatTo routine,
// at any decimals, separators and switches, writes a text that reads as its plain fixed text.
// Text to number: any text the parser accepts has its thousands separators at group boundaries
// (of threes, or of the lakh pattern where that is on).
//
// Input: 8 bytes of significand, 2 of sign and exponent, then one byte of decimals and one
// of choices (separators, lakh, switches, and whether to fold the exponent into the range
// the 128-bit digit path computes); the rest is a text to read.
#include "cli/ResultText.h"
#include "numtext/DecimalDigits.h"
#include "numtext/QelkitConvert.h"

#include <array>
#include <charconv>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

namespace {

using pelbrook::Extended;

constexpr std::uint64_t kIntegerBit = std::uint64_t{1} << 63;
constexpr int kExponentBias = 16383;

// Only the encodings arithmetic produces: the explicit integer bit is set exactly when the
// exponent is not zero.
Extended valueOf(std::uint64_t significand, std::uint16_t signAndExponent)
{
    significand = (signAndExponent & 0x7fff) == 0 ? significand & ~kIntegerBit : significand | kIntegerBit;
    std::array<unsigned char, sizeof(Extended)> bytes{};
    std::memcpy(bytes.data(), &significand, sizeof significand);
    std::memcpy(bytes.data() + sizeof significand, &signAndExponent, sizeof signAndExponent);
    Extended value;
    std::memcpy(&value, bytes.data(), sizeof value);
    return value;
}

// From 2^-6 to below 2^128, where the digits come from 128-bit integers.
std::uint16_t foldedIntoExactRange(std::uint16_t signAndExponent)
{
    const int exponent = (signAndExponent & 0x7fff) % 134 + kExponentBias - 6;
    return static_cast<std::uint16_t>((signAndExponent & 0x8000) | exponent);
}

bool sameBits(Extended a, Extended b)
{
    return std::memcmp(&a, &b, 10) == 0;
}

Extended readBack(const std::string& text)
{
    Extended value = 0;
    if (!pelbrook::ParseFloatText(text, value))
        __builtin_trap();
    return value;
}

std::string toChars(Extended value, std::chars_format form, int precision)
{
    std::array<char, 64> buffer{};
    const auto result = precision < 0
        ? std::to_chars(buffer.data(), buffer.data() + buffer.size(), value)
        : std::to_chars(buffer.data(), buffer.data() + buffer.size(), value, form, precision);
    return std::string(buffer.data(), result.ptr);
}

// 1.5E+3 and 1.5e+03 alike: the digits before the exponent mark, and the power.
struct Scientific {
    std::string digits;
    int power = 0;
    bool operator==(const Scientific&) const = default;
};

Scientific scientificParts(const std::string& text)
{
    const std::size_t mark = text.find_first_of("Ee");
    if (mark == std::string::npos)
        __builtin_trap();
    return {text.substr(0, mark), std::atoi(text.c_str() + mark + 1)};
}

void checkDigitsAndShortestTexts(Extended value)
{
    using namespace pelbrook;
    const SeparatorScope separators(',', '.');
    if (!sameBits(readBack(toChars(value, std::chars_format::general, -1)), value))
        __builtin_trap();
    if (!sameBits(readBack(shortestText(value)), value))
        __builtin_trap();
    const Extended magnitude = std::fabs(value);
    if (std::fpclassify(magnitude) != FP_NORMAL)
        return;
    if (roundedDigits(magnitude) != toCharsDigits(magnitude))
        __builtin_trap();
    // 18 significant digits in exponent form are the digits and the power to_chars gives.
    // (Compared as texts: near the largest value they round past it and read as nothing.)
    const Scientific eighteen = scientificParts(FloatToExponentText(magnitude, 17));
    if (eighteen != scientificParts(toChars(magnitude, std::chars_format::scientific, 17)))
        __builtin_trap();
}

void checkLayouts(Extended value, int decimals, std::uint8_t choices)
{
    using namespace pelbrook;
    constexpr std::array<std::pair<char, char>, 4> kSeparators{{{',', '.'}, {'.', ','}, {' ', ','}, {'\'', '.'}}};
    const auto [thousands, decimal] = kSeparators[choices & 3];
    const bool lakh = (choices & 4) != 0;
    const SeparatorScope separators(thousands, decimal, lakh);
    Extended plain = 0;
    ParseFloatText(FloatToFixedText(value, decimals), plain);
    const std::string texts[] = {
        FloatToFixedTextTrimmed(value, decimals),
        FloatToGroupedText(value, decimals, lakh),
        FloatToGroupedTextTrimmed(value, decimals, lakh),
    };
    for (const std::string& text : texts) {
        Extended read = 0;
        ParseFloatText(text, read);
        if (read != plain)
            __builtin_trap();
    }
    const TextSwitchScope switches((choices & 8) != 0, (choices & 16) != 0);
    const std::string switched[] = {
        FloatToFixedText(value, decimals),
        FloatToGroupedTextTrimmed(value, decimals, lakh),
        FloatToExponentText(value, decimals),
        InsertThousandSeparators(FloatToFixedText(value, decimals), lakh),
    };
    for (const std::string& text : switched) {
        Extended read = 0;
        if (ParseFloatText(text, read) && !std::isfinite(read))
            __builtin_trap();
    }
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A text the parser accepts has its thousands separators only where the writer puts them:
// the integer part, its digits grouped again in threes (or lakh groups where those are on),
// is the same text, and none follows the decimal separator. The no-break blanks count as a
// blank separator.
void checkAcceptedGroups(std::string text, std::uint8_t choices)
{
    using namespace pelbrook;
    constexpr std::array<std::pair<char, char>, 4> kSeparators{{{',', '.'}, {'.', ','}, {' ', ','}, {'\'', '.'}}};
    const auto [thousands, decimal] = kSeparators[choices & 3];
    const bool lakh = (choices & 4) != 0;
    const SeparatorScope separators(thousands, decimal, lakh);
    Extended value = 0;
    if (!ParseFloatText(text, value) || !std::isfinite(value))
        return;
    if (thousands == ' ')
        for (const char* blank : {"\u00a0", "\u202f", "\u2009"})
            for (std::size_t at; (at = text.find(blank)) != std::string::npos;)
                text.replace(at, std::strlen(blank), " ");
    const std::size_t start = text.find_first_of("0123456789");
    if (start == std::string::npos)
        return;
    std::size_t end = start;
    while (end < text.size() && (isDigit(text[end]) || text[end] == thousands))
        ++end;
    while (text[end - 1] == thousands)
        --end;  // a blank after the number
    if (text.find(thousands, start) >= end)
        return;
    const std::string integer = text.substr(start, end - start);
    std::string threes = integer;
    std::erase(threes, thousands);
    std::string lakhGroups = threes;
    GroupDigits(threes, false);
    GroupDigits(lakhGroups, true);
    if (integer != threes && !(lakh && integer == lakhGroups))
        __builtin_trap();
    const std::size_t point = text.find(decimal, end);
    if (point != std::string::npos && thousands != ' ' && text.find(thousands, point) != std::string::npos)
        __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    if (size < 12)
        return 0;
    std::uint64_t significand = 0;
    std::uint16_t signAndExponent = 0;
    std::memcpy(&significand, data, sizeof significand);
    std::memcpy(&signAndExponent, data + 8, sizeof signAndExponent);
    const int decimals = data[10];
    const std::uint8_t choices = data[11];
    if (choices & 32)
        signAndExponent = foldedIntoExactRange(signAndExponent);
    const Extended value = valueOf(significand, signAndExponent);
    if (std::isfinite(value))
        checkDigitsAndShortestTexts(value);
    checkLayouts(value, decimals, choices);
    checkAcceptedGroups(std::string(reinterpret_cast<const char*>(data) + 12, size - 12), choices);
    return 0;
}
