// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include "base/Extended.h"
#include "calculator/CalcText.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace pelbrook {

// Unit for angles in the trigonometric keys. A new engine starts in eamRadians (see m_angleMode);
// evaluating an expression sets the mode it is asked for and restores the engine's own mode
// afterwards, even if the replay ends early.
enum class TQelAngleMode : std::uint8_t { eamDegrees, eamRadians, eamGrads };

class IQelCalcEngine;
// Only declared here: the engine names CalcFunction, CalcStyle and CalcVariant solely through
// references in private signatures, which need no complete type.
struct CalcFunction;
struct CalcStyle;
struct CalcVariant;

// An engine event; the engine passes itself as the sender.
using TQelCalcEvent = std::function<void(IQelCalcEngine& sender)>;

// A key-driven calculator without a user interface. Callers press keys by calling
// operations; the engine keeps the number being typed, a value stack and an operator
// stack, and publishes a display text, a paper tape and change events. No error leaves
// an operation: the engine shows "Error!" and keeps the message as LastError.
class IQelCalcEngine {
public:
    // Virtual so that an engine held and destroyed through an IQelCalcEngine pointer, such as a
    // shared one, runs TQelCalcEngine's destructor.
    virtual ~IQelCalcEngine() = default;

    virtual std::string Display() const = 0;
    virtual Extended Value() const = 0;
    virtual std::string LastError() const = 0;
    virtual void SetValueText(std::string_view text) = 0;
    virtual void SetValue(Extended value) = 0;

    // Number entry; Digit ignores anything outside 0..9.
    virtual void Digit(int digit) = 0;
    virtual void DecimalPoint() = 0;
    virtual void ThousandsKey() = 0;
    virtual void Backspace() = 0;
    // Starts the exponent of the number being typed. The expression translator counts an Add or
    // Subtract right after it as part of the number, because the engine piles those signs onto the
    // exponent, so the keys 1 e - 3 make 1e-3 rather than a subtraction.
    virtual void Exponent() = 0;

    virtual void Pi() = 0;
    virtual void NaturalConstant() = 0;
    virtual void EulerConstant() = 0;
    virtual void GoldenSection() = 0;
    virtual void SpeedOfLight() = 0;
    virtual void Gravity() = 0;
    virtual void RandomValue() = 0;

    virtual void LeftBracket() = 0;
    virtual void RightBracket() = 0;
    virtual void Evaluate() = 0;
    virtual void Equals() = 0;
    virtual void Add() = 0;
    virtual void Subtract() = 0;
    virtual void Multiply() = 0;
    virtual void Divide() = 0;
    virtual void Percent() = 0;
    virtual void ChangeSign() = 0;

    virtual void Reciprocal() = 0;
    // Inverse and Hyperbolic change what the next function key does. The expression key table
    // relies on this: Ln with inverse gives e to the power x, Power with inverse gives x to the
    // power 1/y, and Cos, Sin or Tan with inverse, hyperbolic or both give the arc, hyperbolic and
    // inverse hyperbolic forms. Toggling flips the current state, so a caller wanting a set state
    // must read Inverse() or Hyperbolic() first.
    virtual void ToggleInverse() = 0;
    virtual void ToggleHyperbolic() = 0;
    virtual void Square() = 0;
    virtual void SquareRoot() = 0;
    virtual void Power() = 0;
    virtual void Log() = 0;
    virtual void Log2() = 0;
    virtual void Ln() = 0;
    virtual void Sin() = 0;
    virtual void Cos() = 0;
    virtual void Tan() = 0;
    virtual void Abs() = 0;
    virtual void Floor() = 0;
    virtual void Ceiling() = 0;
    virtual void Sign() = 0;
    virtual void Round(std::int8_t places) = 0;
    virtual void Gamma() = 0;
    virtual void LnGamma() = 0;

    virtual void AllClear() = 0;
    virtual void Clear() = 0;

    virtual void MemoryClear() = 0;
    virtual void MemoryAdd() = 0;
    virtual void MemorySubtract() = 0;
    virtual void MemoryRecall() = 0;
    // Replaces the memory outright; expression evaluation uses it to zero memory before a replay
    // and to put the caller's memory back afterwards, so the memory words of an expression start
    // from zero and leave the caller's memory as it was.
    virtual void SetMemory(Extended value) = 0;
    virtual std::string MemoryText() const = 0;
    virtual Extended Memory() const = 0;

