// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "ui/QelkitEdit.h"

#include "ui/QelkitColor.h"
#include "ui/QelkitContrast.h"
#include "ui/QelkitMessages.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QDropEvent>
#include <QFocusEvent>
#include <QGuiApplication>
#include <QInputMethodEvent>
#include <QKeyEvent>
#include <QMenu>
#include <QMimeData>
#include <QPainter>
#include <QPointer>
#include <QProxyStyle>
#include <QScopedValueRollback>
#include <QStyleFactory>
#include <QStyleOption>

#include <algorithm>
#include <limits>
#include <utility>

namespace pelbrook {

namespace {

constexpr char16_t CtrlA = 1;
constexpr char16_t CtrlN = 14;
constexpr char16_t CarriageReturn = 13;
constexpr char16_t Escape = 27;

// The character a key produces, as the key-press steps see it: Ctrl+letter is its control
// character, Enter and Esc are theirs, Delete (DEL) produces none.
QChar keyCharacter(const QKeyEvent* event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers shift = event->modifiers() & ~Qt::KeypadModifier;
    if (shift == Qt::ControlModifier && key >= Qt::Key_A && key <= Qt::Key_Z)
        return QChar(char16_t(key - Qt::Key_A + 1));
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return QChar(CarriageReturn);
    case Qt::Key_Escape:
        return QChar(Escape);
    default:
        break;
    }
    const QString text = event->text();
    return text.size() == 1 && text.front() != QChar(0x7f) ? text.front() : QChar();
}

Qt::KeyboardModifiers shiftState(const QKeyEvent* event)
{
    return event->modifiers() & (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier);
}

// Losing the focus to another window or to a popup is no exit: the field keeps its focus
// within its window and gets it back with no new entry.
bool isWindowFocusChange(const QFocusEvent* event)
{
    return event->reason() == Qt::ActiveWindowFocusReason || event->reason() == Qt::PopupFocusReason;
}

// A flat field paints its own frame over the platform's, so the platform's rounded and
// antialiased panel would be drawn only to be covered: half of a field's repaint. Under this
// style a flat field's panel is a plain fill of its base colour; every other look is the
// application style's.
class FlatFieldStyle : public QProxyStyle {
public:
    FlatFieldStyle() : QProxyStyle(QStyleFactory::create(QApplication::style()->name())) { setParent(qApp); }

    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        const auto* field = dynamic_cast<const TQelCustomStartEdit*>(widget);
        if (element == PE_PanelLineEdit && field && field->EffectiveColorSet().Flat()) {
            painter->fillRect(option->rect, option->palette.base());
            return;
        }
        QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
};

QStyle* flatFieldStyle()
{
    static QPointer<FlatFieldStyle> style;
    if (!style)
        style = new FlatFieldStyle;
    return style;
}

}  // namespace

// ---- TQelCustomStartEdit -------------------------------------------------------------------

TQelCustomStartEdit::TQelCustomStartEdit(QWidget* parent) : QLineEdit(parent)
{
    setFocusPolicy(Qt::StrongFocus);
    setStyle(flatFieldStyle());
    m_colorSet.OnChange = [this](TQelColorSet&) { ColorSetChanged(); };
    m_colorSet.OnFlatChange = [this](TQelColorSet&) { RecomputeColors(); };
    adjustHeight();
}

TQelCustomStartEdit::~TQelCustomStartEdit()
{
    if (m_uiCtrl)
        m_uiCtrl->UnregisterControl(*this);
}

void TQelCustomStartEdit::SetUICtrl(TQelUICtrl* controller)
{
    if (!MoveRegistration(m_uiCtrl, controller, *this))
        return;
    applyReadOnlyTabStop();
    RecomputeColors();
    RefreshText();
}

void TQelCustomStartEdit::SetUIUsage(TQelUIUsageTypes usage)
{
    m_uiUsage = usage;
    applyReadOnlyTabStop();
    RecomputeColors();
    RefreshText();
}

void TQelCustomStartEdit::UICtrlDestroyed(TQelUICtrl& controller)
{
    if (&controller != m_uiCtrl)
        return;
    m_uiCtrl = nullptr;
    RecomputeColors();
}

bool TQelCustomStartEdit::usesController(TQelUIUsageType usage) const
{
    return GoverningUICtrl(m_uiCtrl, m_uiUsage, usage) != nullptr;
}

