// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include "calculator/QelkitExpression.h"
#include "ui/QelkitNumEdit.h"
#include "ui/QelkitPanel.h"

#include <QPoint>
#include <QRect>

#include <cstdint>
#include <functional>
#include <optional>

class QToolButton;

namespace pelbrook {

class TQelCalculator;

enum class TQelCalcGlyphType : std::uint8_t { ecgCalcGlyFX, ecgCalc1, ecgCalc2 };

using TQelPopupValueEvent = std::function<void(QObject* sender, Extended& value)>;

// The popup's room: 196 wide, 266 high with its frame.
inline constexpr int CalcPopupWidth = 196;
inline constexpr int CalcPopupHeight = 266;

// Where the popup of a field opens: below the field, whose bottom-left corner is at
// `belowField` (global coordinates); above it when fewer than 266 pixels remain below on
// `screen`; moved left so that 196 pixels fit.
QPoint calcPopupPosition(QPoint belowField, int fieldHeight, const QRect& screen);

// A numeric field with a calculator button on its right. The button and Alt+Down open the
// popup calculator on the field's value and write the result back; with AllowExpressions a
// typed expression such as 4+1/12 is evaluated. The inner float field is the composite's own:
// windows hook the composite's events, and the composite passes on what it needs.
class TQelCalcEdit : public TQelCustomBtnPanel {
public:
    explicit TQelCalcEdit(QWidget* parent = nullptr);
    ~TQelCalcEdit() override;

    // Opens the popup; nothing happens while the field is read-only.
    void PopupCalculator();

    TQelCalculator* CalculatorControl() const { return m_calculator; }
    void SetCalculatorControl(TQelCalculator* calculator);
    bool AllowExpressions() const { return m_allowExpressions; }
    void SetAllowExpressions(bool on);
    bool CalcCenter() const { return m_calcCenter; }
    void SetCalcCenter(bool on) { m_calcCenter = on; }
    QString CalcTitle() const { return m_calcTitle; }
    void SetCalcTitle(const QString& title) { m_calcTitle = title; }
    TQelCalcGlyphType CalcGlyphType() const { return m_glyphType; }
    void SetCalcGlyphType(TQelCalcGlyphType type);
    bool FlatCalc() const { return m_flatCalc; }
    void SetFlatCalc(bool on) { m_flatCalc = on; }
    bool AutoSize() const { return m_autoSize; }
    void SetAutoSize(bool on);
    bool EditorEnabled() const { return m_editorEnabled; }
    void SetEditorEnabled(bool on) { m_editorEnabled = on; }
    // Whether the latest popup was left without a transfer.
    bool PopupCancelled() const { return m_popupCancelled; }
    // How the text last read was evaluated as an expression: its value, or why it has none.
    const ExpressionOutcome& Evaluation() const { return m_evaluation; }

    // The inner field's focus.
    bool Focused() const { return m_editor->Focused(); }
    bool Enabled() const { return isEnabled(); }
    void SetEnabled(bool on) { setEnabled(on); }
    bool ReadOnly() const { return m_editor->ReadOnly(); }
    void SetReadOnly(bool on);

