// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include "base/Extended.h"
#include "ui/QelkitEdit.h"

#include <cstdint>
#include <functional>

namespace pelbrook {

enum class TQelSeparatorStyle : std::uint8_t { essNone, essExit, essAuto };
enum class TQelComparisonType : std::uint8_t { ecEqual, ecNotEqual, ecGreater, ecGreaterEq, ecLess, ecLessEq };

using TQelConvertFloatEvent = std::function<void(QObject* sender, const QString& text, Extended& value)>;

// A field that keeps a stored number apart from its text: separators, signs, grouping, padding.
class TQelBaseNumericEdit : public TQelBaseEdit {
public:
    explicit TQelBaseNumericEdit(QWidget* parent = nullptr);

    bool ShowPosSign() const { return m_showPosSign; }
    void SetShowPosSign(bool on) { setAndRefresh(m_showPosSign, on); }
    bool UseSignToggling() const { return m_useSignToggling; }
    void SetUseSignToggling(bool on) { m_useSignToggling = on; }
    bool ZeroPad() const { return m_zeroPad; }
    void SetZeroPad(bool on) { setAndRefresh(m_zeroPad, on); }
    TQelSeparatorStyle ThousandSeparators() const { return m_thousandSeparators; }
    void SetThousandSeparators(TQelSeparatorStyle style) { setAndRefresh(m_thousandSeparators, style); }
    bool ShowThousandSeparators() const { return m_thousandSeparators != TQelSeparatorStyle::essNone; }
    void SetShowThousandSeparators(bool on)
    {
        SetThousandSeparators(on ? TQelSeparatorStyle::essExit : TQelSeparatorStyle::essNone);
    }
    bool AllowThouSepInput() const { return m_allowThouSepInput; }
    void SetAllowThouSepInput(bool on) { m_allowThouSepInput = on; }
    bool LakhFormatting() const { return m_lakhFormatting; }
    void SetLakhFormatting(bool on) { setAndRefresh(m_lakhFormatting, on); }
    bool AllowDecSepInput() const { return m_allowDecSepInput; }
    void SetAllowDecSepInput(bool on) { m_allowDecSepInput = on; }
    bool CustomSeparators() const { return m_customSeparators; }
    virtual void SetCustomSeparators(bool on) { setAndRefresh(m_customSeparators, on); }
    char CustomThousands() const { return m_customThousands; }
    virtual void SetCustomThousands(char separator) { setAndRefresh(m_customThousands, separator); }
    char CustomDecimal() const { return m_customDecimal; }
    virtual void SetCustomDecimal(char separator) { setAndRefresh(m_customDecimal, separator); }
    int DecimalPlaces() const { return m_decimalPlaces; }
    void SetDecimalPlaces(std::uint8_t places) { setAndRefresh(m_decimalPlaces, int{places}); }
    bool ForceDecimals() const { return m_forceDecimals; }
    void SetForceDecimals(bool on) { m_forceDecimals = on; }
    bool AutoAdvDecimals() const { return m_autoAdvDecimals; }
    void SetAutoAdvDecimals(bool on);

    virtual Extended AsFloat();
    virtual void SetAsFloat(Extended value);

    // Puts the thousands separators back into the typed text, keeping the caret in place.
    virtual void RegroupTypedText();

protected:
    // The separators of this field's operations: its own while CustomSeparators is on.
    char thousandsInEffect() const;
    char decimalInEffect() const;

    // Sets the last error kind and reports a violation to OnBoundsError, else in a message box.
    void checkBounds(bool below, bool above, const QString& lowerText, const QString& upperText);
    // Stores the value read from the text with the given sign (non-negative or non-positive).
    virtual void applySign(bool negative) = 0;
    // Pads a formatted magnitude with zeros to MaxLength, leaving room for the sign's characters.
    QString zeroPadded(const QString& digits, int signWidth) const;

    void keyDown(int& key, Qt::KeyboardModifiers shift) override;
    void keyPress(QChar& ch) override;
    bool keyUp(int key, Qt::KeyboardModifiers shift) override;
    void enterField() override;

    bool AllowNegInput() const { return m_allowNegInput; }
    void SetAllowNegInput(bool on) { m_allowNegInput = on; }

    Extended m_floatValue = 0;
    std::int64_t m_intValue = 0;

private:
    void typeSign(QChar& ch);
    bool refusesDecimalDigit() const;
    bool hasFullDecimals() const;

    bool m_showPosSign = false;
    bool m_useSignToggling = true;
    bool m_zeroPad = false;
    TQelSeparatorStyle m_thousandSeparators = TQelSeparatorStyle::essNone;
    QString m_snapshot;
    bool m_allowThouSepInput = true;
    bool m_lakhFormatting = false;
    bool m_allowDecSepInput = true;
    bool m_allowNegInput = true;
    bool m_customSeparators = false;
    char m_customThousands;
    char m_customDecimal;
    int m_decimalPlaces = 4;
    bool m_forceDecimals = false;
    bool m_autoAdvDecimals = false;
};

// A floating-point field for values of either sign that accepts no negative input.
class TQelPosFloatEdit : public TQelBaseNumericEdit {
public:
    explicit TQelPosFloatEdit(QWidget* parent = nullptr);

