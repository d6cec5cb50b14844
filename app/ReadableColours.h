// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include "look/QelkitUICtrl.h"

#include <QColor>
#include <QPalette>

namespace pelbrook {

// Black or white, whichever stands out more on the background.
QColor ReadableTextOn(const QColor& background);

// Whether text in `text` can be read on `background`: a contrast ratio of at least 3 to 1,
// the usual floor for bold or large text.
bool StandsOutOn(const QColor& text, const QColor& background);

// The look controller paints read-only, focused and hot fields in fixed light colours; under
// a dark palette the palette's light text would vanish on them, so each of those states gets
// a text colour that stands out on its own background.
void MakeStateTextsReadable(TQelUICtrl& controller, const QPalette& palette);

// A palette made dark by hand may keep the light one's dark grey for a field's hint text
// ("Find a unit"), which vanishes on the dark field: the hint then takes the field's text
// colour half seen, as Qt derives it, where that stands out.
QPalette WithReadableHints(QPalette palette);

}  // namespace pelbrook
