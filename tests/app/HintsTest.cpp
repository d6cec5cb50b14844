// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "tests/app/MainFormFixture.h"

#include <QHelpEvent>
#include <QStyle>
#include <QToolTip>

#include <gtest/gtest.h>

namespace pelbrook {
namespace {

// Asks the control for its tool tip as the mouse resting on it would.
bool tipShownFor(QWidget& control)
{
    // Hides any tip left over from an earlier call, so that isVisible below reflects only this
    // event; comparing the text as well keeps another control's tip from passing the check.
    QToolTip::hideText();
    const QPoint centre = control.rect().center();
    QHelpEvent event(QEvent::ToolTip, centre, control.mapToGlobal(centre));
    QApplication::sendEvent(&control, &event);
    return QToolTip::isVisible() && QToolTip::text() == control.toolTip();
}

TEST_F(MainFormTest, HintsFollowTheSettings)
{
    writeSettings("[Defaults]\nHint Pause=750\nHint Short Pause=20\nHint Colour=clYellow\n");
    start();
    EXPECT_EQ(from().toolTip(), "1.0000\nValue to convert from. You can enter expressions eg 4+1/12")
        << "the whole value, then the hint";
    EXPECT_TRUE(tipShownFor(from()));
    // The pauses from the settings come back as the style's tool tip delays: Hint Pause=750 is the
    // wake-up delay and Hint Short Pause=20 is the fall-asleep delay.
    EXPECT_EQ(qApp->style()->styleHint(QStyle::SH_ToolTip_WakeUpDelay), 750);
    EXPECT_EQ(qApp->style()->styleHint(QStyle::SH_ToolTip_FallAsleepDelay), 20);
    EXPECT_EQ(QToolTip::palette().color(QPalette::ToolTipBase), QColor(Qt::yellow));
    EXPECT_EQ(QToolTip::palette().color(QPalette::ToolTipText), QColor(Qt::black)) << "readable on yellow";
    QToolTip::hideText();
}

TEST_F(MainFormTest, HintStateZeroSilencesTheWindowOnly)
{
    writeSettings("[Defaults]\nHint State=0\n");
    start();
    // With Hint State=0, neither the From field nor the unit list shows its tip, yet a separate
    // top-level widget still shows its own.
    EXPECT_FALSE(tipShownFor(from()));
    EXPECT_FALSE(tipShownFor(fromList()));
    QWidget dialog;
    dialog.setToolTip(QStringLiteral("a dialog keeps its tips"));
    dialog.show();
    EXPECT_TRUE(tipShownFor(dialog));
    QToolTip::hideText();
}

}  // namespace
}  // namespace pelbrook
