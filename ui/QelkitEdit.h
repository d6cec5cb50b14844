// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include "look/QelkitColorSets.h"
#include "look/QelkitUICtrl.h"

#include <QLineEdit>
#include <QString>

#include <cstdint>
#include <functional>

namespace pelbrook {

// Navigation conventions of fields that take none from a look controller; all on at start-up.
inline bool DefaultEnterAsTab = true;
inline bool DefaultESCAsUndo = true;
inline bool DefaultArrowsAsTab = true;
inline bool DefaultNoTabStopOnReadOnly = true;

enum class TQelAlignment : std::uint8_t { taLeftJustify, taRightJustify, taCenter };
enum class TQelBoundsValidationtype : std::uint8_t { evtNone, evtBelowLower, evtAboveUpper };

using TQelNotifyEvent = std::function<void(QObject* sender)>;
using TQelKeyEvent = std::function<void(QObject* sender, int& key, Qt::KeyboardModifiers shift)>;
using TQelKeyPressEvent = std::function<void(QObject* sender, QChar& key)>;
using TQelBoundsValidationEvent =
    std::function<void(QObject* sender, const QString& value, TQelBoundsValidationtype errType)>;
using TQelExitStartEvent = std::function<void(QObject* sender, QString& text, bool& furtherChecking)>;

// The platform edit with the library's state colours, null settings and look controller.
class TQelCustomStartEdit : public QLineEdit, public TQelUICtrlClient {
public:
    explicit TQelCustomStartEdit(QWidget* parent = nullptr);
    ~TQelCustomStartEdit() override;

    TQelEditColorSet& ColorSet() { return m_colorSet; }
    void SetColorSet(const TQelEditColorSet& colorSet) { m_colorSet.Assign(colorSet); }

    TQelUICtrl* UICtrl() const { return m_uiCtrl; }
    void SetUICtrl(TQelUICtrl* controller);
    TQelUIUsageTypes UIUsage() const { return m_uiUsage; }
    void SetUIUsage(TQelUIUsageTypes usage);

    // Effective values: the controller's when attached with eutBlank_Null.
    QString NullStr() const;
    void SetNullStr(const QString& text);
    virtual bool BlankWhenNull() const;
    virtual void SetBlankWhenNull(bool on);
    virtual bool BlankWhenZero() const;
    virtual void SetBlankWhenZero(bool on);

    bool ReadOnly() const { return m_readOnly; }
    virtual void SetReadOnly(bool on);
    bool TabStop() const { return focusPolicy() == Qt::StrongFocus; }
    void SetTabStop(bool on) { setFocusPolicy(on ? Qt::StrongFocus : Qt::ClickFocus); }
    bool AutoSelect() const { return m_autoSelect; }
    void SetAutoSelect(bool on) { m_autoSelect = on; }
    bool AutoSelectClick() const { return m_autoSelectClick; }
    virtual void SetAutoSelectClick(bool on) { m_autoSelectClick = on; }

    virtual bool AutoSize() const { return m_autoSize; }
    void SetAutoSize(bool on);
    virtual int Right() const { return x() + width(); }
    virtual void SetRight(int right) { move(right - width(), y()); }
    virtual int Bottom() const { return y() + height(); }
    virtual void SetBottom(int bottom) { move(x(), bottom - height()); }

    int ValueSign() const { return m_valueSign; }
    virtual void SetValueSign(int sign);
    virtual void RefreshText() = 0;

    // The navigation conventions in effect for this field.
    bool EnterAsTab() const;
    bool ESCAsUndo() const;
    bool ArrowsAsTab() const;
    bool NoTabStopOnReadOnly() const;

    // Whether the field has the focus in the library's sense (between enter and exit).
    bool Focused() const { return m_focused; }
    bool Hot() const { return m_hot; }

    // The colour set in effect: the controller's with eutColorSet, else the field's own.
    const TQelEditColorSet& EffectiveColorSet() const;
    void RecomputeColors();

