// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include <QApplication>

#include <gtest/gtest.h>

namespace pelbrook {

// The one application object of a widget test program, on the offscreen platform unless the
// program made its own. It is never
// destroyed: at exit Qt's own statics may already be gone, and destroying it then would crash.
inline QApplication& offscreenApp()
{
    static int argc = 1;
    static char name[] = "look_widget_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* const app = [] {
        // A test program that needs a real platform makes its application first.
        if (auto* existing = qobject_cast<QApplication*>(QCoreApplication::instance()))
            return existing;
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return *app;
}

// A test whose fixture holds widgets: the base makes the application before any member widget.
class OffscreenTest : public ::testing::Test {
protected:
    OffscreenTest() { offscreenApp(); }
};

}  // namespace pelbrook
