// Pelbrook unit conversion utility. Licensed under the MIT licence.
// The main window on a Wayland compositor (wayland_test.sh starts weston's headless back end
// and names it in WAYLAND_DISPLAY): it is shown there, converts as keys are typed, changes
// category by mouse, and saves its settings when it closes.
#include "tests/app/MainFormFixture.h"

#include <QGuiApplication>

namespace pelbrook {
namespace {

class WaylandWindowTest : public MainFormTest {
protected:
    // The compositor has no seat, so it never activates a window; the window takes keys
    // without being active, as it does under a window manager that does not activate it.
    void showOnCompositor()
    {
        m_data = std::make_unique<TConvDataModule>("/nonexistent", m_folder.path().string(), "tester");
        m_form = std::make_unique<TMainForm>(*m_data);
        m_form->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(m_form.get()));
    }
};

TEST_F(WaylandWindowTest, RunsOnTheWaylandPlatform)
{
    EXPECT_EQ(QGuiApplication::platformName(), QStringLiteral("wayland"));
    showOnCompositor();
    EXPECT_GT(m_form->windowHandle()->geometry().width(), 0);
}

TEST_F(WaylandWindowTest, ConvertsWhatIsTypedAndClicked)
{
    showOnCompositor();
    clickTab(3);  // Distance
    clickUnit(fromList(), "Feet");
    clickUnit(toList(), "Inches");
    typeFrom(QStringLiteral("2+1/12"));
    EXPECT_EQ(to().AsString(), "25.0000");
}

TEST_F(WaylandWindowTest, ClosingSavesTheSettings)
{
    showOnCompositor();
    clickTab(16);  // Temperature
    m_form->close();
    EXPECT_NE(readWhole(settingsPath()).find("Tab Displayed=16\n"), std::string::npos) << readWhole(settingsPath());
}

}  // namespace
}  // namespace pelbrook

int main(int argc, char** argv)
{
    // The application comes first, on the platform the environment names (wayland).
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
