// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include "settings/FavouritePairs.h"

#include <QObject>

#include <functional>
#include <optional>
#include <vector>

class QAction;
class QMenu;
class QToolButton;
class QWidget;

namespace pelbrook {

// Pinned pairs of units: the star beside the lists and Ctrl+D pin the pair shown, or unpin
// it when it is pinned; the Favourites menu, and Alt+1 to Alt+9 for its first nine entries,
// jump to one. A pair whose codes name no units of this version stays stored but is not
// offered.
class TFavouritesMenu : public QObject {
    Q_OBJECT

public:
    // `menuButton` opens the menu; the star is made a child of `client`.
    TFavouritesMenu(QWidget& client, QToolButton& menuButton, FavouritePairs& favourites);
    // The window's commands that pin and jump (Ctrl+D, Alt+1 to Alt+9): the menu offers them
    // as its entries, and the star names the pin's keys.
    void SetCommands(QAction& pin, std::vector<QAction*> jumps);

    QToolButton& Star() const { return *m_star; }
    QMenu& Menu() const { return *m_menu; }

    // The pair the window shows; the star follows it.
    void ShowCurrent(const FavouritePair& pair);
    void TogglePin();
    // The n-th pair offered, counted from 0.
    void Jump(int n);

    std::function<void(const FavouritePair&)> OnJump;

private:
    std::vector<FavouritePair> offered() const;
    bool isPinned() const;
    void fillMenu();
    void showStar();

    FavouritePairs& m_favourites;
    QToolButton* m_star = nullptr;
    QAction* m_pin = nullptr;
    std::vector<QAction*> m_jumps;
    QMenu* m_menu = nullptr;
    FavouritePair m_current;
};

// "Distance: Feet → Metres" in the names loaded; none when the codes name no units.
std::optional<QString> FavouriteCaption(const FavouritePair& pair);

}  // namespace pelbrook