    Extended BoundLower() const { return m_boundLower; }
    void SetBoundLower(Extended bound) { m_boundLower = bound; }
    Extended BoundUpper() const { return m_boundUpper; }
    void SetBoundUpper(Extended bound) { m_boundUpper = bound; }
    bool FullAccuracy() const { return m_fullAccuracy; }
    void SetFullAccuracy(bool on);
    bool FullAccuracyEdit() const { return m_fullAccuracyEdit; }
    void SetFullAccuracyEdit(bool on) { m_fullAccuracyEdit = on; }
    Extended Scale() const { return m_scale; }
    void SetScale(Extended scale);
    bool TrimTrailingZeroes() const { return m_trimTrailingZeroes; }
    void SetTrimTrailingZeroes(bool on) { setAndRefresh(m_trimTrailingZeroes, on); }
    TQelComparisonType ComparisonType() const { return m_comparisonType; }
    void SetComparisonType(TQelComparisonType type) { setAndRefresh(m_comparisonType, type); }
    bool ShowComparisonType() const { return m_showComparisonType; }
    void SetShowComparisonType(bool on) { setAndRefresh(m_showComparisonType, on); }

    Extended AsScaledFloat() const;
    void SetAsScaledFloat(Extended value);

    // Significant figures shown in place of the decimals while the field is not edited in
    // full; 0 shows the decimals.
    int SignificantFigures() const { return m_significantFigures; }
    void SetSignificantFigures(int figures) { setAndRefresh(m_significantFigures, figures); }

    // The text a value shows in the field's current state, or in it with `figures`
    // significant figures.
    QString FormatValue(Extended value) const;
    QString FormatValue(Extended value, int figures) const;

    void RefreshText() override;
    void ReadValueFromText() override;
    void ValidateBounds() override;

    TQelConvertFloatEvent OnConvert;

protected:
    bool AcceptsChar(QChar ch) const override;
    void applySign(bool negative) override;
    void enterField() override;

    bool NegAsBrackets() const;
    void SetNegAsBrackets(bool on) { setAndRefresh(m_negAsBrackets, on); }

private:
    bool inFullEditMode() const;
    QString formatValue(Extended value, bool fullEdit, int figures) const;
    bool showsStoredValue(const QString& shown) const;
    // Removes a leading comparison operator from the text and takes it as ComparisonType.
    void takeComparisonPrefix(QString& text);
    Extended convertedText(const QString& text);

    Extended m_boundLower = 0;
    Extended m_boundUpper = 0;
    bool m_fullAccuracy = false;
    bool m_fullAccuracyEdit = false;
    Extended m_scale = 1;
    bool m_trimTrailingZeroes = false;
    int m_significantFigures = 0;
    TQelComparisonType m_comparisonType = TQelComparisonType::ecEqual;
    bool m_showComparisonType = false;
    bool m_negAsBrackets = false;
};

// A floating-point field that also accepts negative input.
class TQelFloatEdit : public TQelPosFloatEdit {
public:
    explicit TQelFloatEdit(QWidget* parent = nullptr) : TQelPosFloatEdit(parent) {}

    using TQelBaseNumericEdit::AllowNegInput;
    using TQelBaseNumericEdit::SetAllowNegInput;
    using TQelPosFloatEdit::NegAsBrackets;
    using TQelPosFloatEdit::SetNegAsBrackets;

protected:
    bool AcceptsChar(QChar ch) const override;
};

// A field for a non-negative whole number.
class TQelPosEdit : public TQelBaseNumericEdit {
public:
    explicit TQelPosEdit(QWidget* parent = nullptr);

    std::int32_t AsInteger();
    void SetAsInteger(std::int32_t value) { SetAsInt64(value); }
    std::int64_t AsInt64();
    void SetAsInt64(std::int64_t value);
    std::uint32_t AsLongWord();
    void SetAsLongWord(std::uint32_t value) { SetAsInt64(value); }
    std::int32_t BoundLower() const { return m_boundLower; }
    void SetBoundLower(std::int32_t bound) { m_boundLower = bound; }
    std::int32_t BoundUpper() const { return m_boundUpper; }
    void SetBoundUpper(std::int32_t bound) { m_boundUpper = bound; }

    void RefreshText() override;
    void ReadValueFromText() override;
    void ValidateBounds() override;

protected:
    bool AcceptsChar(QChar ch) const override;
    void applySign(bool negative) override;

private:
    std::int32_t m_boundLower = 0;
    std::int32_t m_boundUpper = 0;
};

}  // namespace pelbrook
