// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "app/StartOptions.h"

#include "base/Version.h"

#include <cstdlib>
#include <string>

namespace pelbrook {

const std::string_view StartHelpText =
    "Usage: pelbrook [--help | --version]\n"
    "\n"
    "Opens Pelbrook's window, which converts values between 613 units in 21 measurement\n"
    "categories in 80-bit extended arithmetic. It needs a display (X11 or Wayland); Qt's own\n"
    "options, such as -platform wayland, are taken as well.\n"
    "\n"
    "  --help     this text\n"
    "  --version  the program's version\n"
    "\n"
    "To convert on the command line, use pelbrook-convert (pelbrook-convert --help).\n";

const std::string_view NoDisplayText =
    "pelbrook: no display to show the window on (neither DISPLAY nor WAYLAND_DISPLAY leads to one).\n"
    "Convert on the command line instead, for example: pelbrook-convert 3 ft m\n";

StartRequest ReadStartRequest(std::span<char* const> arguments)
{
    // The first argument, the program's name, is skipped; an empty span stays empty. The first
    // request found wins, so "--version --help" gives Version.
    for (const char* argument : arguments.subspan(arguments.empty() ? 0 : 1)) {
        const std::string_view text = argument;
        if (text == "--help" || text == "-h")
            return StartRequest::Help;
        if (text == "--version")
            return StartRequest::Version;
    }
    return StartRequest::Window;
}

std::string_view StartVersionText()
{
    // Built once, at the first call; the view returned points into this static string and so stays
    // valid while the program runs.
    static const std::string text = "pelbrook (Pelbrook v" + std::string(kProgramVersion) + ")\n";
    return text;
}

bool NoDisplayNamed()
{
    for (const char* variable : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM"}) {
        const char* value = std::getenv(variable);
        // A variable that is set but empty counts as unset.
        if (value && *value)
            return false;
    }
    return true;
}

}  // namespace pelbrook
