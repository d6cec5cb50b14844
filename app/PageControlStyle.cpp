// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "app/PageControlStyle.h"

#include "app/ReadableColours.h"
#include "look/QelkitUICtrl.h"
#include "ui/QelkitColor.h"
#include "ui/QelkitFontScale.h"

#include <QTabBar>
#include <QTabWidget>

namespace pelbrook {

void StylePageControl(QTabWidget& pc, const TQelUICtrl& look)
{
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(FontScaled(pc, 13));
    // Regular even in a dialog whose own font is bold, so only the active tab stands out.
    font.setWeight(QFont::Normal);
    pc.setFont(font);
    // A palette made dark by hand may keep the light one's deep blue links, unreadable on it.
    const QPalette& palette = pc.palette();
    QColor accent = toQColor(clHotLight, palette);
    if (!StandsOutOn(accent, palette.color(QPalette::Window)))
        accent = palette.color(QPalette::WindowText);
    const QString hotLight = accent.name();
    QString sheet = QStringLiteral("QTabBar::tab:selected { font-weight: bold; color: %1; }").arg(hotLight);
    if (look.ColorSet().HotTracking())
        sheet += QStringLiteral("QTabBar::tab:hover { color: %1; }").arg(hotLight);
    pc.tabBar()->setStyleSheet(sheet);
}

}  // namespace pelbrook
