// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include "base/Extended.h"
#include "calculator/QelkitCalcEngine.h"
#include "numtext/NumberLiteral.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace pelbrook {

// Typed expressions such as 4+1/12 or 2*sin(30)+1 are not parsed into a tree: the text is
// translated into one key code per key press and the keys are pressed on a calculator
// engine, so precedence, brackets, percent, prefix functions and errors are the engine's.

// Texts beyond these lengths are refused before any key is pressed: no entry field holds
// more, no number needs more, and the engine's work per key grows with the number typed.
inline constexpr std::size_t MaxExpressionLength = 32767;
inline constexpr std::size_t MaxNumberLength = 64;  // digits, point, exponent and its signs

// Why a text was not translated. A word is unknown when it is neither in the word table
// nor repairable (sin3 = sin 3, 2x3 = 2*3, 2xpi = 2*pi); any character outside the
// recognised set (# or !) makes a word of its own. A number is bad when the number-text
// rules refuse it (1,5 with a comma for thousands, 2 3, 5e).
enum class ExpressionRefusal : std::uint8_t { None, UnknownWord, BadNumber, TextTooLong, NumberTooLong };

// The key codes of a text, or why there are none.
struct ExpressionTranslation {
    std::string keyCodes;  // empty when refused
    ExpressionRefusal refusal = ExpressionRefusal::None;
    FloatTextReading numberReading = FloatTextReading::Read;  // what is wrong with a bad number
    std::string offendingText;  // the first word or number that could not be read, as typed

    bool recognised() const { return refusal == ExpressionRefusal::None; }
};

ExpressionTranslation translateExpression(std::string_view text);

// Presses the keys on `engine` with prefix functions on, the given angle mode and a memory
// at 0, ends with Equals and answers the engine's Value. The engine's prefix switch, angle
// mode and memory are put back afterwards, also when a key fails.
Extended replayKeyCodes(IQelCalcEngine& engine, std::string_view keyCodes, TQelAngleMode angleMode);

// What an evaluation found: the value, and why it is 0 when it could not be evaluated.
struct ExpressionOutcome {
    Extended value = 0;
    ExpressionRefusal refusal = ExpressionRefusal::None;
    FloatTextReading numberReading = FloatTextReading::Read;
    std::string offendingText;  // the word or number the translation could not read
    std::string engineError;    // the engine's last error message, e.g. "Division by Zero"

    bool succeeded() const { return refusal == ExpressionRefusal::None && engineError.empty(); }
};

ExpressionOutcome evaluateExpressionOutcome(std::string_view text, TQelAngleMode angleMode);

// Why a text was refused before evaluation; the offending text comes quoted as the caller
// shows it: "unknown word '0x10'", "blank between digits in '2 3'".
std::string DescribeRefusal(ExpressionRefusal refusal, FloatTextReading numberReading, std::string_view quotedText);

// Why an evaluation failed, in a few words ("unknown word 'abc'", "Division by Zero").
std::string DescribeFailure(const ExpressionOutcome& outcome);

// The value of a typed expression on a private engine; 0 for text that cannot be
// evaluated. Never raises.
Extended EvaluateExpression(std::string_view text, TQelAngleMode angleMode);

}  // namespace pelbrook
