// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "app/PageControlStyle.h"
#include "app/ReadableColours.h"
#include "look/QelkitUICtrl.h"
#include "tests/ui/OffscreenApp.h"

#include <QTabBar>
#include <QTabWidget>

#include <gtest/gtest.h>

namespace pelbrook {
namespace {

TEST(ReadableColours, TextStandsOutByContrast)
{
    const struct {
        const char* text;
        const char* background;
        bool readable;
    } cases[] = {
        {"#000000", "#ffffff", true},
        {"#0000ff", "#f0f0f0", true},   // the light palette's link colour
        {"#0000ff", "#353535", false},  // the same on a dark window
        {"#8ab4f8", "#353535", true},   // a dark theme's light link colour
        {"#777777", "#888888", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(StandsOutOn(QColor(c.text), QColor(c.background)), c.readable) << c.text << " on " << c.background;
}

TEST(ReadableColours, TextOnAStateColourIsBlackOrWhiteWhicheverStandsOut)
{
    const struct {
        const char* background;
        QColor text;
    } cases[] = {
        {"#ffffff", Qt::black}, {"#fffff0", Qt::black}, {"#80ffff", Qt::black},
        {"#000000", Qt::white}, {"#353535", Qt::white}, {"#0000ff", Qt::white},
    };
    for (const auto& c : cases)
        EXPECT_EQ(ReadableTextOn(QColor(c.background)), c.text) << c.background;
}

// The active tab is drawn in the hot-light (link) colour, unless the palette would make it
// unreadable; then in the window's text colour.
TEST(PageControlStyle, ActiveTabColourIsReadableOnTheWindow)
{
    offscreenApp();
    const struct {
        const char* name;
        QColor window, windowText, link, expected;
    } cases[] = {
        {"light", QColor("#f0f0f0"), QColor("#000000"), QColor("#0000ff"), QColor("#0000ff")},
        {"dark with a light link", QColor("#353535"), QColor("#ffffff"), QColor("#8ab4f8"), QColor("#8ab4f8")},
        {"dark keeping the light link", QColor("#353535"), QColor("#ffffff"), QColor("#0000ff"), QColor("#ffffff")},
    };
    for (const auto& c : cases) {
        QTabWidget pages;
        QPalette palette = pages.palette();
        palette.setColor(QPalette::Window, c.window);
        palette.setColor(QPalette::WindowText, c.windowText);
        palette.setColor(QPalette::Link, c.link);
        pages.setPalette(palette);
        TQelUICtrl look;
        StylePageControl(pages, look);
        const QString selected = QStringLiteral("QTabBar::tab:selected { font-weight: bold; color: %1; }").arg(c.expected.name());
        EXPECT_TRUE(pages.tabBar()->styleSheet().contains(selected)) << c.name << ": " << pages.tabBar()->styleSheet().toStdString();
    }
}

}  // namespace
}  // namespace pelbrook