QString TQelCustomStartEdit::NullStr() const
{
    return usesController(TQelUIUsageType::eutBlank_Null) ? QString::fromStdString(m_uiCtrl->NullStr()) : m_nullStr;
}

void TQelCustomStartEdit::SetNullStr(const QString& text)
{
    setAndRefresh(m_nullStr, text);
}

bool TQelCustomStartEdit::BlankWhenNull() const
{
    return usesController(TQelUIUsageType::eutBlank_Null) ? m_uiCtrl->BlankWhenNull() : m_blankWhenNull;
}

void TQelCustomStartEdit::SetBlankWhenNull(bool on)
{
    setAndRefresh(m_blankWhenNull, on);
}

bool TQelCustomStartEdit::BlankWhenZero() const
{
    return usesController(TQelUIUsageType::eutBlank_Null) ? m_uiCtrl->BlankWhenZero() : m_blankWhenZero;
}

void TQelCustomStartEdit::SetBlankWhenZero(bool on)
{
    setAndRefresh(m_blankWhenZero, on);
}

bool TQelCustomStartEdit::EnterAsTab() const
{
    return usesController(TQelUIUsageType::eutNavigation) ? m_uiCtrl->EnterAsTab() : DefaultEnterAsTab;
}

bool TQelCustomStartEdit::ESCAsUndo() const
{
    return usesController(TQelUIUsageType::eutNavigation) ? m_uiCtrl->ESCAsUndo() : DefaultESCAsUndo;
}

bool TQelCustomStartEdit::ArrowsAsTab() const
{
    return usesController(TQelUIUsageType::eutNavigation) ? m_uiCtrl->ArrowsAsTab() : DefaultArrowsAsTab;
}

bool TQelCustomStartEdit::NoTabStopOnReadOnly() const
{
    return usesController(TQelUIUsageType::eutNavigation) ? m_uiCtrl->NoTabStopOnReadOnly()
                                                          : DefaultNoTabStopOnReadOnly;
}

void TQelCustomStartEdit::SetReadOnly(bool on)
{
    if (on == m_readOnly)
        return;
    m_readOnly = on;
    setReadOnly(on);
    applyTabStopRule();
    RecomputeColors();
}

// A read-only field loses its tab stop while the rule is in effect; with the rule off it
// keeps whatever tab stop it has.
void TQelCustomStartEdit::applyTabStopRule()
{
    if (!m_readOnly || NoTabStopOnReadOnly())
        SetTabStop(!m_readOnly);
}

// A new look controller or usage decides the tab stop of a read-only field alone.
void TQelCustomStartEdit::applyReadOnlyTabStop()
{
    if (m_readOnly)
        SetTabStop(!NoTabStopOnReadOnly());
}

void TQelCustomStartEdit::SetAutoSize(bool on)
{
    m_autoSize = on;
    adjustHeight();
}

void TQelCustomStartEdit::adjustHeight()
{
    if (m_autoSize)
        resize(width(), sizeHint().height());
}

void TQelCustomStartEdit::SetValueSign(int sign)
{
    if (sign == m_valueSign)
        return;
    m_valueSign = sign;
    SignChanged();
}

void TQelCustomStartEdit::ColorSetChanged()
{
    RecomputeColors();
    if (OnColorSetChange)
        OnColorSetChange(this);
}

const TQelEditColorSet& TQelCustomStartEdit::EffectiveColorSet() const
{
    auto* self = const_cast<TQelCustomStartEdit*>(this);
    return pelbrook::EffectiveColorSet(self->m_uiCtrl, m_uiUsage, self->m_colorSet);
}

bool TQelCustomStartEdit::specialColorApplies() const
{
    const bool controllerSet = usesController(TQelUIUsageType::eutColorSet);
    auto* self = const_cast<TQelCustomStartEdit*>(this);
    const auto askHandler = [&] {
        bool useSpecial = false;
        const TQelSpecialColorEvent& handler = controllerSet ? m_uiCtrl->OnSpecialColor : OnSpecialColor;
        if (handler)
            handler(*self, useSpecial);
        return useSpecial;
    };
    // A menu of the program's own, beside the edit's standard one; a menu of actions pops up by itself.
    const Qt::ContextMenuPolicy menu = contextMenuPolicy();
    const bool automaticMenu = menu == Qt::ActionsContextMenu;
    const bool ownMenu = automaticMenu || menu == Qt::CustomContextMenu;
    return EffectiveColorSet().UsesSpecialColor(ownMenu, automaticMenu, askHandler);
}

