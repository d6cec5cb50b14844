// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "app/PageControlStyle.h"
#include "app/ReadableColours.h"
#include "look/QelkitUICtrl.h"
#include "tests/ui/OffscreenApp.h"
#include "ui/QelkitColor.h"
#include "ui/QelkitContrast.h"

#include <QApplication>
#include <QTabBar>
#include <QTabWidget>

#include <gtest/gtest.h>

#include <optional>

namespace pelbrook {
namespace {

TEST(ReadableColours, TextStandsOutByContrast)
{
    const struct {
        const char* text;
        const char* background;
        bool readable;
    } cases[] = {
        {"#000000", "#ffffff", true},  {"#0000ff", "#f0f0f0", true},  // the light palette's link colour
        {"#0000ff", "#353535", false},                                // the same on a dark window
        {"#8ab4f8", "#353535", true},                                 // a dark theme's light link colour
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

// Under a light and a dark palette, the text of every state the look controller colours
// (read-only, focused, under the mouse) meets 4.5 to 1 on that state's background, with the
// program's own state colours and with the darkest and lightest a user may choose.
TEST(ReadableColours, EveryStateTextReadsUnderLightAndDarkPalettes)
{
    offscreenApp();
    const struct {
        const char* name;
        QColor window, text;
    } palettes[] = {{"light", QColor("#efefef"), QColor("#000000")}, {"dark", QColor("#353535"), QColor("#ffffff")}};
    const struct {
        const char* name;
        TQelColor readOnly, focus;
    } settings[] = {
        {"the program's own", TQelColor::fromRgb(0xF0, 0xFF, 0xFF), TQelColor::fromRgb(0xFF, 0xFF, 0x80)},
        {"navy and black", TQelColor::fromRgb(0x00, 0x00, 0x80), TQelColor::fromRgb(0x00, 0x00, 0x00)},
        {"the window's own", clWindow, clBtnFace},
    };
    for (const auto& p : palettes)
        for (const auto& chosen : settings) {
            QPalette palette;
            palette.setColor(QPalette::Window, p.window);
            palette.setColor(QPalette::Button, p.window);
            palette.setColor(QPalette::Base, p.window);
            palette.setColor(QPalette::WindowText, p.text);
            palette.setColor(QPalette::Text, p.text);
            TQelUICtrl controller;
            controller.ColorSet().SetROColor(chosen.readOnly);
            controller.ColorSet().SetFocusColor(chosen.focus);
            controller.ColorSet().SetHotColor(chosen.focus);
            MakeStateTextsReadable(controller, palette);
            const TQelCompleteColorSet& set = controller.ColorSet();
            const std::pair<TQelColor, TQelColor> states[] = {{set.ROFontColor(), set.ROColor()},
                                                              {set.FocusFontColor(), set.FocusColor()},
                                                              {set.HotFontColor(), set.HotColor()}};
            for (const auto& [text, background] : states)
                EXPECT_GE(ContrastRatio(toQColor(text, palette), toQColor(background, palette)), 4.5)
                    << p.name << " palette, " << chosen.name << " colours";
        }
}

// A field's hint text keeps its colour where it can be read on the field, and else takes
// the field's text colour half seen.
TEST(ReadableColours, HintTextIsReadableOnTheField)
{
    offscreenApp();
    const QColor halfWhite(255, 255, 255, 128);
    const struct {
        const char* name;
        QColor base, text;
        std::optional<QColor> hint;  // none: the palette's own, from the light palette
        QColor expected;
    } cases[] = {
        {"light, its own hint", QColor("#ffffff"), QColor("#000000"), std::nullopt,
         QApplication::palette().color(QPalette::PlaceholderText)},
        {"dark made by hand, the light hint kept", QColor("#232323"), QColor("#ffffff"), std::nullopt, halfWhite},
        {"dark with a light grey hint", QColor("#232323"), QColor("#ffffff"), QColor("#a0a0a0"), QColor("#a0a0a0")},
        {"dark text on a dark field, nothing better", QColor("#232323"), QColor("#303030"), QColor("#282828"),
         QColor("#282828")},
    };
    for (const auto& c : cases) {
        QPalette palette;
        palette.setColor(QPalette::Base, c.base);
        palette.setColor(QPalette::Text, c.text);
        if (c.hint)
            palette.setColor(QPalette::PlaceholderText, *c.hint);
        EXPECT_EQ(WithReadableHints(palette).color(QPalette::PlaceholderText), c.expected) << c.name;
    }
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
        const QString selected =
            QStringLiteral("QTabBar::tab:selected { font-weight: bold; color: %1; }").arg(c.expected.name());
        EXPECT_TRUE(pages.tabBar()->styleSheet().contains(selected))
            << c.name << ": " << pages.tabBar()->styleSheet().toStdString();
    }
}

}  // namespace
}  // namespace pelbrook
