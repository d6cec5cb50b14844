// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include <QApplication>

#include <gtest/gtest.h>

namespace pelbrook {

// The one application object of a widget test program: the one the program made itself on a
// platform of its choice, else one on the offscreen platform. It is never destroyed: at exit
// Qt's own statics may already be gone, and destroying it then would crash.
inline QApplication& offscreenApp()
{
    static int argc = 1;
    static char name[] = "look_widget_tests";
    static char* argv[] = {name, nullptr};
    static QApplication* const app = [] {
        if (auto* own = qobject_cast<QApplication*>(QCoreApplication::instance()))
            return own;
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