TQelFieldState TQelCustomStartEdit::fieldState() const
{
    return {isEnabled(), m_readOnly, m_focused, m_hot, m_valueSign, m_specialColor};
}

void TQelCustomStartEdit::RecomputeColors()
{
    m_specialColor = specialColorApplies();
    applyFieldLook(*this, EffectiveColorSet(), fieldState());
    update();
}

void TQelCustomStartEdit::paintEvent(QPaintEvent* event)
{
    QLineEdit::paintEvent(event);
    paintFieldFlatFrame(*this, EffectiveColorSet(), fieldState());
    // The focus colour is also the colour under the mouse; the frame is the focus's alone.
    if (hasFocus()) {
        QPainter painter(this);
        PaintFocusMark(painter, rect(), palette());
    }
}

void TQelCustomStartEdit::changeEvent(QEvent* event)
{
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::EnabledChange)
        runGuarded([this] { RecomputeColors(); });
    else if (event->type() == QEvent::FontChange)
        adjustHeight();
}

void TQelCustomStartEdit::enterEvent(QEnterEvent* event)
{
    QLineEdit::enterEvent(event);
    runGuarded([this] { setHot(true); });
}

void TQelCustomStartEdit::leaveEvent(QEvent* event)
{
    QLineEdit::leaveEvent(event);
    runGuarded([this] { setHot(false); });
}

void TQelCustomStartEdit::setHot(bool hot)
{
    m_hot = hot;
    if (EffectiveColorSet().HotTracking())
        RecomputeColors();
    const TQelNotifyEvent& notify = hot ? OnMouseEnter : OnMouseExit;
    if (notify)
        notify(this);
}

void TQelCustomStartEdit::focusInEvent(QFocusEvent* event)
{
    QLineEdit::focusInEvent(event);
    if (!m_focused)
        runGuarded([this] { enterField(); });
}

void TQelCustomStartEdit::enterField()
{
    m_textAtEntry = text();
    m_focused = true;
    setModified(false);
    RecomputeColors();
    if (m_autoSelect)
        selectAll();
    if (OnEnter)
        OnEnter(this);
}

// ---- TQelCustomEdit ------------------------------------------------------------------------

TQelCustomEdit::TQelCustomEdit(QWidget* parent) : TQelCustomStartEdit(parent)
{
    connect(this, &QLineEdit::textChanged, this, [this] { runGuarded([this] { textWasChanged(); }); });
}

// The platform's change report: the value follows the text, then OnChange.
void TQelCustomEdit::textWasChanged()
{
    ReadValueFromText();
    if (OnChange)
        OnChange(this);
}

void TQelCustomEdit::SetAlignment(TQelAlignment alignment)
{
    static constexpr Qt::Alignment horizontal[] = {Qt::AlignLeft, Qt::AlignRight, Qt::AlignHCenter};
    m_alignment = alignment;
    setAlignment(horizontal[static_cast<int>(alignment)] | Qt::AlignVCenter);
}

bool TQelCustomEdit::AllowKbdNull() const
{
    return usesController(TQelUIUsageType::eutBlank_Null) ? UICtrl()->AllowKbdNull() : m_allowKbdNull;
}

bool TQelCustomEdit::BlankIsNull() const
{
    return usesController(TQelUIUsageType::eutBlank_Null) ? UICtrl()->BlankIsNull() : m_blankIsNull;
}

void TQelCustomEdit::SetNull(bool on)
{
    if (on == m_null)
        return;
    m_null = on;
    if (!ReadOnly())
        setModified(true);
    RefreshText();
    if (OnNullChange)
        OnNullChange(this);
}

QString TQelCustomEdit::AsString()
{
    m_lastText = text();
    return m_null ? QString() : m_lastText;
}

