// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "ui/QelkitCalcEdit.h"

#include "calculator/QelkitExpression.h"
#include "numtext/QelkitConvert.h"
#include "ui/QelkitAccessible.h"
#include "ui/QelkitCalcIcons.h"
#include "ui/QelkitCalculator.h"
#include "ui/QelkitMessages.h"

#include <QEvent>
#include <QScopeGuard>
#include <QScopedValueRollback>
#include <QScreen>
#include <QToolButton>

#include <algorithm>
#include <optional>

namespace pelbrook {

namespace {

constexpr int ButtonWidth = 21;
constexpr int DefaultWidth = 87;
constexpr int DefaultHeight = 21;
const QString ButtonHint = QStringLiteral("Calculator");

// Runs an assignable event so that its failure is shown and the field goes on.
template <typename Event, typename... Args>
void fire(const Event& event, Args&&... args)
{
    if (event)
        runGuarded([&] { event(std::forward<Args>(args)...); });
}

QString glyphName(TQelCalcGlyphType type)
{
    switch (type) {
    case TQelCalcGlyphType::ecgCalc1:
        return QStringLiteral("calc1glyph");
    case TQelCalcGlyphType::ecgCalc2:
        return QStringLiteral("calc2glyph");
    case TQelCalcGlyphType::ecgCalcGlyFX:
        break;
    }
    return QStringLiteral("calcglyfx");
}

}  // namespace

QPoint calcPopupPosition(QPoint belowField, int fieldHeight, const QRect& screen)
{
    QPoint position = belowField;
    if (screen.y() + screen.height() < position.y() + CalcPopupHeight)
        position.ry() -= fieldHeight + CalcPopupHeight;
    if (screen.x() + screen.width() < position.x() + CalcPopupWidth)
        position.rx() = screen.x() + screen.width() - CalcPopupWidth;
    return position;
}

TQelCalcEdit::TQelCalcEdit(QWidget* parent)
    : TQelCustomBtnPanel(parent), m_editor(new TQelFloatEdit(this)), m_button(new QToolButton(this))
{
    // The panel is never a tab stop itself; focus given to it, also by a label's
    // accelerator (which skips a buddy without any focus policy), goes to the inner field.
    setFocusPolicy(Qt::ClickFocus);
    setFocusProxy(m_editor);
    setFrameShape(QFrame::NoFrame);
    m_editor->SetAlignment(TQelAlignment::taRightJustify);
    m_button->setFocusPolicy(Qt::NoFocus);
    m_button->setToolTip(ButtonHint);
    m_button->setAccessibleName(ButtonHint);
    installFieldAccessibility();
    hookEditor();
    connect(m_button, &QToolButton::clicked, this, [this] { runGuarded([this] { PopupCalculator(); }); });

    resize(DefaultWidth, DefaultHeight);
    adjustHeight();
    ReloadGlyph();
    updateButtonLook();
}

// The inner field calls back into the composite; it goes first, while the composite is whole.
TQelCalcEdit::~TQelCalcEdit()
{
    if (m_calculator)
        m_calculator->UnregisterEdit(*this);
    delete m_editor;
}

// The composite owns every single-slot event of its inner field.
void TQelCalcEdit::hookEditor()
{
    ownEditorEvents(*m_editor);
    m_editor->OnNull = [this](QObject*) { fire(OnNull, this); };
    m_editor->OnConvert = [this](QObject*, const QString& text, Extended& value) { value = convert(text); };
}

// The field's own reading (the expression's value, or the number) and then the composite's
// OnConvert, which may read the text its own way. The inner field has set the separators in
// effect for the text.
Extended TQelCalcEdit::convert(const QString& text)
{
    if (m_allowExpressions && m_evaluatedText != text) {
        m_evaluation = evaluateExpressionOutcome(text.toStdString(), TQelAngleMode::eamRadians);
        m_evaluatedText = text;
    }
    Extended value = m_allowExpressions ? m_evaluation.value : TextToFloatOrZero(text.toStdString());
    // A failure goes back to the inner field, which shows it and stops its exit there.
    if (OnConvert)
        OnConvert(this, text, value);
    return value;
}

void TQelCalcEdit::editorKeyDown(int& key, Qt::KeyboardModifiers shift)
{
    if (key == Qt::Key_Down && shift == Qt::AltModifier) {
        key = 0;
        PopupCalculator();
        return;
    }
    TQelCustomBtnPanel::editorKeyDown(key, shift);
}

void TQelCalcEdit::editorKeyPress(QChar& ch)
{
    TQelCustomBtnPanel::editorKeyPress(ch);
    if (!m_editorEnabled && ch >= QLatin1Char(' '))
        ch = QChar();
}

void TQelCalcEdit::SetAllowExpressions(bool on)
{
    m_allowExpressions = on;
    m_editor->SetFreeTextInput(on);
}

void TQelCalcEdit::SetCalculatorControl(TQelCalculator* calculator)
{
    if (calculator == m_calculator)
        return;
    if (m_calculator)
        m_calculator->UnregisterEdit(*this);
    m_calculator = calculator;
    if (m_calculator)
        m_calculator->RegisterEdit(*this);
    ReloadGlyph();
}

void TQelCalcEdit::CalculatorGone(TQelCalculator& calculator)
{
    if (&calculator != m_calculator)
        return;
    m_calculator = nullptr;
    ReloadGlyph();
}

void TQelCalcEdit::SetCalcGlyphType(TQelCalcGlyphType type)
{
    m_glyphType = type;
    ReloadGlyph();
}

// In the panel's colours: the panel hears of a palette change before its button takes it.
void TQelCalcEdit::ReloadGlyph()
{
    const bool own = m_calculator && m_calculator->UseEditGlyph();
    m_button->setIcon(own ? m_calculator->CalcEditGlyph() : calcIcon(glyphName(m_glyphType), palette()));
}

void TQelCalcEdit::SetReadOnly(bool on)
{
    m_editor->SetReadOnly(on);
    updateButtonEnabled();
}

// The button works while the field is enabled and editable; a disabled panel disables it anyway.
void TQelCalcEdit::updateButtonEnabled()
{
    m_button->setEnabled(!m_editor->ReadOnly() && !m_popupOpen);
}

void TQelCalcEdit::SetAutoSize(bool on)
{
    m_autoSize = on;
    adjustHeight();
}

void TQelCalcEdit::PopupCalculator()
{
    if (ReadOnly() || m_popupOpen)
        return;
    fire(OnCalcClick, this);
    Extended value = AsFloat();
    fire(OnStartPopup, this, value);
    runPopup(value);
    if (OnEndPopup) {
        fire(OnEndPopup, this, value);
        SetAsFloat(value);
    }
    fire(OnCalcClickEnd, this);
    m_editor->setFocus(Qt::OtherFocusReason);
}

// The button rests while the popup is open, and the custom separators hold; both are put
// back however the popup ends. The inner field keeps its focus, so opening the popup is no
// exit from the field.
void TQelCalcEdit::runPopup(Extended& value)
{
    const auto enableAgain = qScopeGuard([this] { updateButtonEnabled(); });
    const QScopedValueRollback<bool> open(m_popupOpen, true);
    updateButtonEnabled();
    std::optional<SeparatorScope> separators;
    if (CustomSeparators())
        separators.emplace(CustomThousands(), CustomDecimal());
    if (OnPopupCalc) {
        fire(OnPopupCalc, this, value);
        SetAsFloat(value);
    } else if (m_calculator) {
        popupWithComponent(value);
    } else {
        popupStandAlone(value);
    }
}

void TQelCalcEdit::popupWithComponent(Extended& value)
{
    TQelCalculator& calculator = *m_calculator;
    calculator.SetValue(value);
    if (!calculator.OverrideDecimalPlaces()) {
        calculator.SetDecimalPlaces(static_cast<std::uint8_t>(DecimalPlaces()));
        calculator.SetTrimTrailingZeroes(TrimTrailingZeroes());
    }
    const QPoint position = popupPosition();
    m_popupCancelled = !(m_calcCenter ? calculator.Execute() : calculator.ExecutePos(position.x(), position.y()));
    if (m_popupCancelled)
        return;
    if (calculator.ReturnDecimalPlaces())
        SetDecimalPlaces(calculator.DecimalPlaces());
    value = calculator.Value();
    SetAsFloat(value);
}

void TQelCalcEdit::popupStandAlone(Extended& value)
{
    const std::optional<QPoint> position = m_calcCenter ? std::nullopt : std::optional(popupPosition());
    m_popupCancelled =
        !ShowCalculator(m_calcTitle, value, static_cast<std::uint8_t>(DecimalPlaces()), m_flatCalc, position);
    if (!m_popupCancelled)
        SetAsFloat(value);
}

// Measured on the screen the field is on, whatever its place among several screens.
QPoint TQelCalcEdit::popupPosition() const
{
    const QRect screen = this->screen()->geometry();
    return calcPopupPosition(mapToGlobal(QPoint(0, height())), height(), screen);
}

void TQelCalcEdit::updateButtonLook()
{
    const bool flat = pelbrook::EffectiveColorSet(UICtrl(), UIUsage(), m_editor->ColorSet()).FlatBtns();
    m_button->setAutoRaise(flat);
    m_button->setVisible(!HideButton());
    layoutParts();
}

void TQelCalcEdit::adjustHeight()
{
    if (m_autoSize)
        resize(width(), m_editor->sizeHint().height());
}

QSize TQelCalcEdit::sizeHint() const
{
    return {DefaultWidth, m_autoSize ? m_editor->sizeHint().height() : height()};
}

// The inner field fills the width left of the button; both take the panel's height.
void TQelCalcEdit::resizeEvent(QResizeEvent* event)
{
    TQelCustomBtnPanel::resizeEvent(event);
    layoutParts();
}

void TQelCalcEdit::layoutParts()
{
    const int buttonWidth = HideButton() ? 0 : ButtonWidth;
    m_editor->setGeometry(0, 0, width() - buttonWidth, height());
    m_button->setGeometry(width() - buttonWidth, 0, buttonWidth, height());
    // The picture keeps a margin inside the button, so the style never clips it.
    const int side = std::max(8, std::min(buttonWidth, height()) - 7);
    m_button->setIconSize(QSize(side, side));
}

void TQelCalcEdit::changeEvent(QEvent* event)
{
    TQelCustomBtnPanel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        adjustHeight();
    else if (event->type() == QEvent::PaletteChange)
        ReloadGlyph();
}

}  // namespace pelbrook
