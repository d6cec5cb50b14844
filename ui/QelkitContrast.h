// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include <QColor>
#include <QPalette>

class QPainter;
class QRect;

namespace pelbrook {

// The contrast ratio of two colours by their relative luminance: 1 (the same) to 21 (black
// on white). Text wants 4.5, a focus mark or large text 3.
double ContrastRatio(const QColor& a, const QColor& b);

// `wanted`, or the nearest mix of it with black or white that stands out on `background` by
// `ratio`: a link keeps its hue on a dark window without sinking into it.
QColor ReadableOn(const QColor& wanted, const QColor& background, double ratio = 4.5);

// The colour of a focus mark on the palette's `background`: the highlight colour where it
// stands out by 3 to 1, else the text colour of that background.
QColor FocusMarkColour(const QPalette& palette, QPalette::ColorRole background = QPalette::Window);

// A frame two pixels wide just inside `area`, in the focus mark colour on the window colour.
void PaintFocusMark(QPainter& painter, const QRect& area, const QPalette& palette);

}  // namespace pelbrook
