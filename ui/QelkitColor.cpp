// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "ui/QelkitColor.h"

#include <QApplication>
#include <QPainter>
#include <QWidget>

#include <iterator>

namespace pelbrook {

namespace {

struct PaletteSlot {
    QPalette::ColorGroup group;
    QPalette::ColorRole role;
};

constexpr QPalette::ColorGroup Active = QPalette::Active;

// The palette slot of each system colour number, in number order (25 is unused).
constexpr PaletteSlot SystemColorSlots[] = {
    {Active, QPalette::Button},                  // 0 scroll bar
    {Active, QPalette::Window},                  // 1 desktop background
    {Active, QPalette::Highlight},               // 2 active caption
    {QPalette::Inactive, QPalette::Window},      // 3 inactive caption
    {Active, QPalette::Window},                  // 4 menu
    {Active, QPalette::Base},                    // 5 window
    {Active, QPalette::WindowText},              // 6 window frame
    {Active, QPalette::WindowText},              // 7 menu text
    {Active, QPalette::Text},                    // 8 window text
    {Active, QPalette::HighlightedText},         // 9 caption text
    {Active, QPalette::Button},                  // 10 active border
    {Active, QPalette::Button},                  // 11 inactive border
    {Active, QPalette::Dark},                    // 12 application work space
    {Active, QPalette::Highlight},               // 13 highlight
    {Active, QPalette::HighlightedText},         // 14 highlight text
    {Active, QPalette::Button},                  // 15 button face
    {Active, QPalette::Dark},                    // 16 button shadow
    {QPalette::Disabled, QPalette::Text},        // 17 grey text
    {Active, QPalette::ButtonText},              // 18 button text
    {QPalette::Inactive, QPalette::WindowText},  // 19 inactive caption text
    {Active, QPalette::Light},                   // 20 button highlight
    {Active, QPalette::Shadow},                  // 21 3-D dark shadow
    {Active, QPalette::Midlight},                // 22 3-D light
    {Active, QPalette::ToolTipText},             // 23 tool-tip text
    {Active, QPalette::ToolTipBase},             // 24 tool-tip background
    {Active, QPalette::Window},                  // 25 unused
    {Active, QPalette::Link},                    // 26 hot light
    {Active, QPalette::Highlight},               // 27 gradient active caption
    {QPalette::Inactive, QPalette::Window},      // 28 gradient inactive caption
    {Active, QPalette::Highlight},               // 29 menu highlight
    {Active, QPalette::Window},                  // 30 menu bar
};
static_assert(std::size(SystemColorSlots) == 31, "one slot per system colour number 0 to 30");

// Draws a one-pixel frame just inside rect.
void frameRect(QPainter& painter, const QRect& rect, const QColor& colour)
{
    if (rect.width() <= 0 || rect.height() <= 0)
        return;
    painter.fillRect(QRect(rect.topLeft(), QSize(rect.width(), 1)), colour);
    painter.fillRect(QRect(rect.bottomLeft(), QSize(rect.width(), 1)), colour);
    painter.fillRect(QRect(rect.topLeft(), QSize(1, rect.height())), colour);
    painter.fillRect(QRect(rect.topRight(), QSize(1, rect.height())), colour);
}

QRect inset(const QRect& rect, int pixels)
{
    return rect.adjusted(pixels, pixels, -pixels, -pixels);
}

// The field's colour for a role, or the resolved colour when it is not "none".
void setResolvedColor(QPalette& palette, QPalette::ColorRole role, TQelColor resolved,
                      std::initializer_list<QPalette::ColorGroup> groups)
{
    if (resolved == clNone)
        return;
    // System colours come from the application's palette: the field's own may hold an earlier state's colour.
    const QColor colour = toQColor(resolved, QApplication::palette());
    for (QPalette::ColorGroup group : groups)
        palette.setColor(group, role, colour);
}

}  // namespace

QColor toQColor(TQelColor color, const QPalette& palette)
{
    if (color == clNone || color == clDefault)
        return {};
    if (!color.isSystem())
        return QColor(color.red(), color.green(), color.blue());
    const std::size_t number = color.systemNumber();
    if (number >= std::size(SystemColorSlots))
        return palette.color(Active, QPalette::Window);
    const PaletteSlot slot = SystemColorSlots[number];
    return palette.color(slot.group, slot.role);
}

void applyFontStyles(QFont& font, TQelFontStyles styles)
{
    font.setBold(styles.contains(TQelFontStyle::Bold));
    font.setItalic(styles.contains(TQelFontStyle::Italic));
    font.setUnderline(styles.contains(TQelFontStyle::Underline));
    font.setStrikeOut(styles.contains(TQelFontStyle::StrikeOut));
}

TQelFontStyles fontStylesOf(const QFont& font)
{
    TQelFontStyles styles;
    if (font.bold())
        styles = styles.with(TQelFontStyle::Bold);
    if (font.italic())
        styles = styles.with(TQelFontStyle::Italic);
    if (font.underline())
        styles = styles.with(TQelFontStyle::Underline);
    if (font.strikeOut())
        styles = styles.with(TQelFontStyle::StrikeOut);
    return styles;
}

void applyFieldLook(QWidget& field, const TQelEditColorSet& colorSet, const TQelFieldState& state)
{
    const TQelColor background = colorSet.BackgroundFor(state, clNone);
    const TQelFieldFont font = colorSet.FontFor(state, {clNone, fontStylesOf(field.font())});

    QPalette palette = field.palette();
    setResolvedColor(palette, QPalette::Base, background, {QPalette::Active, QPalette::Inactive, QPalette::Disabled});
    // A disabled field keeps the platform's grey text.
    setResolvedColor(palette, QPalette::Text, font.color, {QPalette::Active, QPalette::Inactive});
    if (palette != field.palette())
        field.setPalette(palette);

    QFont styled = field.font();
    applyFontStyles(styled, font.style);
    if (styled != field.font())
        field.setFont(styled);
}

void paintFlatFrame(QPainter& painter, const QRect& outer, const QColor& border, const QColor& background,
                    int borderSize, bool lineEdit)
{
    if (lineEdit) {
        frameRect(painter, outer, background);
        frameRect(painter, inset(outer, 1), background);
        const QRect inner = inset(outer, 2);
        painter.fillRect(
            QRect(QPoint(inner.left() - 2, outer.bottom() - borderSize + 1), QPoint(inner.right() + 2, outer.bottom())),
            border);
        frameRect(painter, inner.adjusted(0, 0, 0, -1), background);
        return;
    }
    for (int ring = 0; ring < borderSize; ++ring)
        frameRect(painter, inset(outer, ring), border);
    frameRect(painter, inset(outer, borderSize), background);
}

void paintFieldFlatFrame(QWidget& field, const TQelEditColorSet& colorSet, const TQelFieldState& state)
{
    if (!colorSet.Flat())
        return;
    const QPalette& palette = field.palette();
    QPainter painter(&field);
    paintFlatFrame(painter, field.rect(), toQColor(colorSet.BorderColorFor(state), palette),
                   palette.color(QPalette::Base), colorSet.BorderSize(), colorSet.LineEdit());
}

}  // namespace pelbrook
