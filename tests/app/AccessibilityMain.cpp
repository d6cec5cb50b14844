// Pelbrook unit conversion utility. Licensed under the MIT licence.
// The accessibility tests run on a real platform with the desktop's accessibility bridge up:
// Qt sends its accessibility events only while a bridge is active.
#include <QAccessible>
#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <cstdio>

int main(int argc, char** argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    qputenv("QT_LINUX_ACCESSIBILITY_ALWAYS_ON", "1");
    // Kept for the whole run, as the widget tests keep theirs.
    new QApplication(argc, argv);
    // The bridge comes up once it has found the accessibility bus.
    if (!QTest::qWaitFor([] { return QAccessible::isActive(); }, 20000)) {
        std::fprintf(stderr, "No accessibility bridge: run under an X server with the accessibility bus.\n");
        return 1;
    }
    return RUN_ALL_TESTS();
}
