// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "app/PageControlStyle.h"

#include "look/QelkitUICtrl.h"
#include "ui/QelkitColor.h"

#include <QTabBar>
#include <QTabWidget>

namespace pelbrook {

void StylePageControl(QTabWidget& pc, const TQelUICtrl& look)
{
    QFont font(QStringLiteral("Verdana"));
    font.setPixelSize(13);
    // Regular even in a dialog whose own font is bold, so only the active tab stands out.
    font.setWeight(QFont::Normal);
    pc.setFont(font);
    const QString hotLight = toQColor(clHotLight, pc.palette()).name();
    QString sheet = QStringLiteral("QTabBar::tab:selected { font-weight: bold; color: %1; }").arg(hotLight);
    if (look.ColorSet().HotTracking())
        sheet += QStringLiteral("QTabBar::tab:hover { color: %1; }").arg(hotLight);
    pc.tabBar()->setStyleSheet(sheet);
}

}  // namespace pelbrook
