// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include "ui/QelkitNumEdit.h"
#include "ui/QelkitPanel.h"

#include <QScopedValueRollback>

#include <cstdint>
#include <optional>

class QToolButton;

namespace pelbrook {

// A whole-number field with up and down buttons that keeps its value between Min and Max.
class TQelPosSpinEdit : public TQelCustomBtnPanel {
public:
    static constexpr std::int64_t LargestMax = 4294967295;

    explicit TQelPosSpinEdit(QWidget* parent = nullptr);
    ~TQelPosSpinEdit() override;

    // The value, clamped to Min..Max; reading writes a clamped value back to the editor.
    std::uint32_t Value();
    void SetValue(std::int64_t value);
    std::uint32_t AsLongWord() { return Value(); }
    void SetAsLongWord(std::uint32_t value) { SetValue(value); }

    std::uint32_t Max() const { return static_cast<std::uint32_t>(std::min(m_max, LargestMax)); }
    void SetMax(std::int64_t value);
    std::uint32_t Min() const { return static_cast<std::uint32_t>(std::max<std::int64_t>(m_min, 0)); }
    void SetMin(std::int64_t value);
    bool Unbounded() const { return m_unbounded; }
    void SetUnbounded(bool on);

    TQelAlignment Alignment() const { return m_editor->Alignment(); }
    void SetAlignment(TQelAlignment alignment) { m_editor->SetAlignment(alignment); }
    bool Arrows() const { return m_arrows; }
    void SetArrows(bool on) { m_arrows = on; }
    bool EditorEnabled() const { return m_editorEnabled; }
    void SetEditorEnabled(bool on) { m_editorEnabled = on; }
    std::uint32_t Interval() const { return m_interval; }
    void SetInterval(std::uint32_t milliseconds);
    bool Null() const { return m_editor->Null(); }
    void SetNull(bool on) { m_editor->SetNull(on); }
    std::int32_t PageStep() const { return m_pageStep; }
    void SetPageStep(std::int32_t step) { m_pageStep = step; }
    std::int32_t Step() const { return m_step; }
    void SetStep(std::int32_t step) { m_step = step; }
    bool Wrap() const { return m_wrap; }
    void SetWrap(bool on) { m_wrap = on; }
    bool ReadOnly() const { return m_editor->ReadOnly(); }
    void SetReadOnly(bool on) { m_editor->SetReadOnly(on); }
    bool TabStop() const { return m_editor->TabStop(); }
    void SetTabStop(bool on) { m_editor->SetTabStop(on); }
    bool StoreValue() const { return m_editor->StoreValue(); }
    void SetStoreValue(bool on) { m_editor->SetStoreValue(on); }
    bool AutoSize() const { return m_autoSize; }
    void SetAutoSize(bool on);
    int MaxLength() const { return m_editor->MaxLength(); }
    void SetMaxLength(int length) { m_editor->SetMaxLength(length); }
    QString AsString() { return m_editor->AsString(); }
    void SetAsString(const QString& text) { m_editor->SetAsString(text); }
    QString Text() { return AsString(); }
    void SetText(const QString& text) { SetAsString(text); }
    bool AutoSelect() const { return m_editor->AutoSelect(); }
    void SetAutoSelect(bool on) { m_editor->SetAutoSelect(on); }
    bool AutoSelectClick() const { return m_editor->AutoSelectClick(); }
    void SetAutoSelectClick(bool on) { m_editor->SetAutoSelectClick(on); }
    bool AllowKbdNull() const { return m_editor->AllowKbdNull(); }
    void SetAllowKbdNull(bool on) { m_editor->SetAllowKbdNull(on); }
    bool BlankWhenNull() const { return m_editor->BlankWhenNull(); }
    void SetBlankWhenNull(bool on) { m_editor->SetBlankWhenNull(on); }
    bool BlankWhenZero() const { return m_editor->BlankWhenZero(); }
    void SetBlankWhenZero(bool on) { m_editor->SetBlankWhenZero(on); }
    bool BlankIsNull() const { return m_editor->BlankIsNull(); }
    void SetBlankIsNull(bool on) { m_editor->SetBlankIsNull(on); }
    QString NullStr() const { return m_editor->NullStr(); }
    void SetNullStr(const QString& text) { m_editor->SetNullStr(text); }
    TQelSeparatorStyle ThousandSeparators() const { return m_editor->ThousandSeparators(); }
    void SetThousandSeparators(TQelSeparatorStyle style) { m_editor->SetThousandSeparators(style); }
    bool LakhFormatting() const { return m_editor->LakhFormatting(); }
    void SetLakhFormatting(bool on) { m_editor->SetLakhFormatting(on); }
    bool ZeroPad() const { return m_editor->ZeroPad(); }
    void SetZeroPad(bool on) { m_editor->SetZeroPad(on); }

    // A click of a button: nothing while read-only, else focus, event, step, after-event.
    void UpClick() { clickButton(m_upButton, OnUpClick, OnAfterUpClick, m_step); }
    void DownClick() { clickButton(m_downButton, OnDownClick, OnAfterDownClick, -std::int64_t{m_step}); }

    TQelNotifyEvent OnUpClick;
    TQelNotifyEvent OnDownClick;
    TQelNotifyEvent OnAfterUpClick;
    TQelNotifyEvent OnAfterDownClick;

    QSize sizeHint() const override;

protected:
    // The editor is the spin field's own, as a spin box keeps its line edit.
    TQelCustomEdit& editor() override { return *m_editor; }
    void updateButtonLook() override;
    void editorLeft() override;
    void editorKeyDown(int& key, Qt::KeyboardModifiers shift) override;
    void editorKeyPress(QChar& ch) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void stepBy(std::int64_t delta);
    void clickButton(QToolButton* button, const TQelNotifyEvent& before, const TQelNotifyEvent& after,
                     std::int64_t delta);
    void adjustHeight();

    std::int64_t m_max = 100;
    std::int64_t m_min = 0;
    bool m_unbounded = false;
    bool m_arrows = true;
    bool m_editorEnabled = true;
    std::uint32_t m_interval = 400;
    std::int32_t m_pageStep = 10;
    std::int32_t m_step = 1;
    bool m_wrap = false;
    bool m_autoSize = true;
    // Made after the settings above, which the buttons' repeat timing is taken from.
    TQelPosEdit* m_editor;
    QToolButton* m_upButton;
    QToolButton* m_downButton;
    // While the editor holds the keyboard focus, Up and Down spin instead of moving between
    // controls; the guard gives the switch back when the focus goes, whatever takes it.
    std::optional<QScopedValueRollback<bool>> m_arrowsSpin;
};

}  // namespace pelbrook
