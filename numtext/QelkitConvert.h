// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include "base/Extended.h"
#include "numtext/NumberLiteral.h"

#include <cstdint>
#include <string>
#include <string_view>

// Number text: every value is shown, stored and read back through these routines, so the
// rules (half-up decimals, 18 significant digits, the current separators, a forgiving
// parser) are the same everywhere. None of them throws: a failure gives the empty text, 0
// or the caller's default. All state below is process-wide and used from the UI thread only.
namespace pelbrook {

// The separators every routine reads when it runs. The core starts with ',' and '.'; the
// Qt layer sets them from the system locale at start-up.
char ThousandSeparator();
void SetThousandSeparator(char separator);
char DecimalSeparator();
void SetDecimalSeparator(char separator);
// The readers take digit groups in the lakh pattern (12,34,567) instead of threes while on.
bool LakhGrouping();
void SetLakhGrouping(bool on);

// Output switches, off unless a numeric field turns them on for one formatting call.
bool TextBlankWhenZero();  // a value that counts as zero gives the empty text
void SetTextBlankWhenZero(bool on);
bool TextShowPlusSign();  // a value above zero gets a "+" in front
void SetTextShowPlusSign(bool on);

// Saves both separators and the grouping and puts them back when the scope ends, also on an
// exception. The other forms swap the given separators (and grouping) in for the scope.
class SeparatorScope {
public:
    SeparatorScope();
    SeparatorScope(char thousands, char decimal);
    SeparatorScope(char thousands, char decimal, bool lakh);
    ~SeparatorScope();
    SeparatorScope(const SeparatorScope&) = delete;
    SeparatorScope& operator=(const SeparatorScope&) = delete;

private:
    char m_thousands;
    char m_decimal;
    bool m_lakh;
};

// Sets the two output switches for the scope and restores the previous ones at its end.
class TextSwitchScope {
public:
    TextSwitchScope(bool blankWhenZero, bool showPlusSign);
    ~TextSwitchScope();
    TextSwitchScope(const TextSwitchScope&) = delete;
    TextSwitchScope& operator=(const TextSwitchScope&) = delete;

private:
    bool m_blankWhenZero;
    bool m_showPlusSign;
};

// -1 at or below -ZeroTolerance, 0 when the magnitude is below it, +1 otherwise.
int floatSign(Extended value);

// Number to text. Decimals run from 0 to 255; at most 18 are shown. Values are rounded to
// 18 significant digits, then half away from zero at the last decimal; past 18 integer
// digits the text takes the exponent form (1E20). "NAN", "INF" and "-INF" for the rest.
std::string IntToText(std::int32_t value);
std::string Int64ToText(std::int64_t value);
std::string Int64ToGroupedText(std::int64_t value, bool lakh);
void GroupDigits(std::string& digits, bool lakh);                         // 1234567 -> 1,234,567 or lakh 12,34,567
std::string FloatToFixedText(Extended value, int decimals);               // -0.001 at 2 -> 0.00
std::string FloatToFixedTextTrimmed(Extended value, int decimals);        // no trailing fraction zeros
std::string FloatToGroupedText(Extended value, int decimals, bool lakh);  // -0.001 at 2 -> -0.00
std::string FloatToGroupedTextTrimmed(Extended value, int decimals, bool lakh);
std::string FloatToExponentText(Extended value, int decimals);           // 1234.5 at 4 -> 1.2345E+3
std::string InsertThousandSeparators(std::string_view text, bool lakh);  // for typed text

// Text to number. The parser forgives a trailing "%", brackets and minus signs (also U+2212)
// at either end as one negative mark, a dangling "+" or decimal separator: (1,234.5) -> -1234.5,
// 7- -> -7, 12. -> 12. It never guesses: thousands separators only at group boundaries
// (1,5 is refused), no blank between digits, no exponent mark without digits (12e), nothing
// beyond the extended range either way. Any text of any length is safe.
std::string StripThousandSeparators(std::string_view text);
std::string StripNegativeMarks(std::string_view text, bool& negative);
bool ParseFloatText(std::string_view text, Extended& value);  // value 0 on failure
// ParseFloatText that also says why a text fails (DescribeReading puts it in words).
FloatTextReading ReadFloatText(std::string_view text, Extended& value);  // value 0 unless Read
Extended TextToFloatOrZero(std::string_view text);
Extended TextToFloatDef(std::string_view text, Extended defaultValue);
// The default also outside -1.7E308 .. 1.7E308.
Extended TextToFloatRangeDef(std::string_view text, Extended defaultValue);
// Integers read from the start of the text ("$1F", "0x1F" hexadecimal) up to the first
// character that does not fit: 12abc -> 12. Values past 64 bits are held at its limits.
// Thousands separators only at group boundaries: 1,5 reads as nothing, not as 15.
std::int64_t TextToInt64OrZero(std::string_view text);
std::int32_t TextToIntClamped(std::string_view text);  // clamped to the 32-bit range
// The default unless the whole text is one integer inside the 32-bit range.
std::int32_t TextToIntDef(std::string_view text, std::int32_t defaultValue);

}  // namespace pelbrook