void TQelCustomEdit::SetAsString(const QString& newText)
{
    if (BlankIsNull() && newText.isEmpty() && !m_null) {
        SetNull(true);
        return;
    }
    bool leftNull = false;
    if (m_null) {
        const bool staysNull = BlankWhenNull() ? newText.isEmpty() : newText == NullStr();
        leftNull = !staysNull;
        m_null = staysNull;
    }
    setText(newText);
    showLeadingDigitsUnlessEdited();
    if (newText != m_lastText || leftNull) {
        m_lastText = newText;
        ReadValueFromText();
        if (!m_suppressRefresh)
            RefreshText();
    }
}

// A number wider than the field shows where it begins, not its last decimals, while the
// user is not editing it.
void TQelCustomEdit::showLeadingDigitsUnlessEdited()
{
    if (!hasFocus())
        setCursorPosition(0);
}

void TQelCustomEdit::Clear()
{
    clear();
    m_lastText.clear();
    m_null = false;
}

void TQelCustomEdit::RefreshText()
{
    if (m_null)
        SetAsString(BlankWhenNull() ? QString() : NullStr());
    else
        SetAsString(AsString());
}

void TQelCustomEdit::leaveNullForInput()
{
    if (m_null)
        Clear();
}

void TQelCustomEdit::deleteSelectionOrNull()
{
    if (m_null)
        Clear();
    else if (hasSelectedText())
        del();
}

void TQelCustomEdit::keyPressEvent(QKeyEvent* event)
{
    runGuarded([&] { handleKeyPress(event); });
}

// Key down, then key press for the character the key produces, then the edit's own handling.
void TQelCustomEdit::handleKeyPress(QKeyEvent* event)
{
    int key = event->key();
    const Qt::KeyboardModifiers shift = shiftState(event);
    if (OnCNKeyDown)
        OnCNKeyDown(this, key, shift);
    m_keypadDecimal = NumPadDecimal() && shift == Qt::NoModifier && event->modifiers().testFlag(Qt::KeypadModifier)
        && (key == Qt::Key_Period || key == Qt::Key_Comma);
    if (key != 0)
        keyDown(key, shift);
    if (key != 0 && OnKeyDown)
        OnKeyDown(this, key, shift);
    if (key == 0)
        return;

    const QChar typed = keyCharacter(event);
    QChar ch = typed;
    if (!typed.isNull()) {
        keyPress(ch);
        if (ch.isNull() || (ch >= QLatin1Char(' ') && roomLeft() < 1))
            return;
    }
    if (event->matches(QKeySequence::Paste))
        pasteText(QGuiApplication::clipboard()->text());
    else if (event->matches(QKeySequence::Cut))
        cutText();
    else if (ch != typed)
        insert(ch);
    else
        QLineEdit::keyPressEvent(event);
}

void TQelCustomEdit::keyDown(int& key, Qt::KeyboardModifiers shift)
{
    const bool readOnly = ReadOnly();
    if (shift == Qt::NoModifier) {
        if (key == Qt::Key_Delete && readOnly) {
            key = 0;
            return;
        }
        if (key == Qt::Key_Up || key == Qt::Key_Down) {
            if (ArrowsAsTab()) {
                moveFocus(key == Qt::Key_Down);
                key = 0;
            }
            return;
        }
    }
    if (shift == Qt::ShiftModifier && key == Qt::Key_Insert && readOnly)
        key = 0;
}

void TQelCustomEdit::keyPress(QChar& ch)
{
    if (OnKeyPress)
        OnKeyPress(this, ch);
    if (!ch.isNull())
        ProcessKeyChar(ch);
}

void TQelCustomEdit::typeCharacter(QChar ch)
{
    keyPress(ch);
    if (ch >= QLatin1Char(' ') && roomLeft() > 0)
        insert(ch);
}

int TQelCustomEdit::inputLimit() const
{
    const int limit = lengthLimit();
    return limit > 0 ? std::min(limit, maxLength()) : maxLength();
}

qsizetype TQelCustomEdit::roomLeft() const
{
    return std::max<qsizetype>(0, inputLimit() - (text().size() - selectedText().size()));
}

// A null field's text goes when the input comes, so all of the limit is room then.
bool TQelCustomEdit::takesInput(const QString& input)
{
    const qsizetype room = m_null ? inputLimit() : roomLeft();
    if (input.size() <= room)
        return true;
    showMessageBoxLater(TQelMessageKind::mkWarning,
                        QStringLiteral("The text is not taken: it has %1 characters, and the field has room for %2.")
                            .arg(input.size())
                            .arg(room));
    return false;
}

