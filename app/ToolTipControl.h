// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include "look/QelkitColor.h"

#include <QObject>
#include <QPointer>
#include <QStyle>

class QStyle;
class QWidget;

namespace pelbrook {

// The tool-tip settings: pauses for the whole application, a switch for one window, and
// the colour of the tips.
struct ToolTipSettings {
    int pause = 500;       // before a tip is shown
    int hidePause = 5000;  // before a shown tip is hidden while the mouse rests
    int shortPause = 50;   // before the next tip while one was just shown
    bool shownInWindow = true;
    TQelColor colour = clInfoBk;
};

// Shows every tool tip of the application with the settings' pauses, and none of the given
// window while its switch is off; the dialogs keep theirs. Create it before the window's
// controls, and only one.
class TToolTipControl : public QObject {
public:
    explicit TToolTipControl(QWidget& window);
    ~TToolTipControl() override;

    void Apply(const ToolTipSettings& settings);
    const ToolTipSettings& Settings() const { return m_settings; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QWidget> m_window;
    QPointer<QStyle> m_style;  // the application's, which outlives this control
    ToolTipSettings m_settings;
};

}  // namespace pelbrook
