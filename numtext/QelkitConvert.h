// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include "base/Extended.h"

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

// Output switches, off unless a numeric field turns them on for one formatting call.
bool TextBlankWhenZero();  // a value that counts as zero gives the empty text
void SetTextBlankWhenZero(bool on);
bool TextShowPlusSign();  // a value above zero gets a "+" in front
void SetTextShowPlusSign(bool on);

// Saves both separators and puts them back when the scope ends, also on an exception.
// The second form swaps the given separators in for the scope.
class SeparatorScope {
public:
    SeparatorScope();
    SeparatorScope(char thousands, char decimal);
    ~SeparatorScope();
    SeparatorScope(const SeparatorScope&) = delete;
    SeparatorScope& operator=(const SeparatorScope&) = delete;

private:
    char m_thousands;
    char m_decimal;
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

// Number to text. Decimals run from 0 to 255; at most 18 are shown.
std::string IntToText(std::int32_t value);
std::string Int64ToText(std::int64_t value);
std::string Int64ToGroupedText(std::int64_t value, bool lakh);
void GroupDigits(std::string& digits, bool lakh);
std::string FloatToFixedText(Extended value, int decimals);
std::string FloatToFixedTextTrimmed(Extended value, int decimals);
std::string FloatToGroupedText(Extended value, int decimals, bool lakh);
std::string FloatToGroupedTextTrimmed(Extended value, int decimals, bool lakh);
std::string FloatToExponentText(Extended value, int decimals);
std::string InsertThousandSeparators(std::string_view text, bool lakh);

// Text to number.
std::string StripThousandSeparators(std::string_view text);
std::string StripNegativeMarks(std::string_view text, bool& negative);
bool ParseFloatText(std::string_view text, Extended& value);
Extended TextToFloatOrZero(std::string_view text);
Extended TextToFloatDef(std::string_view text, Extended defaultValue);
Extended TextToFloatRangeDef(std::string_view text, Extended defaultValue);
std::int64_t TextToInt64OrZero(std::string_view text);
std::int32_t TextToIntClamped(std::string_view text);
std::int32_t TextToIntDef(std::string_view text, std::int32_t defaultValue);

}  // namespace pelbrook
