// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "app/ShutdownSignals.h"
#include "app/WindowPlacementQt.h"
#include "tests/app/MainFormFixture.h"

#include <QScreen>

#include <csignal>

#include <gtest/gtest.h>

namespace pelbrook {
namespace {

// A termination signal closes the window the normal way, which saves the settings.
TEST_F(MainFormTest, TerminationSignalsCloseTheWindowAndSave)
{
    for (int number : {SIGTERM, SIGINT, SIGHUP}) {
        start();
        TShutdownSignals shutdownSignals([this] { m_form->EndUnattended(); });
        ASSERT_EQ(::raise(number), 0);
        EXPECT_TRUE(QTest::qWaitFor([this] { return !m_form->isVisible(); }, 2000)) << number;
        EXPECT_TRUE(m_data->SettingsSaved());
        EXPECT_NE(readWhole(settingsPath()).find("[Defaults]"), std::string::npos);
        m_form.reset();
        m_data.reset();
        std::filesystem::remove(settingsPath());
    }
}

// Nobody may be there to answer a box when a signal ends the program (a logout, a service
// manager): a failed save is told on standard error and the program still ends.
TEST_F(MainFormTest, ASignalEndsTheProgramEvenWhenTheSaveFails)
{
    writeSettings("[Defaults]\nDecimal Places=3\n");
    std::filesystem::permissions(settingsPath(), std::filesystem::perms::owner_read);
    start();
    TShutdownSignals shutdownSignals([this] { m_form->EndUnattended(); });
    ::testing::internal::CaptureStderr();
    ASSERT_EQ(::raise(SIGTERM), 0);
    EXPECT_TRUE(QTest::qWaitFor([this] { return !m_form->isVisible(); }, 2000));
    const std::string told = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_NE(told.find("pelbrook: Unable to write to " + settingsPath()), std::string::npos) << told;
    EXPECT_EQ(readWhole(settingsPath()), "[Defaults]\nDecimal Places=3\n");
}

TEST_F(MainFormTest, StoredPlacementIsUsedAndKeptOnTheDesktop)
{
    start();
    m_form->hide();
    const QRect desktop = m_form->screen()->availableVirtualGeometry();
    ShowWithPlacement(*m_form, "200,0,1," + std::to_string(desktop.right() + 300) + ",50,"
                                   + std::to_string(desktop.right() + 1010) + ",450");
    EXPECT_EQ(m_form->geometry().right(), desktop.right()) << "moved back onto the desktop";
    EXPECT_EQ(m_form->geometry().width(), 710);
    EXPECT_EQ(PlacementOf(*m_form), "200,0,1," + std::to_string(desktop.right() + 1 - 710) + ",50,"
                                        + std::to_string(desktop.right() + 1) + ",450");
}

TEST_F(MainFormTest, UnusablePlacementCentresTheWindow)
{
    start();
    m_form->hide();
    const QRect screen = m_form->screen()->availableGeometry();
    ShowWithPlacement(*m_form, "200,0,1,10,20,720");  // six fields
    const QRect frame = m_form->frameGeometry();
    EXPECT_EQ(frame.left(), screen.left() + (screen.width() - frame.width()) / 2);
    EXPECT_EQ(frame.top(), screen.top() + (screen.height() - frame.height()) / 2);
}

}  // namespace
}  // namespace pelbrook