void TQelCustomEdit::ProcessKeyChar(QChar& ch)
{
    // Enter and Esc that the field does not use go on to its window, so a dialog's default
    // and cancel buttons answer them.
    const char16_t code = ch.unicode();
    if (code == CarriageReturn && EnterAsTab()) {
        ch = QChar();
        moveFocus(true);
    } else if (code == Escape && ESCAsUndo() && isUndoAvailable()) {
        ch = QChar();
        undo();
    } else if (code == CtrlN && AllowKbdNull() && !ReadOnly()) {
        ch = QChar();
        SetNull(true);
        if (OnNull)
            OnNull(this);
    } else if (code == CtrlA) {
        ch = QChar();
        selectAll();
    } else if (ch >= QLatin1Char(' ')) {
        if (ReadOnly() || !AcceptsChar(ch))
            ch = QChar();
        else
            leaveNullForInput();
    }
}

void TQelCustomEdit::keyReleaseEvent(QKeyEvent* event)
{
    const int key = event->key();
    const Qt::KeyboardModifiers shift = shiftState(event);
    runGuarded([&] {
        int reported = key;
        if (OnKeyUp)
            OnKeyUp(this, reported, shift);
        if (!keyUp(key, shift))
            QLineEdit::keyReleaseEvent(event);
    });
}

// Keys that count for automatic advance: characters and the editing keys from the space
// upwards, but not the caret movements.
bool TQelCustomEdit::isAdvanceKey(int key, Qt::KeyboardModifiers shift) const
{
    if (!AutoAdvance() || shift == Qt::AltModifier)
        return false;
    if (key >= Qt::Key_Space && key < Qt::Key_Escape)
        return true;
    return key == Qt::Key_PageUp || key == Qt::Key_PageDown || key == Qt::Key_Insert || key == Qt::Key_Delete;
}

bool TQelCustomEdit::keyUp(int key, Qt::KeyboardModifiers shift)
{
    const int limit = lengthLimit();
    if (isAdvanceKey(key, shift) && limit > 0 && text().size() >= limit) {
        moveFocus(true);
        return true;
    }
    return false;
}

// Committed text is typed character by character, through the same filter as keys; the
// composition itself stays the edit's business.
void TQelCustomEdit::inputMethodEvent(QInputMethodEvent* event)
{
    const QString committed = event->commitString();
    if (committed.isEmpty()) {
        QLineEdit::inputMethodEvent(event);
        return;
    }
    QInputMethodEvent composition(event->preeditString(), event->attributes());
    composition.setCommitString(QString(), event->replacementStart(), event->replacementLength());
    QLineEdit::inputMethodEvent(&composition);
    runGuarded([&] {
        if (!takesInput(committed))
            return;
        for (const QChar ch : committed)
            typeCharacter(ch);
    });
}

// A paste where the text lands; a null field starts afresh instead.
void TQelCustomEdit::pasteAt(const QPoint& position, const QString& pasted)
{
    if (ReadOnly())
        return;
    if (!m_null) {
        deselect();
        setCursorPosition(cursorPositionAt(position));
    }
    pasteText(pasted);
}

// Text dropped from elsewhere is a paste; moving text within the field is the edit's own.
void TQelCustomEdit::dropEvent(QDropEvent* event)
{
    if (event->source() == this) {
        QLineEdit::dropEvent(event);
        return;
    }
    const QString dropped = event->mimeData()->text();
    if (ReadOnly() || dropped.isEmpty()) {
        event->ignore();
        return;
    }
    runGuarded([&] { pasteAt(event->position().toPoint(), dropped); });
    event->acceptProposedAction();
}

void TQelCustomEdit::mouseReleaseEvent(QMouseEvent* event)
{
    // The middle button pastes the selection where the platform has one; it is a paste too.
    QClipboard* clipboard = QGuiApplication::clipboard();
    if (event->button() == Qt::MiddleButton && clipboard->supportsSelection()) {
        runGuarded([&] { pasteAt(event->position().toPoint(), clipboard->text(QClipboard::Selection)); });
        return;
    }
    QLineEdit::mouseReleaseEvent(event);
    if (event->button() != Qt::LeftButton || m_clicked || !m_focused)
        return;
    m_clicked = true;
    if (AutoSelectClick())
        selectAll();
}