    virtual void SetAngleMode(TQelAngleMode mode) = 0;
    virtual TQelAngleMode AngleMode() const = 0;
    virtual void CycleAngleMode() = 0;
    virtual std::string AngleModeText() const = 0;
    virtual void SetAllowGrads(bool allow) = 0;
    virtual bool AllowGrads() const = 0;

    virtual void SetDecimalPlaces(std::uint8_t places) = 0;
    virtual std::uint8_t DecimalPlaces() const = 0;
    virtual void SetBinaryPercent(bool on) = 0;
    virtual bool BinaryPercent() const = 0;
    virtual void SetShowThousandsSeparators(bool on) = 0;
    virtual bool ShowThousandsSeparators() const = 0;
    virtual void SetLakhFormatting(bool on) = 0;
    virtual bool LakhFormatting() const = 0;
    virtual void SetTrimTrailingZeroes(bool on) = 0;
    virtual bool TrimTrailingZeroes() const = 0;
    // With prefix functions on, a function key is stacked to act on the value that follows; a
    // trigonometric or logarithmic function then leaves its modifiers on, its stacked code
    // recording them. Expression evaluation switches this on for the replay, so sin 30 is pressed
    // in written order.
    virtual void SetPrefixFunctions(bool on) = 0;
    virtual bool PrefixFunctions() const = 0;
    virtual void SetPrecedence(bool on) = 0;
    virtual bool Precedence() const = 0;
    virtual void SetMemoryOnTape(bool on) = 0;
    virtual bool MemoryOnTape() const = 0;
    virtual void SetOperatorSameLine(bool on) = 0;
    virtual bool OperatorSameLine() const = 0;
    virtual void SetSciHighLimit(Extended limit) = 0;
    virtual Extended SciHighLimit() const = 0;
    virtual void SetSciLowLimit(Extended limit) = 0;
    virtual Extended SciLowLimit() const = 0;
    virtual void SetSciAutoRange(bool on) = 0;
    virtual bool SciAutoRange() const = 0;
    virtual void SetSciNotation(bool on) = 0;
    virtual bool SciNotation() const = 0;

    // The paper tape; a line index outside the tape reads as the empty text.
    virtual void ClearTape() = 0;
    virtual void ResetTapeCursor() = 0;
    virtual std::string NextTapeLine() = 0;
    virtual std::string TapeLine(int index) const = 0;
    virtual std::string LastTapeLine() const = 0;
    virtual int TapeCount() const = 0;
    virtual int TapeCursor() const = 0;
    virtual void SetTapeCursor(int cursor) = 0;
    virtual void TapeSeparator() = 0;

    virtual std::uint8_t MaxDisplayLength() const = 0;
    virtual void SetMaxDisplayLength(std::uint8_t length) = 0;
    virtual bool Hyperbolic() const = 0;
    virtual bool Inverse() const = 0;

    // Called synchronously from inside the operation that causes them.
    TQelCalcEvent OnModifiersOff;
    TQelCalcEvent OnModifiersOn;
    TQelCalcEvent OnTapeChange;
    TQelCalcEvent OnDisplayChange;
    TQelCalcEvent OnError;
    TQelCalcEvent OnMemoryChange;
    TQelCalcEvent OnDecimalsChange;
    TQelCalcEvent OnAngleModeChange;
};

// The engine. Hold it through IQelCalcEngine (shared) or as a plain object.
class TQelCalcEngine final : public IQelCalcEngine {
public:
    TQelCalcEngine();

    // The display is held as a CalcText in m_display and only turned into a string when asked for.
    std::string Display() const override { return m_display.text(); }
    Extended Value() const override;
    std::string LastError() const override { return m_lastError; }
    void SetValueText(std::string_view text) override;
    void SetValue(Extended value) override;

    void Digit(int digit) override;
    void DecimalPoint() override;
    void ThousandsKey() override;
    void Backspace() override;
    void Exponent() override;

    void Pi() override;
    void NaturalConstant() override;
    void EulerConstant() override;
    void GoldenSection() override;
    void SpeedOfLight() override;
    void Gravity() override;
    void RandomValue() override;

