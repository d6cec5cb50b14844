// Pelbrook unit conversion utility. Licensed under the MIT licence.
// Saves the settings to the file named on the command line, switching between two sets,
// until it is killed.
#include "settings/ShellSettings.h"
#include "tests/settings/SaveLoopVariants.h"

#include <cstdio>

int main(int argc, char** argv)
{
    using namespace pelbrook;
    if (argc != 2) {
        std::fputs("usage: settings_save_loop FILE\n", stderr);
        return 2;
    }
    ShellSettings shell;
    TQelUICtrl uiCtrl;
    bool noTabStop = true;
    CalculatorSwitches calculator;
    SettingsHomes homes{shell, uiCtrl, noTabStop, calculator};
    ApplyBuiltInDefaults(homes);
    const SettingsFile file(argv[1]);
    for (int variant = 0;; variant = 1 - variant) {
        applyLoopVariant(homes, variant);
        SaveSettings(file, homes, LoopPlacement);
    }
}
