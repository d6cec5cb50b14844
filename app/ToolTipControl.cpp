// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "app/ToolTipControl.h"

#include "app/DeferredIcon.h"
#include "app/ReadableColours.h"
#include "ui/QelkitColor.h"
#include "ui/QelkitContrast.h"

#include <QApplication>
#include <QHelpEvent>
#include <QProxyStyle>
#include <QStyle>
#include <QStyleOption>
#include <QToolTip>
#include <QWidget>

#include <optional>

namespace pelbrook {

namespace {

// The application style with the tool-tip pauses of the settings and plain focus marks. It is
// installed once, before the window's controls exist, since a new application style restyles
// every widget.
class ToolTipTimingStyle : public QProxyStyle {
public:
    // A toolbar's overflow button shows only in a window too narrow for the bar, a field's
    // clear button only over a text, yet both are made with their controls; the first icon
    // loaded from a file reads every image format plugin there is, so theirs are loaded when
    // first drawn.
    QIcon standardIcon(StandardPixmap icon, const QStyleOption* option, const QWidget* widget) const override
    {
        if (icon != SP_ToolBarHorizontalExtensionButton && icon != SP_ToolBarVerticalExtensionButton
            && icon != SP_LineEditClearButton)
            return QProxyStyle::standardIcon(icon, option, widget);
        const std::optional<QStyleOption> asked = option ? std::optional(*option) : std::nullopt;
        return DeferredIcon([base = QPointer<const QStyle>(baseStyle()), icon, asked, within = QPointer(widget)] {
            return base ? base->standardIcon(icon, asked ? &*asked : nullptr, within) : QIcon();
        });
    }

    ToolTipSettings m_settings;

    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_ToolTip_WakeUpDelay)
            return m_settings.pause;
        if (hint == SH_ToolTip_FallAsleepDelay)
            return m_settings.shortPause;
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }

    // Every focus frame the style draws (buttons, tabs, links) is a two-pixel mark that
    // stands out by 3 to 1, where the styles' own may be a faint dotted line.
    void drawPrimitive(PrimitiveElement element, const QStyleOption* option, QPainter* painter,
                       const QWidget* widget) const override
    {
        if (element == PE_FrameFocusRect)
            PaintFocusMark(*painter, option->rect, option->palette);
        else
            QProxyStyle::drawPrimitive(element, option, painter, widget);
    }
};

}  // namespace

TToolTipControl::TToolTipControl(QWidget& window) : QObject(&window), m_window(&window)
{
    qApp->installEventFilter(this);
    auto* style = new ToolTipTimingStyle;
    m_style = style;
    qApp->setStyle(style);
}

TToolTipControl::~TToolTipControl()
{
    qApp->removeEventFilter(this);
}

void TToolTipControl::Apply(const ToolTipSettings& settings)
{
    m_settings = settings;
    if (auto* style = static_cast<ToolTipTimingStyle*>(m_style.data()))
        style->m_settings = settings;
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
