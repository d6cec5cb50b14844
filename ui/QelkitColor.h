// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include "look/QelkitColor.h"
#include "look/QelkitColorSets.h"

#include <QColor>
#include <QFont>
#include <QPalette>
#include <QRect>

class QPainter;
class QWidget;

namespace pelbrook {

// The Qt colour of a colour value; a system colour comes from its palette role. The sentinels
// "none" and "default" stand for no colour of their own and give an invalid QColor.
QColor toQColor(TQelColor color, const QPalette& palette);

void applyFontStyles(QFont& font, TQelFontStyles styles);
TQelFontStyles fontStylesOf(const QFont& font);

// Gives a field the background, text colour and font style its colour set resolves for its state.
// A colour that resolves to "none" is left as the field has it.
void applyFieldLook(QWidget& field, const TQelEditColorSet& colorSet, const TQelFieldState& state);

// The flat look drawn over a field's own frame; `outer` is the whole field.
// Flat: the border colour framed borderSize times, then one frame of the background inwards.
// Underline: the frame hidden in the background colour, a borderSize-high line along the bottom.
void paintFlatFrame(QPainter& painter, const QRect& outer, const QColor& border, const QColor& background,
                    int borderSize, bool lineEdit);

// The flat look of a field in its state, when its colour set is flat. Call at the end of the
// field's paintEvent, after the style has drawn the normal frame.
void paintFieldFlatFrame(QWidget& field, const TQelEditColorSet& colorSet, const TQelFieldState& state);

}  // namespace pelbrook
