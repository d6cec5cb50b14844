// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "app/FavouritesMenu.h"

#include "conversion/QelkitConversion.h"
#include "ui/QelkitAccessible.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QToolButton>

#include <algorithm>

namespace pelbrook {

namespace {

// Category codes at or above this, or below zero, are refused before any code is cast to the
// category type.
constexpr int kCategoryCodes = 36;

// Null for a code out of that range; otherwise whatever FindCategory yields, which the caller
// still checks for null.
const CategoryInfo* categoryOf(std::int32_t code)
{
    return code >= 0 && code < kCategoryCodes ? FindCategory(static_cast<TQelUnitCategory>(code)) : nullptr;
}

// Indexes without checking, so the caller must already know that `code` lies within `names`.
QString nameOf(std::span<std::string> names, std::int32_t code)
{
    return QString::fromStdString(names[static_cast<std::size_t>(code)]);
}

}  // namespace

// A pair gets a caption only when its category is found and both unit codes lie within that
// category's units. For example, in a category of 5 units, from and to may each be 0 to 4, and to
// = 5 gives none. offered() uses this same test to decide which pairs the menu shows.
std::optional<QString> FavouriteCaption(const FavouritePair& pair)
{
    const CategoryInfo* category = categoryOf(pair.category);
    if (!category)
        return std::nullopt;
    const auto units = static_cast<std::int32_t>(category->Units().size());
    if (pair.from < 0 || pair.from >= units || pair.to < 0 || pair.to >= units)
        return std::nullopt;
    const std::span<std::string> names = UnitNameTable(category->category);
    // The category's name is looked up by the pair's category code, and the units' names by their
    // unit codes within that category.
    return nameOf(CategoryNameTable(), pair.category) + QStringLiteral(": ") + nameOf(names, pair.from)
        + QStringLiteral(" → ") + nameOf(names, pair.to);
}

TFavouritesMenu::TFavouritesMenu(QWidget& client, QToolButton& menuButton, FavouritePairs& favourites)
    : QObject(&client), m_favourites(favourites)
{
    m_menu = new QMenu(&menuButton);
    m_menu->setObjectName(QStringLiteral("FavouritesMenu"));
    m_menu->setToolTipsVisible(true);
    menuButton.setMenu(m_menu);
    menuButton.setPopupMode(QToolButton::InstantPopup);
    DescribeControl(menuButton, menuButton.text(),
                    QStringLiteral("Jumps to a pinned pair of units (Alt+1 to Alt+9 for the first nine)."));
    // Refilled on every opening, so it always reflects the pairs as they stand at that moment.
    connect(m_menu, &QMenu::aboutToShow, this, &TFavouritesMenu::fillMenu);

    m_star = new QToolButton(&client);
    m_star->setObjectName(QStringLiteral("FavouriteStar"));
    m_star->setCheckable(true);
    m_star->setAutoRaise(true);
    m_star->setFocusPolicy(Qt::TabFocus);
    connect(m_star, &QToolButton::clicked, this, &TFavouritesMenu::TogglePin);
}

// Must come before ShowCurrent, TogglePin or the menu's first opening, since showStar and fillMenu
// use m_pin.
void TFavouritesMenu::SetCommands(QAction& pin, std::vector<QAction*> jumps)
{
    m_pin = &pin;
    m_jumps = std::move(jumps);
    showStar();
}

// Keeps the stored order but skips pairs with no caption, so menu entry n and Jump(n) count among
// these, not among the stored pairs. Stored [good, bad, good] gives two entries, and Alt+2 reaches
// the third stored pair.
std::vector<FavouritePair> TFavouritesMenu::offered() const
{
    std::vector<FavouritePair> pairs;
    std::copy_if(m_favourites.pairs.begin(), m_favourites.pairs.end(), std::back_inserter(pairs),
                 [](const FavouritePair& pair) { return FavouriteCaption(pair).has_value(); });
    return pairs;
}

// Filled as it opens, so the entries carry the names of the language loaded.
void TFavouritesMenu::fillMenu()
{
    m_menu->clear();
    const bool pinned = isPinned();
    // The window's own commands are the entries, so the menu shows their keys.
    m_pin->setText(pinned ? QStringLiteral("&Unpin This Pair") : QStringLiteral("&Pin This Pair"));
    // Unpinning is always allowed; pinning only while fewer than kMaxFavourites pairs are stored.
    m_pin->setEnabled(pinned || m_favourites.pairs.size() < kMaxFavourites);
    m_menu->addAction(m_pin);
    const std::vector<FavouritePair> pairs = offered();
    if (!pairs.empty())
        m_menu->addSeparator();
    for (std::size_t n = 0; n < pairs.size(); ++n) {
        const QString caption = *FavouriteCaption(pairs[n]);
        // The first entries reuse the window's jump actions, so they show those actions' keys.
        // Entries past them are plain actions that call Jump(n).
        if (n < m_jumps.size()) {
            m_jumps[n]->setText(QStringLiteral("&%1 %2").arg(n + 1).arg(caption));
            m_menu->addAction(m_jumps[n]);
        } else {
            m_menu->addAction(caption, this, [this, n] { Jump(static_cast<int>(n)); });
        }
    }
}

void TFavouritesMenu::ShowCurrent(const FavouritePair& pair)
{
    m_current = pair;
    // Runs at every keystroke: the star is touched only when its state changes.
    if (m_star->isChecked() != isPinned())
        showStar();
}

void TFavouritesMenu::TogglePin()
{
    std::vector<FavouritePair>& pairs = m_favourites.pairs;
    // Removes the pair if it is stored, or appends it if there is room. changed tells
    // SaveSettingsOnce to write the favourites section.
    const auto found = std::ranges::find(pairs, m_current);
    if (found != pairs.end())
        pairs.erase(found);
    else if (pairs.size() < kMaxFavourites)
        pairs.push_back(m_current);
    m_favourites.changed = true;
    showStar();
}

void TFavouritesMenu::Jump(int n)
{
    const std::vector<FavouritePair> pairs = offered();
    // An index past the pairs offered, or no handler set, does nothing.
    if (n < static_cast<int>(pairs.size()) && OnJump)
        OnJump(pairs[static_cast<std::size_t>(n)]);
}

bool TFavouritesMenu::isPinned() const
{
    return std::ranges::find(m_favourites.pairs, m_current) != m_favourites.pairs.end();
}

void TFavouritesMenu::showStar()
{
    const bool pinned = isPinned();
    m_star->setChecked(pinned);
    m_star->setText(pinned ? QStringLiteral("★") : QStringLiteral("☆"));
    // The tool tip names whatever shortcut the pin action carries, in the platform's own notation.
    const QString keys = m_pin->shortcut().toString(QKeySequence::NativeText);
    DescribeControl(*m_star, QStringLiteral("Favourite pair"),
                    pinned ? QStringLiteral("This pair of units is pinned to the Favourites menu; press to unpin it (")
                            + keys + QStringLiteral(").")
                           : QStringLiteral("Pins this pair of units to the Favourites menu (") + keys
                            + QStringLiteral(")."));
}

}  // namespace pelbrook
