// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include <QApplication>

namespace pelbrook {

// The one application object of a widget benchmark, on the offscreen platform.
inline QApplication& offscreenApplication()
{
    static int argc = 1;
    static char name[] = "pelbrook_bench";
    static char* argv[] = {name, nullptr};
    // Never destroyed: at exit Qt's own statics may already be gone.
    static QApplication* const app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return new QApplication(argc, argv);
    }();
    return *app;
}

}  // namespace pelbrook
