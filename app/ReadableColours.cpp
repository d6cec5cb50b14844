// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "app/ReadableColours.h"

#include "ui/QelkitColor.h"
#include "ui/QelkitContrast.h"

namespace pelbrook {

namespace {

TQelColor toColourValue(const QColor& colour)
{
    return TQelColor::fromRgb(static_cast<std::uint8_t>(colour.red()), static_cast<std::uint8_t>(colour.green()),
                              static_cast<std::uint8_t>(colour.blue()));
}

// The text colour for a state whose background is `background`; the palette's own text
// colour where the background is the palette's (or none of its own).
TQelColor textFor(TQelColor background, const QPalette& palette)
{
    const QColor resolved = toQColor(background, palette);
    if (!resolved.isValid())
        return clWindowText;
    return toColourValue(ReadableTextOn(resolved));
}

}  // namespace

bool StandsOutOn(const QColor& text, const QColor& background)
{
    return ContrastRatio(text, background) >= 3.0;
}

QColor ReadableTextOn(const QColor& background)
{
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    return ContrastRatio(black, background) > ContrastRatio(white, background) ? black : white;
}

void MakeStateTextsReadable(TQelUICtrl& controller, const QPalette& palette)
{
    TQelCompleteColorSet& colours = controller.ColorSet();
    colours.SetROFontColor(textFor(colours.ROColor(), palette));
    colours.SetFocusFontColor(textFor(colours.FocusColor(), palette));
    colours.SetHotFontColor(textFor(colours.HotColor(), palette));
}

}  // namespace pelbrook
