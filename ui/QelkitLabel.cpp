// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "ui/QelkitLabel.h"

#include "ui/QelkitColor.h"

#include <QEvent>
#include <QPainter>
#include <QScopedValueRollback>
#include <QStyle>

#include <span>

namespace pelbrook {

namespace {

// One offset copy of the caption drawn before the caption itself, for the 3-D styles.
struct TextEcho {
    QPoint offset;
    TQelColor colour;
};

constexpr TextEcho RaisedEchoes[] = {{{1, 1}, clBtnShadow}, {{-1, -1}, clBtnHighlight}};
constexpr TextEcho SunkenEchoes[] = {{{1, 1}, clBtnHighlight}, {{-1, -1}, clBtnShadow}};

std::span<const TextEcho> echoesOf(TQelLabelStyle style)
{
    switch (style) {
    case TQelLabelStyle::elsRaised:
        return RaisedEchoes;
    case TQelLabelStyle::elsSunken:
        return SunkenEchoes;
    case TQelLabelStyle::elsNormal:
        break;
    }
    return {};
}

// Both alignments list the start, the centre and the end of the control's side, in that order.
enum class Along : std::uint8_t { Start, Centre, End };
static_assert(static_cast<int>(TQelLabelAttachAlignH::elhCenter) == static_cast<int>(Along::Centre) &&
              static_cast<int>(TQelLabelAttachAlignV::elvBottom) == static_cast<int>(Along::End));

template <class Align>
Along along(Align align)
{
    return static_cast<Along>(align);
}

// Integer division rounds toward zero, as the placement rules ask.
int alignedStart(int start, int extent, int labelExtent, int margin, Along alignment)
{
    switch (alignment) {
    case Along::Centre:
        return start + (extent - labelExtent) / 2 + margin;
    case Along::End:
        return start + extent + margin - labelExtent;
    case Along::Start:
        break;
    }
    return start + margin;
}

}  // namespace

QPoint attachedLabelPosition(const QRect& control, const QSize& label, const TQelLabelAttachment& attachment)
{
    const int alongH = alignedStart(control.left(), control.width(), label.width(), attachment.marginH,
                                    along(attachment.alignH));
    const int alongV = alignedStart(control.top(), control.height(), label.height(), attachment.marginV,
                                    along(attachment.alignV));
    switch (attachment.type) {
    case TQelLabelAttachType::elaLeft:
        return {control.left() - label.width() - attachment.marginH, alongV};
    case TQelLabelAttachType::elaRight:
        return {control.left() + control.width() + attachment.marginH, alongV};
    case TQelLabelAttachType::elaTop:
        return {alongH, control.top() - label.height() - attachment.marginV};
    case TQelLabelAttachType::elaBottom:
        return {alongH, control.top() + control.height() + attachment.marginV};
    }
    return control.topLeft();
}

TQelCustomLabel::TQelCustomLabel(QWidget* parent) : TQelCustomLabel(QString(), parent) {}

TQelCustomLabel::TQelCustomLabel(const QString& caption, QWidget* parent) : QLabel(caption, parent)
{
    setTextFormat(Qt::PlainText);
    fitToCaption();
}

TQelCustomLabel::~TQelCustomLabel()
{
    if (m_attached)
        m_attached->removeEventFilter(this);
}

void TQelCustomLabel::SetCaption(const QString& caption)
{
    setText(caption);
    fitToCaption();
}

void TQelCustomLabel::SetLabelStyle(TQelLabelStyle style)
{
    m_labelStyle = style;
    update();
}

void TQelCustomLabel::SetAttachToControl(QWidget* control)
{
    if (control == m_attached || control == this)
        return;
    if (m_attached)
        m_attached->removeEventFilter(this);
    m_attached = control;
    if (!control)
        return;
    control->installEventFilter(this);
    setBuddy(control);
    Reposition();
}

void TQelCustomLabel::SetAttachType(TQelLabelAttachType type)
{
    m_attachment.type = type;
    Reposition();
}

void TQelCustomLabel::SetAttachAlignH(TQelLabelAttachAlignH align)
{
    m_attachment.marginH = 0;
    m_attachment.alignH = align;
    Reposition();
}

void TQelCustomLabel::SetAttachAlignV(TQelLabelAttachAlignV align)
{
    m_attachment.marginV = 0;
    m_attachment.alignV = align;
    Reposition();
}

void TQelCustomLabel::SetAttachMarginH(int margin)
{
    m_attachment.marginH = margin;
    Reposition();
}

void TQelCustomLabel::SetAttachMarginV(int margin)
{
    m_attachment.marginV = margin;
    Reposition();
}

void TQelCustomLabel::setFontColor(const QColor& colour)
{
    QPalette colours = palette();
    colours.setColor(QPalette::WindowText, colour);
    setPalette(colours);
}

void TQelCustomLabel::Reposition()
{
    // Moving the label would come back here through moveEvent.
    if (!m_attached || m_repositioning)
        return;
    const QScopedValueRollback guard(m_repositioning, true);
    move(attachedLabelPosition(m_attached->geometry(), size(), m_attachment));
}

QSize TQelCustomLabel::sizeHint() const
{
    if (wordWrap())
        return QLabel::sizeHint();
    // An empty caption, or a lone accelerator mark, still measures one blank.
    const QString measured = text().isEmpty() || text() == QLatin1String("&") ? QStringLiteral(" ") : text();
    const QSize frame = rect().size() - contentsRect().size();
    return fontMetrics().size(Qt::TextShowMnemonic, measured) + frame + QSize(2 * margin(), 2 * margin());
}

QSize TQelCustomLabel::minimumSizeHint() const { return wordWrap() ? QLabel::minimumSizeHint() : sizeHint(); }

void TQelCustomLabel::fitToCaption()
{
    if (!wordWrap())
        resize(sizeHint());
}

int TQelCustomLabel::textFlags() const
{
    const bool showMnemonic = style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, this) != 0;
    return static_cast<int>(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0) |
           (showMnemonic ? Qt::TextShowMnemonic : Qt::TextHideMnemonic);
}

void TQelCustomLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    const int flags = textFlags();
    for (const TextEcho& echo : echoesOf(m_labelStyle)) {
        painter.setPen(toQColor(echo.colour, palette()));
        painter.drawText(area.translated(echo.offset), flags, text());
    }
    painter.setPen(isEnabled() ? fontColor() : toQColor(clGrayText, palette()));
    painter.drawText(area, flags, text());
}

void TQelCustomLabel::setUnderlined(bool underlined)
{
    QFont styled = font();
    styled.setUnderline(underlined);
    setFont(styled);
}

void TQelCustomLabel::enterEvent(QEnterEvent* event)
{
    QLabel::enterEvent(event);
    if (m_hotTrack && !m_hotSave) {
        m_hotSave = HotSave{fontColor(), font().underline()};
        const TQelColor hot = m_hotColor == clDefault ? clHighlight : m_hotColor;
        if (hot != clNone)
            setFontColor(toQColor(hot, palette()));
        setUnderlined(m_hotUnderline);
    }
    if (OnMouseEnter)
        OnMouseEnter(this);
}

void TQelCustomLabel::leaveEvent(QEvent* event)
{
    QLabel::leaveEvent(event);
    if (m_hotSave) {
        setFontColor(m_hotSave->colour);
        setUnderlined(m_hotSave->underlined);
        m_hotSave.reset();
    }
    if (OnMouseExit)
        OnMouseExit(this);
}

bool TQelCustomLabel::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == m_attached && (event->type() == QEvent::Move || event->type() == QEvent::Resize))
        Reposition();
    return QLabel::eventFilter(watched, event);
}

void TQelCustomLabel::moveEvent(QMoveEvent* event)
{
    QLabel::moveEvent(event);
    Reposition();
}

void TQelCustomLabel::resizeEvent(QResizeEvent* event)
{
    QLabel::resizeEvent(event);
    Reposition();
}

void TQelCustomLabel::changeEvent(QEvent* event)
{
    QLabel::changeEvent(event);
    if (event->type() == QEvent::FontChange)
        fitToCaption();
}

}  // namespace pelbrook
