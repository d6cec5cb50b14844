// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "app/SvgIcon.h"

#include <QFile>
#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace pelbrook {

namespace {

QIcon rendered(QSvgRenderer& renderer, QSize size, qreal pixelRatio)
{
    // The pixmap is in device pixels: 16 by 16 at ratio 2 is 32 by 32, which then reports itself
    // as 16 by 16 logical.
    QPixmap pixmap(size * pixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();
    pixmap.setDevicePixelRatio(pixelRatio);
    return QIcon(pixmap);
}

}  // namespace

QIcon SvgIcon(const QString& path, QSize size, qreal pixelRatio)
{
    QSvgRenderer renderer(path);
    return rendered(renderer, size, pixelRatio);
}

QIcon SvgIcon(const QString& path, QSize size, qreal pixelRatio, const QColor& ink)
{
    QFile file(path);
    // A file that cannot be read leaves the data empty, so nothing is drawn and the icon is fully
    // transparent.
    QByteArray svg = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    // Every occurrence becomes the colour's "#rrggbb" name.
    svg.replace("currentColor", ink.name().toLatin1());
    QSvgRenderer renderer(svg);
    return rendered(renderer, size, pixelRatio);
}

}  // namespace pelbrook
