// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "app/ToolTipControl.h"

#include "app/ReadableColours.h"
#include "ui/QelkitColor.h"

#include <QApplication>
#include <QHelpEvent>
#include <QProxyStyle>
#include <QToolTip>
#include <QWidget>

namespace pelbrook {

namespace {

// The application style with the tool-tip pauses of the settings.
class ToolTipTimingStyle : public QProxyStyle {
public:
    ToolTipTimingStyle(int pause, int shortPause) : m_pause(pause), m_shortPause(shortPause) {}

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_ToolTip_WakeUpDelay)
            return m_pause;
        if (hint == SH_ToolTip_FallAsleepDelay)
            return m_shortPause;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

private:
    int m_pause;
    int m_shortPause;
};

}  // namespace

TToolTipControl::TToolTipControl(QWidget& window) : QObject(&window), m_window(&window)
{
    qApp->installEventFilter(this);
}

TToolTipControl::~TToolTipControl()
{
    qApp->removeEventFilter(this);
}

void TToolTipControl::Apply(const ToolTipSettings& settings)
{
    m_settings = settings;
    qApp->setStyle(new ToolTipTimingStyle(settings.pause, settings.shortPause));
    QPalette palette = QToolTip::palette();
    const QColor background = toQColor(settings.colour, QApplication::palette());
    if (background.isValid()) {
        palette.setColor(QPalette::ToolTipBase, background);
        palette.setColor(QPalette::ToolTipText, ReadableTextOn(background));
    }
    QToolTip::setPalette(palette);
}

bool TToolTipControl::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() != QEvent::ToolTip || !watched->isWidgetType())
        return false;
    auto* widget = static_cast<QWidget*>(watched);
    const bool inWindow = m_window && widget->window() == m_window;
    if (inWindow && !m_settings.shownInWindow) {
        QToolTip::hideText();
        return true;
    }
    if (widget->toolTip().isEmpty())
        return false;
    const auto* help = static_cast<QHelpEvent*>(event);
    QToolTip::showText(help->globalPos(), widget->toolTip(), widget, {}, m_settings.hidePause);
    return true;
}

}  // namespace pelbrook