    // Passed through to the inner field.
    Extended AsFloat() { return m_editor->AsFloat(); }
    void SetAsFloat(Extended value) { m_editor->SetAsFloat(value); }
    QString Text() { return m_editor->AsString(); }
    void SetText(const QString& text) { m_editor->SetAsString(text); }
    QString AsString() { return m_editor->AsString(); }
    void SetAsString(const QString& text) { m_editor->SetAsString(text); }
    int DecimalPlaces() const { return m_editor->DecimalPlaces(); }
    void SetDecimalPlaces(std::uint8_t places) { m_editor->SetDecimalPlaces(places); }
    bool FullAccuracy() const { return m_editor->FullAccuracy(); }
    void SetFullAccuracy(bool on) { m_editor->SetFullAccuracy(on); }
    bool FullAccuracyEdit() const { return m_editor->FullAccuracyEdit(); }
    void SetFullAccuracyEdit(bool on) { m_editor->SetFullAccuracyEdit(on); }
    bool TrimTrailingZeroes() const { return m_editor->TrimTrailingZeroes(); }
    void SetTrimTrailingZeroes(bool on) { m_editor->SetTrimTrailingZeroes(on); }
    TQelAlignment Alignment() const { return m_editor->Alignment(); }
    void SetAlignment(TQelAlignment alignment) { m_editor->SetAlignment(alignment); }
    bool AutoSelect() const { return m_editor->AutoSelect(); }
    void SetAutoSelect(bool on) { m_editor->SetAutoSelect(on); }
    bool AutoSelectClick() const { return m_editor->AutoSelectClick(); }
    void SetAutoSelectClick(bool on) { m_editor->SetAutoSelectClick(on); }
    bool AllowKbdNull() const { return m_editor->AllowKbdNull(); }
    void SetAllowKbdNull(bool on) { m_editor->SetAllowKbdNull(on); }
    bool BlankWhenZero() const { return m_editor->BlankWhenZero(); }
    void SetBlankWhenZero(bool on) { m_editor->SetBlankWhenZero(on); }
    bool BlankWhenNull() const { return m_editor->BlankWhenNull(); }
    void SetBlankWhenNull(bool on) { m_editor->SetBlankWhenNull(on); }
    bool BlankIsNull() const { return m_editor->BlankIsNull(); }
    void SetBlankIsNull(bool on) { m_editor->SetBlankIsNull(on); }
    bool AutoAdvance() const { return m_editor->AutoAdvance(); }
    void SetAutoAdvance(bool on) { m_editor->SetAutoAdvance(on); }
    int MaxLength() const { return m_editor->MaxLength(); }
    void SetMaxLength(int length) { m_editor->SetMaxLength(length); }
    bool Null() const { return m_editor->Null(); }
    void SetNull(bool on) { m_editor->SetNull(on); }
    QString NullStr() const { return m_editor->NullStr(); }
    void SetNullStr(const QString& text) { m_editor->SetNullStr(text); }
    TQelSeparatorStyle ThousandSeparators() const { return m_editor->ThousandSeparators(); }
    void SetThousandSeparators(TQelSeparatorStyle style) { m_editor->SetThousandSeparators(style); }
    bool ShowThousandSeparators() const { return m_editor->ShowThousandSeparators(); }
    void SetShowThousandSeparators(bool on) { m_editor->SetShowThousandSeparators(on); }
    bool TabStop() const { return m_editor->TabStop(); }
    void SetTabStop(bool on) { m_editor->SetTabStop(on); }
    bool ZeroPad() const { return m_editor->ZeroPad(); }
    void SetZeroPad(bool on) { m_editor->SetZeroPad(on); }
    bool AllowNegInput() const { return m_editor->AllowNegInput(); }
    void SetAllowNegInput(bool on) { m_editor->SetAllowNegInput(on); }
    bool NegAsBrackets() const { return m_editor->NegAsBrackets(); }
    void SetNegAsBrackets(bool on) { m_editor->SetNegAsBrackets(on); }
    bool LakhFormatting() const { return m_editor->LakhFormatting(); }
    void SetLakhFormatting(bool on) { m_editor->SetLakhFormatting(on); }
    bool CustomSeparators() const { return m_editor->CustomSeparators(); }
    void SetCustomSeparators(bool on) { m_editor->SetCustomSeparators(on); }
    char CustomThousands() const { return m_editor->CustomThousands(); }
    void SetCustomThousands(char separator) { m_editor->SetCustomThousands(separator); }
    char CustomDecimal() const { return m_editor->CustomDecimal(); }
    void SetCustomDecimal(char separator) { m_editor->SetCustomDecimal(separator); }
    bool StoreValue() const { return m_editor->StoreValue(); }
    void SetStoreValue(bool on) { m_editor->SetStoreValue(on); }

    // The editing operations of the inner field.
    void Clear() { m_editor->Clear(); }
    void ClearSelection() { m_editor->del(); }
    void CopyToClipboard() { m_editor->copy(); }
    void CutToClipboard() { m_editor->cut(); }
    void PasteFromClipboard() { m_editor->paste(); }
    void Undo() { m_editor->undo(); }
    void SelectAll() { m_editor->selectAll(); }
    int SelStart() const { return m_editor->selectionStart(); }
    int SelLength() const { return int(m_editor->selectedText().size()); }
    QString SelText() const { return m_editor->selectedText(); }
    bool Modified() const { return m_editor->isModified(); }

    // The component tells its fields when its picture changes and when it goes.
    void ReloadGlyph();
    void CalculatorGone(TQelCalculator& calculator);

    TQelNotifyEvent OnCalcClick;
    TQelNotifyEvent OnCalcClickEnd;
    TQelPopupValueEvent OnStartPopup;
    TQelPopupValueEvent OnEndPopup;
    TQelPopupValueEvent OnPopupCalc;
    TQelNotifyEvent OnNull;
    // Reads a typed text after the field: `value` holds the expression's value, or the parsed
    // number when expressions are off, and the handler may replace it.
    TQelConvertFloatEvent OnConvert;

    QSize sizeHint() const override;

protected:
    TQelFloatEdit& editor() override { return *m_editor; }
    void updateButtonLook() override;
    void editorKeyDown(int& key, Qt::KeyboardModifiers shift) override;
    void editorKeyPress(QChar& ch) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void hookEditor();
    Extended convert(const QString& text);
    void runPopup(Extended& value);
    void popupWithComponent(Extended& value);
    void popupStandAlone(Extended& value);
    QPoint popupPosition() const;
    void adjustHeight();
    void layoutParts();
    void updateButtonEnabled();

    TQelFloatEdit* m_editor;
    QToolButton* m_button;
    TQelCalculator* m_calculator = nullptr;
    bool m_allowExpressions = false;
    bool m_calcCenter = false;
    QString m_calcTitle = QStringLiteral("Calculator");
    TQelCalcGlyphType m_glyphType = TQelCalcGlyphType::ecgCalcGlyFX;
    bool m_flatCalc = false;
    bool m_autoSize = true;
    bool m_editorEnabled = true;
    bool m_popupCancelled = false;
    bool m_popupOpen = false;
    // The field reads its text several times per keystroke (its change, the window's value,
    // its exit); an expression is evaluated once per text.
    std::optional<QString> m_evaluatedText;
    ExpressionOutcome m_evaluation;
};

}  // namespace pelbrook
