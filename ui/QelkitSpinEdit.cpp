// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "ui/QelkitSpinEdit.h"

#include "ui/QelkitAccessible.h"
#include "ui/QelkitMessages.h"

#include <QEvent>
#include <QToolButton>

#include <algorithm>

namespace pelbrook {

namespace {

constexpr int ButtonWidth = 16;
constexpr int EditorWidth = 71;

// A button that steps once when pressed and, held down, again every interval after the first.
QToolButton* makeRepeatingButton(QWidget* parent, Qt::ArrowType arrow, const char* name, std::uint32_t interval)
{
    auto* button = new QToolButton(parent);
    button->setArrowType(arrow);
    button->setAccessibleName(QString::fromLatin1(name));
    button->setFocusPolicy(Qt::NoFocus);
    button->setAutoRepeat(true);
    button->setAutoRepeatDelay(int(interval));
    button->setAutoRepeatInterval(int(interval));
    return button;
}

}  // namespace

TQelPosSpinEdit::TQelPosSpinEdit(QWidget* parent)
    : TQelCustomBtnPanel(parent), m_editor(new TQelPosEdit(this)),
      m_upButton(makeRepeatingButton(this, Qt::UpArrow, "Increase", m_interval)),
      m_downButton(makeRepeatingButton(this, Qt::DownArrow, "Decrease", m_interval))
{
    // The spin field is never a tab stop itself; the focus goes to its editor.
    setFocusPolicy(Qt::NoFocus);
    setFocusProxy(m_editor);
    m_editor->SetAlignment(TQelAlignment::taRightJustify);
    m_editor->resize(EditorWidth, m_editor->height());
    m_editor->installEventFilter(this);
    ownEditorEvents(*m_editor);
    // A step on every press and every repeat: a release adds none, so a short click is one step.
    connect(m_upButton, &QToolButton::pressed, this, [this] { runGuarded([this] { UpClick(); }); });
    connect(m_downButton, &QToolButton::pressed, this, [this] { runGuarded([this] { DownClick(); }); });
    installFieldAccessibility();

    resize(EditorWidth + ButtonWidth, 21);
    adjustHeight();
    updateButtonLook();
}

// The editor calls back into the spin field; it goes first, while the spin field is whole.
TQelPosSpinEdit::~TQelPosSpinEdit()
{
    m_editor->removeEventFilter(this);
    delete m_editor;
}

std::uint32_t TQelPosSpinEdit::Value()
{
    const std::int64_t shown = m_editor->AsLongWord();
    const std::int64_t clamped = std::clamp(shown, m_min, m_max);
    if (clamped != shown)
        m_editor->SetAsLongWord(static_cast<std::uint32_t>(clamped));
    return static_cast<std::uint32_t>(clamped);
}

void TQelPosSpinEdit::SetValue(std::int64_t value)
{
    const auto clamped = static_cast<std::uint32_t>(std::clamp(value, m_min, m_max));
    if (clamped != m_editor->AsLongWord())
        m_editor->SetAsLongWord(clamped);
}

void TQelPosSpinEdit::SetMax(std::int64_t value)
{
    value = std::clamp<std::int64_t>(value, 0, LargestMax);
    if (value == m_max)
        return;
    m_max = value;
    if (m_editor->AsLongWord() > value)
        m_editor->SetAsLongWord(static_cast<std::uint32_t>(value));
    if (value != LargestMax)
        m_unbounded = false;
    if (value < m_min)
        SetMin(value);
}

void TQelPosSpinEdit::SetMin(std::int64_t value)
{
    if (value == m_min)
        return;
    m_min = value;
    if (m_editor->AsLongWord() < value)
        m_editor->SetAsLongWord(static_cast<std::uint32_t>(value));
    if (value != 0)
        m_unbounded = false;
    if (value > m_max)
        SetMax(value);
}

void TQelPosSpinEdit::SetUnbounded(bool on)
{
    m_unbounded = on;
    if (on) {
        m_max = LargestMax;
        m_min = 0;
    }
}

void TQelPosSpinEdit::SetInterval(std::uint32_t milliseconds)
{
    m_interval = milliseconds;
    for (QToolButton* button : {m_upButton, m_downButton}) {
        button->setAutoRepeatDelay(int(milliseconds));
        button->setAutoRepeatInterval(int(milliseconds));
    }
}

void TQelPosSpinEdit::SetAutoSize(bool on)
{
    m_autoSize = on;
    adjustHeight();
}

// The value moves by delta while it stays within Min..Max; a step past a limit stops at it,
// and with Wrap a step from the limit goes round to the other one. Sums are taken in 64 bits,
// so no step wraps around 32 bits.
void TQelPosSpinEdit::stepBy(std::int64_t delta)
{
    const std::int64_t value = Value();
    std::int64_t next = value + delta;
    if (next > m_max)
        next = m_wrap && value == m_max ? m_min : m_max;
    else if (next < m_min)
        next = m_wrap && value == m_min ? m_max : m_min;
    m_editor->SetAsLongWord(static_cast<std::uint32_t>(next));
}

void TQelPosSpinEdit::clickButton(QToolButton* button, const TQelNotifyEvent& before, const TQelNotifyEvent& after,
                                  std::int64_t delta)
{
    if (ReadOnly())
        return;
    setFocus(Qt::OtherFocusReason);
    // A field that may not be left yet (a bound error) keeps the focus; the click is void.
    if (window()->focusWidget() != m_editor)
        return;
    if (before)
        before(button);
    stepBy(delta);
    if (after)
        after(button);
}

// The spin field's OnKeyDown sees the key first; the key itself goes on unchanged.
void TQelPosSpinEdit::editorKeyDown(int& key, Qt::KeyboardModifiers shift)
{
    if (ReadOnly())
        return;
    int reported = key;
    TQelCustomBtnPanel::editorKeyDown(reported, shift);
    if (shift.testFlag(Qt::ControlModifier)) {
        if (key == Qt::Key_PageUp)
            SetValue(m_max);
        else if (key == Qt::Key_PageDown)
            SetValue(m_min);
        return;
    }
    switch (key) {
    case Qt::Key_PageUp:
        stepBy(m_pageStep);
        break;
    case Qt::Key_PageDown:
        stepBy(-std::int64_t{m_pageStep});
        break;
    case Qt::Key_Up:
        UpClick();
        break;
    case Qt::Key_Down:
        DownClick();
        break;
    default:
        break;
    }
}

void TQelPosSpinEdit::editorKeyPress(QChar& ch)
{
    TQelCustomBtnPanel::editorKeyPress(ch);
    if (!m_editorEnabled && ch >= QLatin1Char(' '))
        ch = QChar();
}

// An out-of-range entry is clamped and shown clamped when the editor is left.
void TQelPosSpinEdit::editorLeft()
{
    Value();
    TQelCustomBtnPanel::editorLeft();
}

bool TQelPosSpinEdit::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_editor && event->type() == QEvent::FocusIn && m_arrows)
        m_arrowsSpin.emplace(DefaultArrowsAsTab, false);
    else if (watched == m_editor && event->type() == QEvent::FocusOut)
        m_arrowsSpin.reset();
    return TQelCustomBtnPanel::eventFilter(watched, event);
}

