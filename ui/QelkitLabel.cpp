// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "ui/QelkitLabel.h"

#include "ui/QelkitColor.h"
#include "ui/QelkitMessages.h"

#include <QEvent>
#include <QGlyphRun>
#include <QPainter>
#include <QRawFont>
#include <QScopedValueRollback>
#include <QStyle>
#include <QTextLayout>

#include <cmath>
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
static_assert(static_cast<int>(TQelLabelAttachAlignH::elhCenter) == static_cast<int>(Along::Centre)
              && static_cast<int>(TQelLabelAttachAlignV::elvBottom) == static_cast<int>(Along::End));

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

// The widget that takes the focus for a control: the end of its chain of focus proxies.
QWidget* focusTaker(QWidget* control)
{
    while (control->focusProxy())
        control = control->focusProxy();
    return control;
}

// Whole pixels by which the ink passes a layout edge; none where it stays inside.
int overhang(qreal beyond)
{
    return beyond > 0 ? int(std::ceil(beyond)) : 0;
}

// The letters a caption underlines as its accelerators, at their places in the plain caption:
// "&To" underlines T; "A&&B" none.
QList<QTextLayout::FormatRange> acceleratorUnderlines(const QString& caption)
{
    QTextCharFormat underlined;
    underlined.setFontUnderline(true);
    QList<QTextLayout::FormatRange> underlines;
    qsizetype plain = 0;
    for (qsizetype i = 0; i < caption.size(); ++i, ++plain)
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size() && caption[++i] != QLatin1Char('&'))
            underlines.append({static_cast<int>(plain), 1, underlined});
    return underlines;
}

// The box of the glyphs' ink, from the line's top left.
QRectF inkOf(const QTextLayout& layout)
{
    QRectF ink;
    for (const QGlyphRun& run : layout.glyphRuns()) {
        const QList<quint32> glyphs = run.glyphIndexes();
        const QList<QPointF> positions = run.positions();
        for (qsizetype glyph = 0; glyph < glyphs.size(); ++glyph)
            ink |= run.rawFont().boundingRect(glyphs[glyph]).translated(positions[glyph]);
    }
    return ink;
}

}  // namespace

QString PlainCaption(const QString& caption)
{
    QString plain;
    for (qsizetype i = 0; i < caption.size(); ++i) {
        if (caption[i] == QLatin1Char('&') && i + 1 < caption.size())
            ++i;
        plain += caption[i];
    }
    return plain;
}

QPoint attachedLabelPosition(const QRect& control, const QSize& label, const TQelLabelAttachment& attachment)
{
    const int alongH =
        alignedStart(control.left(), control.width(), label.width(), attachment.marginH, along(attachment.alignH));
    const int alongV =
        alignedStart(control.top(), control.height(), label.height(), attachment.marginV, along(attachment.alignV));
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
    nameFocusTaker();
}

// Assistive tools name a field by the label whose buddy it is among its siblings; the part
// of a composite field that takes the focus has none, so the label names it.
void TQelCustomLabel::nameFocusTaker()
{
    if (m_attached && buddy() != m_attached)
        buddy()->setAccessibleName(PlainCaption(text()));
}

void TQelCustomLabel::SetLabelStyle(TQelLabelStyle style)
{
    m_labelStyle = style;
    fitToCaption();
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
    setBuddy(focusTaker(control));
    nameFocusTaker();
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

// An empty caption, or a lone accelerator mark, still measures one blank.
QString TQelCustomLabel::measuredCaption() const
{
    return text().isEmpty() || text() == QLatin1String("&") ? QStringLiteral(" ") : text();
}

// The caption on one line as the label draws it, at the widget's own resolution. A visible
// accelerator's underline makes its letter a run of its own, shaped apart from its
// neighbours: a kerned pair that holds it ("&To") is drawn wider than font metrics measure.
// Its ink may reach past the layout box (kerned, italic or accented glyphs), and the raised
// and sunken echoes reach one pixel further. Shaping is the dear part and sizing and every
// paint ask again, so the last measurement is kept for as long as what it measured stays.
TQelCustomLabel::CaptionBox TQelCustomLabel::captionBox() const
{
    if (wordWrap())
        return {};
    const bool mnemonic = (textFlags() & Qt::TextShowMnemonic) != 0;
    Measured::Subject subject{measuredCaption(), font(), mnemonic, logicalDpiY()};
    if (!m_measured || m_measured->subject != subject)
        m_measured = Measured{measure(subject), std::move(subject)};
    const int echo = echoesOf(m_labelStyle).empty() ? 0 : 1;
    return {m_measured->box.size, m_measured->box.overhang + echo};
}

TQelCustomLabel::CaptionBox TQelCustomLabel::measure(const Measured::Subject& subject) const
{
    QTextLayout layout(PlainCaption(subject.caption), subject.font, this);
    if (subject.mnemonic)
        layout.setFormats(acceleratorUnderlines(subject.caption));
    layout.beginLayout();
    const QTextLine line = layout.createLine();
    layout.endLayout();
    const QSize box(static_cast<int>(std::ceil(line.naturalTextWidth())), static_cast<int>(line.height()));
    const QRectF ink = inkOf(layout);
    return {box,
            QMargins(overhang(-ink.left()), overhang(-ink.top()), overhang(ink.right() - box.width()),
                     overhang(ink.bottom() - box.height()))};
}

QSize TQelCustomLabel::sizeHint() const
{
    if (wordWrap())
        return QLabel::sizeHint();
    const CaptionBox caption = captionBox();
    const QMargins& ink = caption.overhang;
    const QSize frame = rect().size() - contentsRect().size();
    return caption.size + QSize(ink.left() + ink.right(), ink.top() + ink.bottom()) + frame
        + QSize(2 * margin(), 2 * margin());
}

QSize TQelCustomLabel::minimumSizeHint() const
{
    return wordWrap() ? QLabel::minimumSizeHint() : sizeHint();
}

void TQelCustomLabel::fitToCaption()
{
    if (!wordWrap())
        resize(sizeHint());
}

int TQelCustomLabel::textFlags() const
{
    const bool showMnemonic = style()->styleHint(QStyle::SH_UnderlineShortcut, nullptr, this) != 0;
    return static_cast<int>(alignment()) | (wordWrap() ? Qt::TextWordWrap : 0)
        | (showMnemonic ? Qt::TextShowMnemonic : Qt::TextHideMnemonic);
}

void TQelCustomLabel::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    painter.setFont(font());
    const QRect area =
        contentsRect().adjusted(margin(), margin(), -margin(), -margin()).marginsRemoved(captionBox().overhang);
    // The margins leave room for ink past the advance; the text must not be cut at the box.
    const int flags = textFlags() | Qt::TextDontClip;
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
    runGuarded([this] { mouseEntered(); });
}

void TQelCustomLabel::mouseEntered()
{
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
    runGuarded([this] { mouseLeft(); });
}

void TQelCustomLabel::mouseLeft()
{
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