    void LeftBracket() override;
    void RightBracket() override;
    void Evaluate() override;
    void Equals() override;
    // Each arithmetic key is a single binaryOperator call; its character is the same code the
    // expression translator emits for that key.
    void Add() override { binaryOperator('+'); }
    void Subtract() override { binaryOperator('-'); }
    void Multiply() override { binaryOperator('*'); }
    void Divide() override { binaryOperator('/'); }
    void Percent() override;
    void ChangeSign() override;

    void Reciprocal() override;
    // Both toggles go through setModifier, which takes the flag by reference so one routine serves
    // the two modifiers.
    void ToggleInverse() override { setModifier(m_inverse, !m_inverse); }
    void ToggleHyperbolic() override { setModifier(m_hyperbolic, !m_hyperbolic); }
    void Square() override;
    void SquareRoot() override;
    // Inverse is read at the moment of the press: with it on, the operator recorded is '@', x to
    // the power 1/y, instead of '^'.
    void Power() override { binaryOperator(m_inverse ? '@' : '^'); }
    void Log() override;
    void Log2() override;
    void Ln() override;
    void Sin() override;
    void Cos() override;
    void Tan() override;
    void Abs() override;
    void Floor() override;
    void Ceiling() override;
    void Sign() override;
    void Round(std::int8_t places) override;
    void Gamma() override;
    void LnGamma() override;

    void AllClear() override;
    void Clear() override;

    void MemoryClear() override;
    void MemoryAdd() override;
    void MemorySubtract() override;
    void MemoryRecall() override;
    void SetMemory(Extended value) override;
    // Formatted by FormatValue, so the memory text follows the same format settings as the
    // display.
    std::string MemoryText() const override { return FormatValue(m_memory); }
    Extended Memory() const override { return m_memory; }

    void SetAngleMode(TQelAngleMode mode) override;
    TQelAngleMode AngleMode() const override { return m_angleMode; }
    void CycleAngleMode() override;
    std::string AngleModeText() const override;
    void SetAllowGrads(bool allow) override { m_allowGrads = allow; }
    bool AllowGrads() const override { return m_allowGrads; }

    void SetDecimalPlaces(std::uint8_t places) override;
    std::uint8_t DecimalPlaces() const override { return m_format.decimalPlaces; }
    void SetBinaryPercent(bool on) override { m_binaryPercent = on; }
    bool BinaryPercent() const override { return m_binaryPercent; }
    // These format setters only assign to m_format and raise no change event.
    void SetShowThousandsSeparators(bool on) override { m_format.showThousandsSeparators = on; }
    bool ShowThousandsSeparators() const override { return m_format.showThousandsSeparators; }
    void SetLakhFormatting(bool on) override { m_format.lakhFormatting = on; }
    bool LakhFormatting() const override { return m_format.lakhFormatting; }
    void SetTrimTrailingZeroes(bool on) override { m_format.trimTrailingZeroes = on; }
    bool TrimTrailingZeroes() const override { return m_format.trimTrailingZeroes; }
    void SetPrefixFunctions(bool on) override { m_prefixFunctions = on; }
    bool PrefixFunctions() const override { return m_prefixFunctions; }
    void SetPrecedence(bool on) override { m_precedence = on; }
    bool Precedence() const override { return m_precedence; }
    void SetMemoryOnTape(bool on) override { m_memoryOnTape = on; }
    bool MemoryOnTape() const override { return m_memoryOnTape; }
    void SetOperatorSameLine(bool on) override { m_operatorSameLine = on; }
    bool OperatorSameLine() const override { return m_operatorSameLine; }
    void SetSciHighLimit(Extended limit) override { m_format.sciHighLimit = limit; }
    Extended SciHighLimit() const override { return m_format.sciHighLimit; }
    void SetSciLowLimit(Extended limit) override { m_format.sciLowLimit = limit; }
    Extended SciLowLimit() const override { return m_format.sciLowLimit; }
    void SetSciAutoRange(bool on) override { m_format.sciAutoRange = on; }
    bool SciAutoRange() const override { return m_format.sciAutoRange; }
    void SetSciNotation(bool on) override { m_format.sciNotation = on; }
    bool SciNotation() const override { return m_format.sciNotation; }

