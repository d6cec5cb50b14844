// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include <QIcon>
#include <QPalette>
#include <QString>

namespace pelbrook {

// A calculator picture from the program's resources (":/calc/icons/<name>.svg"), drawn in the
// button-text colour of the palette (the disabled one when disabled) at whatever size and
// pixel ratio it is asked for, so it stays sharp at any scale and readable on a dark palette.
// An unknown name gives a null icon.
QIcon calcIcon(const QString& name, const QPalette& palette);

}  // namespace pelbrook