void TQelCustomEdit::pasteText(const QString& pasted)
{
    if (ReadOnly() || !takesInput(pasted))
        return;
    leaveNullForInput();
    insert(pasted);
    setModified(true);
}

void TQelCustomEdit::cutText()
{
    if (ReadOnly())
        return;
    cut();
    setModified(true);
}

// The standard menu, with paste and cut going through the field's own rules.
void TQelCustomEdit::contextMenuEvent(QContextMenuEvent* event)
{
    std::unique_ptr<QMenu> menu(createStandardContextMenu());
    for (QAction* action : menu->actions()) {
        const QString name = action->objectName();
        if (name != QLatin1String("edit-paste") && name != QLatin1String("edit-cut"))
            continue;
        action->disconnect();
        const bool isPaste = name == QLatin1String("edit-paste");
        connect(action, &QAction::triggered, this, [this, isPaste] {
            runGuarded([&] { isPaste ? pasteText(QGuiApplication::clipboard()->text()) : cutText(); });
        });
    }
    menu->exec(event->globalPos());
    if (AfterContextMenu)
        runGuarded([this] { AfterContextMenu(this); });
}

// ---- TQelBaseEdit --------------------------------------------------------------------------

TQelBaseEdit::TQelBaseEdit(QWidget* parent) : TQelCustomEdit(parent)
{
    resize(81, height());
}

// The limit holds for typing only, as the edit's own limit would cut text the program sets.
void TQelBaseEdit::SetMaxLength(int length)
{
    setAndRefresh(m_maxLength, length);
}

void TQelBaseEdit::SignChanged()
{
    if (OnSignChange)
        OnSignChange(this);
    TQelCustomEdit::SignChanged();
}

void TQelBaseEdit::ValidateBounds()
{
    if (!BoundsEnabled())
        return;
    if (OnBoundsError)
        OnBoundsError(this, AsString(), m_lastError);
    else
        reportBoundsError(QStringLiteral("Your entered Value is not acceptable!"));
}

void TQelBaseEdit::reportBoundsError(const QString& message)
{
    showMessageBoxLater(TQelMessageKind::mkError, message);
    if (m_exiting)
        m_focusBack = true;
    else
        setFocus(Qt::OtherFocusReason);
}

void TQelBaseEdit::enterField()
{
    TQelCustomEdit::enterField();
    m_left = false;
}

// The focus goes back to a field that may not be left before any other field is entered:
// Qt enters the next field only while the focus still points at it, so that field sees
// neither its enter nor its exit.
void TQelBaseEdit::focusOutEvent(QFocusEvent* event)
{
    QLineEdit::focusOutEvent(event);
    // A window change is no exit, and a field the focus only passed through was never entered.
    if (isWindowFocusChange(event) || !m_focused)
        return;
    {
        const QScopedValueRollback exiting(m_exiting, true);
        // A value that cannot be read keeps the field from being left: the rest of the exit
        // does not run.
        if (runGuarded([this] { readValueOnExit(); }))
            runGuarded([this] { finishExit(); });
        else
            m_focusBack = true;
    }
    if (std::exchange(m_focusBack, false))
        setFocus(Qt::OtherFocusReason);
    showLeadingDigitsUnlessEdited();
}

// Exit steps 1 to 5: the exit-start handler, the null rule, reading the value, redisplay, bounds.
void TQelBaseEdit::readValueOnExit()
{
    bool furtherChecking = true;
    if (OnExitStart) {
        // The handler sees the text as it is now, typed changes included.
        QString exitText = text();
        OnExitStart(this, exitText, furtherChecking);
        SetAsString(exitText);
    }
    if (BlankIsNull() && AsString().isEmpty())
        m_null = true;
    {
        QScopedValueRollback<bool> validating(m_validating, furtherChecking);
        ReadValueFromText();
    }
    RefreshText();
    if (BoundsEnabled() && furtherChecking)
        ValidateBounds();
}

void TQelBaseEdit::finishExit()
{
    m_left = true;
    m_focused = false;
    m_clicked = false;
    RecomputeColors();
    if (!ReadOnly() && text() != m_textAtEntry)
        setModified(true);
    if (OnExit)
        OnExit(this);
}

}  // namespace pelbrook