    void ClearTape() override;
    // -1 is also the cursor's starting value (see m_tapeCursor).
    void ResetTapeCursor() override { m_tapeCursor = -1; }
    std::string NextTapeLine() override;
    std::string TapeLine(int index) const override;
    std::string LastTapeLine() const override;
    // The tape size narrowed to int, to match the int indexes that TapeLine and the cursor use.
    int TapeCount() const override { return static_cast<int>(m_tape.size()); }
    int TapeCursor() const override { return m_tapeCursor; }
    void SetTapeCursor(int cursor) override;
    // A dashed line marked as not an operator line, added through addTapeText like the values.
    void TapeSeparator() override { addTapeLine("- - - - - - - - - - -", false); }

    std::uint8_t MaxDisplayLength() const override { return m_format.maxDisplayLength; }
    void SetMaxDisplayLength(std::uint8_t length) override { m_format.maxDisplayLength = length; }
    bool Hyperbolic() const override { return m_hyperbolic; }
    bool Inverse() const override { return m_inverse; }

    // The display text of a value under the current format settings.
    std::string FormatValue(Extended value) const;

    // The 64 random bits behind RandomValue; by default a generator seeded from the
    // system's entropy on first use. A test sets a source whose values it knows.
    using RandomSource = std::function<std::uint64_t()>;
    void SetRandomSource(RandomSource source) { m_randomSource = std::move(source); }

private:
    void notify(const TQelCalcEvent& event);
    void setDisplay(std::string_view text);
    void showValue(Extended value);
    void showTop();
    void pushResult(Extended value);
    void pushConstant(Extended value);
    void pushEntry();
    void appendChar(char ch);
    void setModifier(bool& flag, bool on);
    void clearModifiers();
    int modifierVariant() const;
    const std::shared_ptr<const CalcTextStyle>& textStyle();
    // Wraps plain text, such as the tape separator, in a CalcText holding its own copy of the
    // string before it joins the tape.
    void addTapeLine(std::string_view text, bool operatorLine)
    {
        addTapeText(CalcText(std::string(text)), operatorLine);
    }
    void addTapeText(CalcText line, bool operatorLine);
    // Values go onto the tape as CalcText built with the engine's shared text style, the same
    // object m_textStyle keeps for the display.
    void addTapeValue(Extended value) { addTapeText(CalcText::ofValue(value, textStyle(), false), false); }
    void addMemoryLine();
    void errorPath(std::string_view message);
    template <class Step>
    void guarded(Step step);

    void binaryOperator(char op);
    bool keepOperator(char incoming, char stacked) const;
    void applyTop();
    bool applyCode(char code);
    bool applyFunctionCode(const CalcFunction& function, int variant);
    bool applyStackedPercent();
    void immediatePercent();
    void changeEntrySign();
    void changeExponentSign(std::size_t exponentAt);

    void functionKey(const CalcFunction& function);
    void prefixFunction(const CalcFunction& function);
    void postfixFunction(std::string_view name, const CalcStyle& style,
                         const std::function<Extended(Extended)>& routine);
    Extended takeArgument();
    Extended compute(const CalcVariant& variant, Extended x) const;

    // Takes the combining step as a plain function pointer, together with the text that names it
    // on the tape.
    void addToMemory(Extended (*operation)(Extended, Extended), std::string_view tapeText);

    // The number being typed, kept as the text of its keys.
    std::string m_entry;
    CalcText m_display;
    std::string m_lastError;
    char m_lastKey = ' ';
    TQelAngleMode m_angleMode = TQelAngleMode::eamRadians;
    bool m_inverse = false;
    bool m_hyperbolic = false;
    Extended m_memory = 0;
    std::vector<Extended> m_values;
    // The operator stack as a string, one character code per pending operator, the codes
    // binaryOperator receives.
    std::string m_operators;
    // On by default; expression evaluation switches it off on the engine it creates.
    bool m_binaryPercent = true;
    // Off by default; the expression replay turns it on and restores the previous setting when
    // done.
    bool m_prefixFunctions = false;
    bool m_precedence = true;
    bool m_memoryOnTape = false;
    CalcNumberFormat m_format;
    std::shared_ptr<const CalcTextStyle> m_textStyle;  // shared by the texts shown under it
    std::vector<CalcText> m_tape;
    // -1 until the cursor is set or moved; ResetTapeCursor returns it here.
    int m_tapeCursor = -1;
    bool m_allowGrads = false;
    std::string m_pendingOperator;
    bool m_operatorSameLine = false;
    RandomSource m_randomSource;  // made on the first random value
};

}  // namespace pelbrook
