// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

// The one reading of a written number that the parser and the expression evaluator share:
// a separator is a group separator only at a group boundary, a blank never joins digits,
// an exponent mark needs its digits. Whatever else a text holds is the caller's business.
namespace pelbrook {

// How a number text reads: a value, or why it has none.
enum class FloatTextReading : std::uint8_t {
    Read,
    NoNumber,            // no number in the parser's form
    OutOfRange,          // beyond the largest extended value: 1e5000
    TooSmall,            // not zero, yet below the smallest extended value: 1e-5000
    MisplacedThousands,  // a thousands separator away from a group boundary: 1,5  1.2.3 (de)
    MisplacedDecimal,    // a second decimal separator, or one after the exponent: 1.2.3 (en)
    UnknownSeparator,    // a point or comma that is neither separator: 1.5 where 1 234,5 is written
    BlankBetweenDigits,  // 2 3, or 12, a line break and 34
    IncompleteExponent,  // 5e, 5e+
    SecondExponent,      // 1e2e3
};

// Why a number reads as no value, quoting it as the caller shows it: "incomplete exponent
// in '5e'". A misplaced thousands separator also names the decimal separator, as that is
// most likely what was meant.
std::string DescribeReading(FloatTextReading reading, std::string_view quotedText);

// Byte length of a blank at the start of the text: any character at or below the space,
// or the UTF-8 no-break space, narrow no-break space or thin space; 0 for anything else.
std::size_t BlankLength(std::string_view text);

// Byte length of a minus sign at the start of the text: "-" or the UTF-8 U+2212; else 0.
std::size_t MinusLength(std::string_view text);

// A number as written at the start of a text, read with the current separators: digits in
// groups, the decimal separator and digits, an exponent.
struct NumberLiteral {
    std::size_t length = 0;  // bytes the number takes
    FloatTextReading reading = FloatTextReading::Read;
    std::string plain;  // Read: digits, "." and "e-12"; no separators, the point always "."
};

// The text must start with a digit, the decimal separator or the thousands separator. An
// "e" followed by a letter ends the number there (2exp(1)); any other "e" is its exponent.
NumberLiteral ScanNumberLiteral(std::string_view text);

}  // namespace pelbrook
