// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "app/SvgIcon.h"

#include <QPainter>
#include <QPixmap>
#include <QSvgRenderer>

namespace pelbrook {

QIcon SvgIcon(const QString& path, QSize size, qreal pixelRatio)
{
    QSvgRenderer renderer(path);
    QPixmap pixmap(size * pixelRatio);
    pixmap.fill(Qt::transparent);
    QPainter painter(&pixmap);
    renderer.render(&painter);
    painter.end();
    pixmap.setDevicePixelRatio(pixelRatio);
    return QIcon(pixmap);
}

}  // namespace pelbrook
