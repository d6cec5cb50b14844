// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "ui/QelkitCalcIcons.h"

#include <QFile>
#include <QIconEngine>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

// Resources of a static library are registered by hand; this must stand outside any namespace.
static void registerCalcIcons()
{
    Q_INIT_RESOURCE(CalcIcons);
}

namespace pelbrook {

namespace {

// The pictures say "currentColor"; each mode gets the text with its colour put in.
class TintedSvgEngine final : public QIconEngine {
public:
    TintedSvgEngine(QByteArray svg, const QPalette& palette)
        : m_svg(std::move(svg)),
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
        QPixmap picture(size);
        picture.fill(Qt::transparent);
        QPainter painter(&picture);
        painter.setRenderHint(QPainter::Antialiasing);
        paint(&painter, QRect(QPoint(), size), mode, state);
        return picture;
    }

    QIconEngine* clone() const override { return new TintedSvgEngine(*this); }
    QString key() const override { return QStringLiteral("pelbrook-tinted-svg"); }

private:
    QByteArray tinted(QIcon::Mode mode) const
    {
        const QColor& colour = mode == QIcon::Disabled ? m_disabled : m_normal;
        QByteArray text = m_svg;
        return text.replace("currentColor", colour.name().toLatin1());
    }

    QByteArray m_svg;
    QColor m_normal;
    QColor m_disabled;
};

}  // namespace

QIcon calcIcon(const QString& name, const QPalette& palette)
{
    static const bool registered = (registerCalcIcons(), true);
    Q_UNUSED(registered);
    QFile file(QStringLiteral(":/calc/icons/%1.svg").arg(name));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return QIcon(new TintedSvgEngine(file.readAll(), palette));
}

}  // namespace pelbrook
