// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "app/ShutdownSignals.h"
#include "app/WindowPlacementQt.h"
#include "settings/WindowPlacement.h"
#include "tests/app/MainFormFixture.h"

#include <QApplication>
#include <QScreen>
#include <QTimer>

#include <chrono>
#include <csignal>
#include <functional>

#include <gtest/gtest.h>

namespace pelbrook {
namespace {

// Runs the application's own loop, as the program does, after queueing `begin`, until the
// loop ends. Gives false when it had to be ended from outside: a guard for a test that
// would otherwise hang, never a measure of time.
bool runLoopUntilTheProgramEnds(const std::function<void()>& begin)
{
    bool ended = true;
    QTimer guard;
    guard.setSingleShot(true);
    QObject::connect(&guard, &QTimer::timeout, [&ended] {
        ended = false;
        QCoreApplication::exit(1);
    });
    guard.start(std::chrono::seconds(30));
    QTimer::singleShot(0, begin);
    QCoreApplication::exec();
    return ended;
}

// A termination signal closes the window the normal way, which saves the settings, and
// ends the loop.
TEST_F(MainFormTest, TerminationSignalsCloseTheWindowAndSave)
{
    for (int number : {SIGTERM, SIGINT, SIGHUP}) {
        start();
        TShutdownSignals shutdownSignals([this] { m_form->EndUnattended(); });
        EXPECT_TRUE(runLoopUntilTheProgramEnds([number] { ::raise(number); })) << number;
        EXPECT_FALSE(m_form->isVisible());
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
    EXPECT_TRUE(runLoopUntilTheProgramEnds([] { ::raise(SIGTERM); }));
    const std::string told = ::testing::internal::GetCapturedStderr();
    EXPECT_TRUE(m_boxes.empty());
    EXPECT_NE(told.find("pelbrook: Unable to write to " + settingsPath()), std::string::npos) << told;
    EXPECT_EQ(readWhole(settingsPath()), "[Defaults]\nDecimal Places=3\n");
}

// A box or dialog that is open waits for an answer in a loop of its own; a termination
// signal ends the program all the same, and the settings are saved when they can be.
TEST_F(MainFormTest, ASignalEndsTheProgramWhileABoxIsOpen)
{
    const struct {
        const char* name;
        bool saveFails;
        QKeySequence keys;  // what opens the box
    } cases[] = {
        {"the error box of a failed save at exit", true, QKeySequence(Qt::ALT | Qt::Key_X)},
        {"the options dialog", false, QKeySequence(Qt::ALT | Qt::Key_O)},
    };
    for (const auto& c : cases) {
        writeSettings("[Defaults]\nDecimal Places=3\n");
        if (c.saveFails)
            std::filesystem::permissions(settingsPath(), std::filesystem::perms::owner_read);
        setMessageBoxPresenter(m_previousPresenter);  // real, modal boxes
        start();
        TShutdownSignals shutdownSignals([this] { m_form->EndUnattended(); });
        bool signalledWhileOpen = false;
        QTimer watch;
        QObject::connect(&watch, &QTimer::timeout, [&] {
            if (QApplication::activeModalWidget() && !signalledWhileOpen) {
                signalledWhileOpen = true;
                ::raise(SIGTERM);
            }
        });
        ::testing::internal::CaptureStderr();
        EXPECT_TRUE(runLoopUntilTheProgramEnds([&] {
            watch.start(10);
            QTest::keySequence(m_form.get(), c.keys);
        })) << c.name;
        ::testing::internal::GetCapturedStderr();
        EXPECT_TRUE(signalledWhileOpen) << c.name;
        EXPECT_TRUE(m_data->SettingsSaved()) << c.name;
        const std::string saved = readWhole(settingsPath());
        EXPECT_EQ(saved.find("Hint Colour=clInfoBk") == std::string::npos, c.saveFails) << c.name;
        for (QWidget* window : QApplication::topLevelWidgets()) {
            if (window != m_form.get())
                window->close();
        }
        m_form.reset();
        m_data.reset();
        std::filesystem::permissions(settingsPath(), std::filesystem::perms::owner_all);
        std::filesystem::remove(settingsPath());
    }
}

TEST_F(MainFormTest, StoredPlacementIsUsedAndKeptOnTheDesktop)
{
    start();
    m_form->hide();
    const QRect desktop = m_form->screen()->availableVirtualGeometry();
    ShowWithPlacement(*m_form,
                      "200,0,1," + std::to_string(desktop.right() + 300) + ",50,"
                          + std::to_string(desktop.right() + 1060) + ",450");
    EXPECT_EQ(m_form->frameGeometry().right(), desktop.right()) << "moved back onto the desktop, frame and all";
    EXPECT_EQ(m_form->geometry().width(), 760);
    const int right = m_form->geometry().right() + 1;
    EXPECT_EQ(PlacementOf(*m_form), "200,0,1," + std::to_string(right - 760) + ",50," + std::to_string(right) + ",450");
}

// Large fonts raise the window's minimum size above a size stored at the usual fonts: the
// window is kept on the desktop at the size it takes, not at the one stored.
TEST_F(MainFormTest, AWindowGrownPastItsStoredSizeIsKeptOnTheDesktop)
{
    start();
    m_form->hide();
    const QRect desktop = m_form->screen()->availableVirtualGeometry();
    m_form->setMinimumWidth(m_form->width() + 50);
    const int right = desktop.right() - 10;
    ShowWithPlacement(*m_form, "200,0,1," + std::to_string(right - 710) + ",50," + std::to_string(right) + ",450");
    EXPECT_EQ(m_form->width(), m_form->minimumWidth());
    EXPECT_EQ(m_form->frameGeometry().right(), desktop.right()) << "moved left by what it grew past the edge";
}

// A stored size larger than the screen would make a window that takes the machine's
// memory and is written back at every exit: it is cut to the desktop.
TEST_F(MainFormTest, AStoredSizeLargerThanTheDesktopIsCutToIt)
{
    start();
    for (const char* stored :
         {"200,0,1,0,0,40000,40000", "200,0,1,200,100,99999999,99999999", "200,0,1,-2147483648,0,2147483647,400"}) {
        m_form->hide();
        const QRect desktop = m_form->screen()->availableVirtualGeometry();
        ShowWithPlacement(*m_form, stored);
        EXPECT_TRUE(desktop.contains(m_form->frameGeometry())) << stored;
        const std::optional<WindowPlacement> written = ParsePlacement(PlacementOf(*m_form));
        ASSERT_TRUE(written.has_value()) << stored;
        EXPECT_LE(written->normal.width(), desktop.width()) << stored;
        EXPECT_LE(written->normal.height(), desktop.height()) << stored;
    }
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
