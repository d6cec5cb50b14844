// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include "settings/ShellSettings.h"

#include <string>

namespace pelbrook {

// The two sets of settings the save loop writes in turn, so that every whole file is one
// of two known texts.
inline constexpr const char* LoopPlacement = "200,0,1,100,120,810,520";

inline void applyLoopVariant(SettingsHomes& homes, int variant)
{
    homes.shell.decimalPlaces = variant == 0 ? 4 : 17;
    homes.shell.tabDisplayed = variant == 0 ? 3 : 16;
    homes.shell.hintColour = variant == 0 ? clInfoBk : TQelColor::fromRgb(0xAB, 0xCD, 0xEF);
}

// A seed file with plenty of lines the program does not know, which every save keeps.
inline std::string loopSeedText()
{
    std::string text = "[Defaults]\nDecimal Places=9\n\n[Notes]\n";
    for (int i = 0; i < 4000; ++i)
        text += "Note " + std::to_string(i) + "=kept across every save of the loop\n";
    return text;
}

}  // namespace pelbrook
