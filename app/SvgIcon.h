// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include <QColor>
#include <QIcon>
#include <QSize>
#include <QString>

namespace pelbrook {

// An icon drawn from an SVG file (a resource path) at the given logical size, sharp at the
// screen's pixel ratio. Drawn directly rather than through Qt's SVG icon plugin, whose
// loading alone would add a sixth to the program's start.
QIcon SvgIcon(const QString& path, QSize size, qreal pixelRatio);
// The same, with the file's "currentColor" drawn in `ink`, so a dark palette keeps it visible.
QIcon SvgIcon(const QString& path, QSize size, qreal pixelRatio, const QColor& ink);

}  // namespace pelbrook
