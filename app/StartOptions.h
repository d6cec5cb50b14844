// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include <span>
#include <string_view>

namespace pelbrook {

// What the program was asked for on its command line. Every argument but --help and
// --version is left to Qt, which takes its own (-platform, -style, ...) and ignores the rest.
enum class StartRequest { Window, Help, Version };

StartRequest ReadStartRequest(std::span<char* const> arguments);

extern const std::string_view StartHelpText;
extern const std::string_view NoDisplayText;
// "pelbrook (Pelbrook v7.4.0)" and a line end.
std::string_view StartVersionText();

// True when nothing tells Qt where to show a window: no X display, no Wayland display and
// no platform chosen by QT_QPA_PLATFORM.
bool NoDisplayNamed();

}  // namespace pelbrook
