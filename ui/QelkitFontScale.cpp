// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "ui/QelkitFontScale.h"

#include "ui/QelkitLabel.h"

#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QLineEdit>
#include <QTabWidget>
#include <QToolBar>
#include <QWidget>

#include <algorithm>
#include <cmath>

namespace pelbrook {

namespace {

constexpr double DesignDpi = 96.0;

int scaled(int pixels, double scale)
{
    return static_cast<int>(std::lround(pixels * scale));
}

QSize scaledLimit(QSize limit, double scale)
{
    const auto one = [scale](int extent) { return extent >= QWIDGETSIZE_MAX ? extent : scaled(extent, scale); };
    return {one(limit.width()), one(limit.height())};
}

// Panels whose children are placed by hand, or laid out by a bar that keeps their sizes.
bool holdsPlacedControls(const QWidget& widget)
{
    const QMetaObject* kind = widget.metaObject();
    return kind == &QWidget::staticMetaObject || kind == &QFrame::staticMetaObject
        || qobject_cast<const QToolBar*>(&widget);
}

// A one-line field or caption that already sized itself to its font is tall enough.
bool keepsItsHeight(const QWidget& widget)
{
    const auto* caption = qobject_cast<const QLabel*>(&widget);
    const bool oneLine = qobject_cast<const QLineEdit*>(&widget) || (caption && !caption->wordWrap());
    return oneLine && widget.height() >= widget.sizeHint().height();
}

void scaleChildren(QWidget& parent, double scale)
{
    const auto children = parent.findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* child : children) {
        if (child->isWindow())
            continue;
        if (qobject_cast<QToolBar*>(&parent) && child->minimumWidth() == child->maximumWidth()) {
            // A bar's button is as wide as its design or its caption, so the bar fits the screen.
            child->setFixedWidth(std::max(child->minimumWidth(), child->sizeHint().width()));
            child->setFixedHeight(scaled(child->minimumHeight(), scale));
        } else {
            child->setMinimumSize(scaledLimit(child->minimumSize(), scale));
            child->setMaximumSize(scaledLimit(child->maximumSize(), scale));
        }
        if (!parent.layout()) {
            const QRect place = child->geometry();
            child->setGeometry(scaled(place.x(), scale), scaled(place.y(), scale), scaled(place.width(), scale),
                               keepsItsHeight(*child) ? place.height() : scaled(place.height(), scale));
        }
        if (holdsPlacedControls(*child))
            scaleChildren(*child, scale);
        // A page control places its pages itself; what is on each page is placed by hand.
        if (auto* pages = qobject_cast<QTabWidget*>(child))
            for (int page = 0; page < pages->count(); ++page)
                scaleChildren(*pages->widget(page), scale);
    }
}

}  // namespace

double FontScale(const QWidget& widget)
{
    return std::max(1.0, widget.logicalDpiY() / DesignDpi);
}

int FontScaled(const QWidget& widget, int pixels)
{
    return scaled(pixels, FontScale(widget));
}

void ScaleForFont(QWidget& window)
{
    const double scale = FontScale(window);
    if (scale == 1.0)
        return;
    // The size first: a larger minimum already enlarges the window.
    const QSize designed = window.size();
    window.setMinimumSize(scaledLimit(window.minimumSize(), scale));
    window.setMaximumSize(scaledLimit(window.maximumSize(), scale));
    window.resize(scaled(designed.width(), scale), scaled(designed.height(), scale));
    scaleChildren(window, scale);
    // Labels attached to a control follow it to its new place.
    const auto labels = window.findChildren<TQelCustomLabel*>();
    for (TQelCustomLabel* label : labels)
        label->Reposition();
}

}  // namespace pelbrook