    TQelNotifyEvent OnColorSetChange;
    TQelNotifyEvent OnMouseEnter;
    TQelNotifyEvent OnMouseExit;
    TQelNotifyEvent OnEnter;
    TQelNotifyEvent OnExit;
    TQelNotifyEvent AfterContextMenu;
    TQelSpecialColorEvent OnSpecialColor;
    TQelNotifyEvent OnChange;
    TQelKeyEvent OnKeyDown;
    TQelKeyEvent OnKeyUp;

    // The controller's notifications.
    void UICtrlColorSetChanged() override { RecomputeColors(); }
    void UICtrlFlatChanged() override { RecomputeColors(); }
    void UICtrlTextSettingsChanged() override { RefreshText(); }
    void UICtrlDestroyed(TQelUICtrl& controller) override;

protected:
    // Writes a setting that shapes the shown text, and rebuilds the text when it changed.
    template <typename T>
    void setAndRefresh(T& member, T value)
    {
        if (member == value)
            return;
        member = value;
        RefreshText();
    }

    virtual void ColorSetChanged();
    virtual void SignChanged() { RecomputeColors(); }
    bool usesController(TQelUIUsageType usage) const;
    void applyTabStopRule();
    void applyReadOnlyTabStop();
    // Moves the focus to the next or the previous control of the window.
    void moveFocus(bool next) { focusNextPrevChild(next); }

    // The steps of entering the field, after the platform's own focus handling.
    virtual void enterField();
    bool m_clicked = false;
    bool m_focused = false;

    void changeEvent(QEvent* event) override;
    // Paints with the colours last computed: a program's special-colour handler runs when
    // the state changes, never inside a paint.
    void paintEvent(QPaintEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;

    QString m_textAtEntry;

private:
    void setHot(bool hot);
    bool specialColorApplies() const;
    TQelFieldState fieldState() const;
    void adjustHeight();

    TQelEditColorSet m_colorSet;
    TQelUICtrl* m_uiCtrl = nullptr;
    TQelUIUsageTypes m_uiUsage = AllUIUsageTypes;
    int m_valueSign = 0;
    bool m_hot = false;
    bool m_specialColor = false;
    QString m_nullStr = QString::fromLatin1(DefaultNullStr);
    bool m_blankWhenNull = false;
    bool m_blankWhenZero = false;
    bool m_readOnly = false;
    bool m_autoSelect = true;
    bool m_autoSelectClick = false;
    bool m_autoSize = true;
};

// Null state, keyboard conventions, read-only rules and the clipboard.
class TQelCustomEdit : public TQelCustomStartEdit {
public:
    explicit TQelCustomEdit(QWidget* parent = nullptr);

    TQelAlignment Alignment() const { return m_alignment; }
    void SetAlignment(TQelAlignment alignment);
    virtual bool AllowKbdNull() const;
    virtual void SetAllowKbdNull(bool on) { m_allowKbdNull = on; }
    virtual bool BlankIsNull() const;
    virtual void SetBlankIsNull(bool on) { m_blankIsNull = on; }
    bool Null() const { return m_null; }
    virtual void SetNull(bool on);
    bool StoreValue() const { return m_storeValue; }
    void SetStoreValue(bool on) { m_storeValue = on; }
    bool NumPadDecimal() const { return m_numPadDecimal; }
    void SetNumPadDecimal(bool on) { m_numPadDecimal = on; }
    bool AutoAdvance() const { return m_autoAdvance; }
    void SetAutoAdvance(bool on) { m_autoAdvance = on; }

    // The text, or the empty text for a null field; reading remembers the text seen.
    virtual QString AsString();
    virtual void SetAsString(const QString& text);
    QString Text() { return AsString(); }
    void SetText(const QString& text) { SetAsString(text); }

    // Empties the text and leaves the null state without an event.
    void Clear();
    void RefreshText() override;
    virtual void ReadValueFromText() {}

