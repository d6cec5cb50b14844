// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "ui/QelkitCalcIcons.h"

#include <QFile>
#include <QHash>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QPixmapCache>
#include <QSvgRenderer>

// Resources of a static library are registered by hand; this must stand outside any namespace.
static void registerCalcIcons()
{
    Q_INIT_RESOURCE(CalcIcons);
}

namespace pelbrook {

namespace {

// The pictures say "currentColor"; each mode gets the text with its colour put in. Drawn
// pictures are shared through the pixmap cache, so a new window draws none it has seen.
class TintedSvgEngine final : public QIconEngine {
public:
    TintedSvgEngine(QString name, QByteArray svg, const QPalette& palette)
        : m_name(std::move(name)),
          m_svg(std::move(svg)),
          m_normal(palette.color(QPalette::Active, QPalette::ButtonText)),
          m_disabled(palette.color(QPalette::Disabled, QPalette::ButtonText))
    {
    }

    void paint(QPainter* painter, const QRect& rect, QIcon::Mode mode, QIcon::State) override
    {
        QSvgRenderer renderer(tinted(mode));
        renderer.render(painter, QRectF(rect));
    }

    QPixmap pixmap(const QSize& size, QIcon::Mode mode, QIcon::State state) override
    {
        const QString key = QStringLiteral("pelbrook-calc:%1:%2:%3x%4")
                                .arg(m_name, colour(mode).name())
                                .arg(size.width())
                                .arg(size.height());
        QPixmap picture;
        if (QPixmapCache::find(key, &picture))
            return picture;
        picture = QPixmap(size);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        paint(&painter, QRect(QPoint(), size), mode, state);
        painter.end();
        QPixmapCache::insert(key, picture);
        return picture;
    }

    QIconEngine* clone() const override { return new TintedSvgEngine(*this); }
    QString key() const override { return QStringLiteral("pelbrook-tinted-svg"); }

private:
    const QColor& colour(QIcon::Mode mode) const { return mode == QIcon::Disabled ? m_disabled : m_normal; }

    QByteArray tinted(QIcon::Mode mode) const
    {
        QByteArray text = m_svg;
        return text.replace("currentColor", colour(mode).name().toLatin1());
    }

    QString m_name;
    QByteArray m_svg;
    QColor m_normal;
    QColor m_disabled;
};

}  // namespace

QIcon calcIcon(const QString& name, const QPalette& palette)
{
    static const bool registered = (registerCalcIcons(), true);
    Q_UNUSED(registered);
    static QHash<QString, QByteArray> texts;  // read once each
    auto text = texts.find(name);
    if (text == texts.end()) {
        QFile file(QStringLiteral(":/calc/icons/%1.svg").arg(name));
        if (!file.open(QIODevice::ReadOnly))
            return {};
        text = texts.insert(name, file.readAll());
    }
    return QIcon(new TintedSvgEngine(name, *text, palette));
}

}  // namespace pelbrook
