// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "ui/QelkitUrlLabel.h"

#include "ui/QelkitAccessible.h"
#include "ui/QelkitColor.h"
#include "ui/QelkitContrast.h"

#include <QDesktopServices>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPainter>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QUrl>

#include <iterator>

namespace pelbrook {

namespace {

// The scheme of each kind that is completed by a scheme alone, in enumeration order.
constexpr const char* Schemes[] = {
    "http://",   "mailto:",   "ftp://",  "https://", "news:",       "nntp://",
    "telnet://", "gopher://", "wais://", "file://",  "prospero://",
};
static_assert(std::size(Schemes) == static_cast<std::size_t>(TQelUrlType::urlSkypeCall));

bool startsWithAnyCase(const QString& text, const QString& start)
{
    return text.startsWith(start, Qt::CaseInsensitive);
}

// Puts the scheme in front unless the link already begins with it, in any letter case.
QString withScheme(const QString& url, const QString& scheme)
{
    return startsWithAnyCase(url, scheme) ? url : scheme + url;
}

// A call link: a leading "<name>://" goes, blanks are trimmed and "<name>:" is made sure of.
QString callLink(const QString& url, const QString& name)
{
    QString link = url;
    const QString slashed = name + QStringLiteral("://");
    if (startsWithAnyCase(link, slashed))
        link.remove(0, slashed.size());
    return withScheme(link.trimmed(), name + QLatin1Char(':'));
}

// "skype://name?query" -> "skype:name?call"
QString skypeCall(const QString& url)
{
    QString link = callLink(url, QStringLiteral("skype"));
    const qsizetype query = link.indexOf(QLatin1Char('?'));
    if (query >= 0)
        link = link.left(query).trimmed();
    return link + QStringLiteral("?call");
}

}  // namespace

QString CompleteLink(const QString& url, TQelUrlType type, const QString& customPrefix)
{
    switch (type) {
    case TQelUrlType::urlSkypeCall:
        return skypeCall(url);
    case TQelUrlType::urlCallTo:
        return callLink(url, QStringLiteral("callto"));
    case TQelUrlType::urlCustom:
        return url;
    case TQelUrlType::urlCustomPrefix:
        return withScheme(url, customPrefix);
    default:
        return withScheme(url, QString::fromLatin1(Schemes[static_cast<std::size_t>(type)]));
    }
}

TQelUrlLabel::TQelUrlLabel(QWidget* parent) : TQelCustomLabel(parent)
{
    // The highlight colour, lightened on a dark window or darkened on a light one until it reads.
    setFontColor(ReadableOn(toQColor(clHighlight, palette()), palette().color(QPalette::Window)));
    QFont underlined = font();
    underlined.setUnderline(true);
    setFont(underlined);
    setCursor(Qt::PointingHandCursor);
    setFocusPolicy(Qt::StrongFocus);
    installFieldAccessibility();
}

bool TQelUrlLabel::OpenLink()
{
    if (m_url.isEmpty() && m_urlType != TQelUrlType::urlCustom)
        return false;
    return QDesktopServices::openUrl(QUrl(CompleteLink(m_url, m_urlType, m_customPrefix)));
}

void TQelUrlLabel::keyPressEvent(QKeyEvent* event)
{
    const int key = event->key();
    if (event->modifiers() == Qt::NoModifier && (key == Qt::Key_Return || key == Qt::Key_Enter || key == Qt::Key_Space))
        OpenLink();
    else
        TQelCustomLabel::keyPressEvent(event);
}

// The caption, and the focus frame around it while the link has the keyboard focus.
void TQelUrlLabel::paintEvent(QPaintEvent* event)
{
    TQelCustomLabel::paintEvent(event);
    if (!hasFocus())
        return;
    QPainter painter(this);
    QStyleOptionFocusRect frame;
    frame.initFrom(this);
    frame.backgroundColor = palette().color(backgroundRole());
    style()->drawPrimitive(QStyle::PE_FrameFocusRect, &frame, &painter, this);
}

void TQelUrlLabel::mouseReleaseEvent(QMouseEvent* event)
{
    TQelCustomLabel::mouseReleaseEvent(event);
    if (m_singleClick && event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        OpenLink();
}

void TQelUrlLabel::mouseDoubleClickEvent(QMouseEvent* event)
{
    TQelCustomLabel::mouseDoubleClickEvent(event);
    if (!m_singleClick && event->button() == Qt::LeftButton)
        OpenLink();
}

}  // namespace pelbrook
