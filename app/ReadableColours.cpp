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

// A colour that may be partly seen through, as it shows on `background`.
QColor seenOn(const QColor& colour, const QColor& background)
{
    const auto mixed = [seen = colour.alphaF()](float over, float under) { return over * seen + under * (1 - seen); };
    return QColor::fromRgbF(mixed(colour.redF(), background.redF()), mixed(colour.greenF(), background.greenF()),
                            mixed(colour.blueF(), background.blueF()));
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

QPalette WithReadableHints(QPalette palette)
{
    const QColor base = palette.color(QPalette::Base);
    QColor halfText = palette.color(QPalette::Text);
    halfText.setAlpha(128);
    if (!StandsOutOn(seenOn(palette.color(QPalette::PlaceholderText), base), base)
        && StandsOutOn(seenOn(halfText, base), base))
        palette.setColor(QPalette::PlaceholderText, halfText);
    return palette;
}

}  // namespace pelbrook
