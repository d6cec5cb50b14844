// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include <QApplication>

#include <memory>

namespace pelbrook {

// The one application object of a widget test program, on the offscreen platform.
inline QApplication& offscreenApp()
{
    static int argc = 1;
    static char name[] = "look_widget_tests";
    static char* argv[] = {name, nullptr};
    static std::unique_ptr<QApplication> app = [] {
        qputenv("QT_QPA_PLATFORM", "offscreen");
        return std::make_unique<QApplication>(argc, argv);
    }();
    return *app;
}

}  // namespace pelbrook
