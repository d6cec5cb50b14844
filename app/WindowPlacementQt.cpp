// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "app/WindowPlacementQt.h"

#include "settings/WindowPlacement.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

namespace pelbrook {

namespace {

PlacementRect toPlacement(const QRect& rect)
{
    return {rect.left(), rect.top(), rect.left() + rect.width(), rect.top() + rect.height()};
}

QRect toRect(const PlacementRect& rect)
{
    return {rect.left, rect.top, static_cast<int>(rect.width()), static_cast<int>(rect.height())};
}

QScreen* screenOf(const QWidget& window)
{
    if (QWidget* active = QApplication::activeWindow())
        return active->screen();
    return window.screen() ? window.screen() : QGuiApplication::primaryScreen();
}

}  // namespace

void ShowWithPlacement(QWidget& window, const std::string& placementText)
{
    const std::optional<WindowPlacement> placement = ParsePlacement(placementText);
    QScreen* screen = screenOf(window);
    if (!placement) {
        const QSize size = window.frameGeometry().size();
        window.move(toRect(CentredOn(toPlacement(screen->availableGeometry()), size.width(), size.height())).topLeft());
        window.show();
        return;
    }
    // The rectangle is the window's inside: its frame, once known, must fit on the desktop too.
    const QRect frame = window.frameGeometry();
    const QRect inside = window.geometry();
    const QRect desktop =
        screen->availableVirtualGeometry().adjusted(inside.left() - frame.left(), inside.top() - frame.top(),
                                                    inside.right() - frame.right(), inside.bottom() - frame.bottom());
    // The window keeps to its size limits, which large fonts raise above a size stored at the
    // usual ones: it is kept on the desktop again at the size it has taken.
    window.setGeometry(toRect(MoveOntoDesktop(placement->normal, toPlacement(desktop))));
    window.setGeometry(toRect(MoveOntoDesktop(toPlacement(window.geometry()), toPlacement(desktop))));
    switch (static_cast<ShowState>(placement->showState)) {
    case ShowState::Maximised:
        window.showMaximized();
        break;
    case ShowState::Minimised:
        window.showMinimized();
        break;
    default:
        window.show();
    }
}

std::string PlacementOf(const QWidget& window)
{
    ShowState state = ShowState::Normal;
    if (window.isMaximized())
        state = ShowState::Maximised;
    else if (window.isMinimized())
        state = ShowState::Minimised;
    const QRect normal = window.isMaximized() || window.isMinimized() ? window.normalGeometry() : window.geometry();
    return FormatPlacement({0, static_cast<std::int32_t>(state), toPlacement(normal)});
}

}  // namespace pelbrook