    TQelKeyPressEvent OnKeyPress;
    TQelNotifyEvent OnNull;
    TQelNotifyEvent OnNullChange;
    TQelKeyEvent OnCNKeyDown;

protected:
    virtual bool AcceptsChar(QChar ch) const { return ch >= QLatin1Char(' '); }
    // The typing limit; 0 means none. Text the program sets is never cut.
    virtual int lengthLimit() const { return 0; }
    // The typing limit if there is one, and never more than the edit itself holds.
    int inputLimit() const;
    // How many characters typing may still add, counting the selection it replaces.
    qsizetype roomLeft() const;
    // False, with a message, for pasted, dropped or committed text longer than the room left:
    // such text is refused whole rather than cut without a word.
    bool takesInput(const QString& input);
    // The key-down steps; key becomes 0 when the key is swallowed.
    virtual void keyDown(int& key, Qt::KeyboardModifiers shift);
    // The key-press steps for one character; ch becomes null when it is swallowed.
    virtual void keyPress(QChar& ch);
    // A character typed or committed by an input method: the key-press steps, then into the
    // text unless it was swallowed or the length limit is reached.
    void typeCharacter(QChar ch);
    virtual void ProcessKeyChar(QChar& ch);
    // The key-up steps; gives true when the key was swallowed.
    virtual bool keyUp(int key, Qt::KeyboardModifiers shift);
    bool isAdvanceKey(int key, Qt::KeyboardModifiers shift) const;
    // A character typed or pasted into a null field starts from an empty text.
    void leaveNullForInput();
    void deleteSelectionOrNull();
    void showLeadingDigitsUnlessEdited();

    void keyPressEvent(QKeyEvent* event) override;
    void keyReleaseEvent(QKeyEvent* event) override;
    void inputMethodEvent(QInputMethodEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void dropEvent(QDropEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

    // Text put in by paste, drop or middle click: not filtered, refused by a read-only field
    // and when longer than the room the length limit leaves, starting a null field afresh.
    void pasteText(const QString& pasted);
    void cutText();

    bool m_keypadDecimal = false;
    bool m_suppressRefresh = false;
    bool m_null = false;
    QString m_lastText;

private:
    void handleKeyPress(QKeyEvent* event);
    void textWasChanged();
    void pasteAt(const QPoint& position, const QString& pasted);

    TQelAlignment m_alignment = TQelAlignment::taLeftJustify;
    bool m_allowKbdNull = true;
    bool m_blankIsNull = false;
    bool m_storeValue = true;
    bool m_numPadDecimal = false;
    bool m_autoAdvance = false;
};

// Length limit, bounds, free-text input and the exit sequence.
class TQelBaseEdit : public TQelCustomEdit {
public:
    explicit TQelBaseEdit(QWidget* parent = nullptr);

    // 0 means no limit.
    int MaxLength() const { return m_maxLength; }
    void SetMaxLength(int length);
    bool BoundsEnabled() const { return m_boundsEnabled; }
    virtual void SetBoundsEnabled(bool on) { m_boundsEnabled = on; }
    bool FreeTextInput() const { return m_freeTextInput; }
    virtual void SetFreeTextInput(bool on) { m_freeTextInput = on; }
    virtual void ValidateBounds();

    TQelBoundsValidationEvent OnBoundsError;
    TQelNotifyEvent OnSignChange;
    TQelExitStartEvent OnExitStart;

protected:
    void SignChanged() override;
    void enterField() override;
    int lengthLimit() const override { return m_maxLength; }
    void focusOutEvent(QFocusEvent* event) override;
    // Shows a bound violation once the event is over and gives the focus back to the field;
    // while the field is being left, the focus comes back when the exit is complete.
    void reportBoundsError(const QString& message);

    TQelBoundsValidationtype m_lastError = TQelBoundsValidationtype::evtNone;
    bool m_validating = false;
    bool m_left = true;

private:
    void readValueOnExit();
    void finishExit();

    bool m_exiting = false;
    bool m_focusBack = false;
    int m_maxLength = 0;
    bool m_boundsEnabled = false;
    bool m_freeTextInput = false;
};

}  // namespace pelbrook
