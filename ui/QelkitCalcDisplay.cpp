// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "ui/QelkitCalcDisplay.h"

#include <QPainter>

#include <algorithm>

namespace pelbrook {

TQelCalcDisplay::TQelCalcDisplay(const QString& name, QWidget* parent) : QLineEdit(parent)
{
    setReadOnly(true);
    // The keypad keeps the keyboard focus; the display is read, never typed in.
    setFocusPolicy(Qt::NoFocus);
    setFrame(false);
    setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    // The display paints every pixel itself, so nothing behind it is painted first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    setBackgroundRole(QPalette::Base);
    setForegroundRole(QPalette::Text);
    setToolTip(name);
    setAccessibleName(name);
}

void TQelCalcDisplay::ShowText(const QString& text)
{
    if (text == this->text())
        return;
    setText(text);
}

// A sunken panel of one pixel, filled; the text in the label's font, or smaller when that
// would not fit. Drawn by hand: it is repainted after every key.
void TQelCalcDisplay::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    const QRect all = rect();
    const QPalette& colours = palette();
    painter.fillRect(all, colours.color(backgroundRole()));
    painter.fillRect(0, 0, all.width(), 1, colours.color(QPalette::Dark));
    painter.fillRect(0, 0, 1, all.height(), colours.color(QPalette::Dark));
    painter.fillRect(0, all.height() - 1, all.width(), 1, colours.color(QPalette::Light));
    painter.fillRect(all.width() - 1, 0, 1, all.height(), colours.color(QPalette::Light));

    const QRect area = all.adjusted(4, 1, -4, -1);
    QFont font = this->font();
    const QFontMetrics metrics(font);
    if (metrics.maxWidth() * text().size() > area.width()) {
        const int needed = metrics.horizontalAdvance(text());
        if (needed > area.width() && font.pixelSize() > 0)
            font.setPixelSize(std::max(6, font.pixelSize() * area.width() / needed));
    }
    painter.setFont(font);
    painter.setPen(colours.color(foregroundRole()));
    painter.drawText(area, int(alignment()), text());
}

}  // namespace pelbrook
