// Pelbrook unit conversion utility. Licensed under the MIT licence.
// Favourite pairs: pinned by Ctrl+D or the star, reached by Alt+number and the menu, driven by keys.
#include "tests/app/MainFormFixture.h"

#include <QApplication>
#include <QMenu>
#include <QToolButton>

#include <gtest/gtest.h>

namespace pelbrook {
namespace {

constexpr int DistanceTab = 3;
constexpr int MassTab = 11;
constexpr int TemperatureTab = 16;

class FavouritesTest : public MainFormTest {
protected:
    // The star and the Favourites menu are found by their object names.
    QToolButton& star() { return control<QToolButton>("FavouriteStar"); }
    QMenu& menu() { return control<QMenu>("FavouritesMenu"); }
    void key(int key, Qt::KeyboardModifiers modifiers = {})
    {
        // Each key is sent to whichever widget has the focus, as a keyboard user's would be.
        QTest::keyClick(QApplication::focusWidget(), static_cast<Qt::Key>(key), modifiers);
    }
    // Sets the tab first, because the unit lists then show that tab's units. From is set, then To.
    void pick(int tab, const QString& fromUnit, const QString& toUnit)
    {
        clickTab(tab);
        clickUnit(fromList(), fromUnit);
        clickUnit(toList(), toUnit);
    }
    void expectShown(int tab, const QString& fromUnit, const QString& toUnit)
    {
        EXPECT_EQ(tabs().TabIndex(), tab);
        EXPECT_EQ(fromList().SelectedName(), fromUnit);
        EXPECT_EQ(toList().SelectedName(), toUnit);
    }
    QStringList menuEntries()
    {
        // Reads the entries while the menu is shown. Each entry is its text followed by a tab and
        // its shortcut, if it has one, and separators are skipped. The menu is hidden again
        // afterwards.
        menu().popup(QPoint(0, 0));
        QStringList entries;
        for (const QAction* action : menu().actions())
            if (!action->isSeparator())
                entries << action->text()
                        + (action->shortcut().isEmpty() ? QString() : u'\t' + action->shortcut().toString());
        menu().hide();
        return entries;
    }
};

TEST_F(FavouritesTest, PinWithCtrlDJumpWithAltNumber)
{
    start();
    pick(DistanceTab, "Feet", "Metres");
    typeFrom("3");
    EXPECT_FALSE(star().isChecked());
    // Ctrl+D pins the pair shown, and the star, now checked, shows that it is pinned.
    key(Qt::Key_D, Qt::ControlModifier);
    EXPECT_TRUE(star().isChecked());
    pick(MassTab, "Kilograms", "Pounds");
    EXPECT_FALSE(star().isChecked()) << "the star follows the pair shown";
    key(Qt::Key_D, Qt::ControlModifier);

    // Alt+number opens the favourites in the order they were pinned.
    key(Qt::Key_1, Qt::AltModifier);
    expectShown(DistanceTab, "Feet", "Metres");
    EXPECT_EQ(to().AsString(), "0.9144") << "the From value converts in the pair jumped to";
    EXPECT_TRUE(star().isChecked());
    key(Qt::Key_2, Qt::AltModifier);
    expectShown(MassTab, "Kilograms", "Pounds");
    key(Qt::Key_3, Qt::AltModifier);
    expectShown(MassTab, "Kilograms", "Pounds");  // no third pair: nothing happens

    key(Qt::Key_D, Qt::ControlModifier);  // unpins the pair shown
    EXPECT_FALSE(star().isChecked());
    // After the Mass pair is unpinned, the Distance pair is the only favourite left and is
    // numbered 1 and Alt+1.
    EXPECT_EQ(menuEntries(), (QStringList{"&Pin This Pair\tCtrl+D", "&1 Distance (Length): Feet → Metres\tAlt+1"}));
    EXPECT_EQ(menu().actions().constFirst()->toolTip(),
              "Pins the pair shown to the Favourites menu, or unpins it (Ctrl+D)")
        << "the entry is the window's own command";

    // Closing the window writes the settings file. Its Favourites section then lists only the one
    // pair still pinned.
    m_form->close();
    const std::string saved = readWhole(settingsPath());
    EXPECT_NE(saved.find("[Favourites]\nPair 1=1,8,0\n"), std::string::npos) << saved;
    EXPECT_EQ(saved.find("Pair 2"), std::string::npos) << saved;
}

TEST_F(FavouritesTest, TheStarAndTheMenuByKeyboard)
{
    start();
    pick(TemperatureTab, "Celsius", "Kelvin");
    star().setFocus(Qt::TabFocusReason);
    // Space on the focused star checks it, as a click would.
    key(Qt::Key_Space);
    EXPECT_TRUE(star().isChecked());
    EXPECT_EQ(star().accessibleName(), "Favourite pair");
    EXPECT_FALSE(star().toolTip().isEmpty());
    pick(DistanceTab, "Miles", "Kilometres");

    menu().popup(QPoint(0, 0));
    // Typing an entry's number in the open menu chooses that entry and closes the menu.
    QTest::keyClick(&menu(), Qt::Key_1);  // the entry's number
    expectShown(TemperatureTab, "Celsius", "Kelvin");
    EXPECT_FALSE(menu().isVisible());
}

TEST_F(FavouritesTest, StoredPairsThatNameNoUnitsAreKeptButNotOffered)
{
    writeSettings("[Favourites]\nPair 1=99,0,0\nPair 2=1,900,0\nPair 3=0,0,1\nPair 4=junk\n");
    start();
    // Only the pin command and one stored pair are offered, so just one of the four stored lines
    // names usable units.
    EXPECT_EQ(menuEntries().size(), 2) << menuEntries().join(QLatin1Char('|')).toStdString();
    // Alt+1 reaches the only pair offered, which opens the Temperature tab with unit codes 0 and
    // 1.
    key(Qt::Key_1, Qt::AltModifier);
    EXPECT_EQ(tabs().TabIndex(), TemperatureTab);
    EXPECT_EQ(fromList().SelectedCode(), 0);
    EXPECT_EQ(toList().SelectedCode(), 1);
    m_form->close();
    // Favourites were not changed in this run, so on closing the stored lines are written back
    // exactly, including the unusable ones.
    EXPECT_NE(readWhole(settingsPath()).find("Pair 1=99,0,0\nPair 2=1,900,0\nPair 3=0,0,1\nPair 4=junk\n"),
              std::string::npos)
        << "the section is left alone while the favourites were not changed";
}

}  // namespace
}  // namespace pelbrook
