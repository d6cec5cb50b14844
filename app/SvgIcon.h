// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include <QIcon>
#include <QSize>
#include <QString>

namespace pelbrook {

// An icon drawn from an SVG file (a resource path) at the given logical size, sharp at the
// screen's pixel ratio. Drawn directly rather than through Qt's SVG icon plugin, whose
// loading alone would add a sixth to the program's start.
QIcon SvgIcon(const QString& path, QSize size, qreal pixelRatio);

}  // namespace pelbrook