void TQelPosSpinEdit::updateButtonLook()
{
    const bool flat = pelbrook::EffectiveColorSet(UICtrl(), UIUsage(), m_editor->ColorSet()).FlatBtns();
    for (QToolButton* button : {m_upButton, m_downButton}) {
        button->setAutoRaise(flat);
        button->setVisible(!HideButton());
    }
}

void TQelPosSpinEdit::adjustHeight()
{
    if (m_autoSize)
        resize(width(), m_editor->sizeHint().height());
}

QSize TQelPosSpinEdit::sizeHint() const
{
    return {EditorWidth + ButtonWidth, m_editor->sizeHint().height()};
}

// The editor fills the width left of the buttons; the up button takes the upper half
// rounded up, the down button the rest.
void TQelPosSpinEdit::resizeEvent(QResizeEvent* event)
{
    TQelCustomBtnPanel::resizeEvent(event);
    const int h = height();
    const int buttonsLeft = width() - ButtonWidth;
    m_editor->setGeometry(0, 0, buttonsLeft, h);
    m_upButton->setGeometry(buttonsLeft, 0, ButtonWidth, h - h / 2);
    m_downButton->setGeometry(buttonsLeft, h - h / 2, ButtonWidth, h / 2);
}

void TQelPosSpinEdit::changeEvent(QEvent* event)
{
    TQelCustomBtnPanel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        adjustHeight();
}

}  // namespace pelbrook
