// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

class QWidget;

namespace pelbrook {

// The windows are laid out in logical pixels for fonts at 96 dots per inch. Scaling the screen
// enlarges them with everything else; a larger font resolution without it (large fonts, as a
// low-vision user sets them) enlarges only the text, so the pixels grow in proportion.
double FontScale(const QWidget& widget);
int FontScaled(const QWidget& widget, int pixels);

// Enlarges by FontScale the hand-placed geometry and the size limits of the window's controls
// and of the plain panels that hold them, and the window's own limits; a composite control
// places its parts itself when it is resized. Nothing changes at 96 dots per inch.
void ScaleForFont(QWidget& window);

}  // namespace pelbrook
