// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "ui/QelkitContrast.h"

#include <QPainter>
#include <QRect>

#include <algorithm>
#include <cmath>

namespace pelbrook {

namespace {

// Relative luminance of an sRGB colour, its channels linearised.
double luminanceOf(const QColor& colour)
{
    // Each sRGB channel (0 to 1) up to 0.04045 is scaled linearly; above that it follows the 2.4
    // power curve.
    const auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    // The weights add up to 1, so white gives 1 and black 0.
    return 0.2126 * linear(colour.redF()) + 0.7152 * linear(colour.greenF()) + 0.0722 * linear(colour.blueF());
}

// Any background other than Base or Button falls back to the window's text colour.
QPalette::ColorRole textRoleOn(QPalette::ColorRole background)
{
    switch (background) {
    case QPalette::Base:
        return QPalette::Text;
    case QPalette::Button:
        return QPalette::ButtonText;
    default:
        return QPalette::WindowText;
    }
}

}  // namespace

double ContrastRatio(const QColor& a, const QColor& b)
{
    const double one = luminanceOf(a);
    const double other = luminanceOf(b);
    // The 0.05 keeps black from dividing by zero; black on white gives (1 + 0.05) / (0 + 0.05) =
    // 21, in either order.
    return (std::max(one, other) + 0.05) / (std::min(one, other) + 0.05);
}

QColor ReadableOn(const QColor& wanted, const QColor& background, double ratio)
{
    const QColor black(Qt::black);
    const QColor white(Qt::white);
    // Whichever of black or white stands out more is the direction the mix moves.
    const QColor towards = ContrastRatio(black, background) > ContrastRatio(white, background) ? black : white;
    constexpr int Steps = 20;
    QColor mixed = wanted;
    // Step n moves each channel n/20 of the way, truncated: 200 towards 0 at step 5 is 150. Step
    // 20 is pure black or white, returned even if still short of `ratio`.
    for (int step = 1; step <= Steps && ContrastRatio(mixed, background) < ratio; ++step) {
        const auto channel = [step](int from, int to) { return from + (to - from) * step / Steps; };
        mixed = QColor(channel(wanted.red(), towards.red()), channel(wanted.green(), towards.green()),
                       channel(wanted.blue(), towards.blue()));
    }
    return mixed;
}

QColor FocusMarkColour(const QPalette& palette, QPalette::ColorRole background)
{
    const QColor highlight = palette.color(QPalette::Highlight);
    if (ContrastRatio(highlight, palette.color(background)) >= 3.0)
        return highlight;
    return palette.color(textRoleOn(background));
}

void PaintFocusMark(QPainter& painter, const QRect& area, const QPalette& palette)
{
    constexpr int Width = 2;
    // The mark is measured against the Window colour, the default background.
    const QColor colour = FocusMarkColour(palette);
    painter.fillRect(area.left(), area.top(), area.width(), Width, colour);
    // bottom() is top + height - 1, so both rows lie inside `area`.
    painter.fillRect(area.left(), area.bottom() - Width + 1, area.width(), Width, colour);
    painter.fillRect(area.left(), area.top(), Width, area.height(), colour);
    painter.fillRect(area.right() - Width + 1, area.top(), Width, area.height(), colour);
}

}  // namespace pelbrook
