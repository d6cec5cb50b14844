// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "app/ReadableColours.h"

#include "ui/QelkitColor.h"

#include <algorithm>
#include <cmath>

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

// Relative luminance of an sRGB colour, its channels linearised.
double luminanceOf(const QColor& colour)
{
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

}  // namespace

bool StandsOutOn(const QColor& text, const QColor& background)
{
    const double a = luminanceOf(text);
    const double b = luminanceOf(background);
    return (std::max(a, b) + 0.05) / (std::min(a, b) + 0.05) >= 3.0;
}

QColor ReadableTextOn(const QColor& background)
{
    const double luminance = luminanceOf(background);
    // Black's contrast (L + 0.05) / 0.05 against white's 1.05 / (L + 0.05).
    return (luminance + 0.05) * (luminance + 0.05) > 0.05 * 1.05 ? QColor(Qt::black) : QColor(Qt::white);
}

void MakeStateTextsReadable(TQelUICtrl& controller, const QPalette& palette)
{
    TQelCompleteColorSet& colours = controller.ColorSet();
    colours.SetROFontColor(textFor(colours.ROColor(), palette));
    colours.SetFocusFontColor(textFor(colours.FocusColor(), palette));
    colours.SetHotFontColor(textFor(colours.HotColor(), palette));
}

}  // namespace pelbrook
