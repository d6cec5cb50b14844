// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include "look/QelkitColor.h"
#include "look/QelkitUICtrl.h"
#include "settings/SettingsFile.h"

#include <cstdint>
#include <string>
#include <vector>

namespace pelbrook {

// The program's own settings; their built-in values come from the settings table.
struct ShellSettings {
    TQelColor hintColour;
    std::int32_t hintState = 0;
    std::int32_t hintPause = 0;
    std::int32_t hintHidePause = 0;
    std::int32_t hintShortPause = 0;
    bool showExitBtn = false;
    std::int32_t tabDisplayed = 0;
    std::int32_t decimalPlaces = 0;
    std::uint8_t language = 0;
    bool calcInRadians = false;
    std::int32_t inchFraction = 0;        // the feet-inches line's denominator: 16, 32 or 64
    std::int32_t significantFigures = 0;  // 1 to 19, for the To field when chosen and the every-unit table
    bool showSignificant = false;         // the To field shows significant figures, not decimals
    bool keepHistory = false;             // conversions enter the history
};

// The popup calculator's switches that the settings file keeps.
struct CalculatorSwitches {
    bool prefixFunctions = true;
    bool precedence = true;
};

// Where each setting lives while the program runs.
struct SettingsHomes {
    ShellSettings& shell;
    TQelUICtrl& uiCtrl;         // read-only colour and focus colour; its hot colour follows the focus colour
    bool& noTabStopOnReadOnly;  // the control library's own switch
    CalculatorSwitches& calculator;
};

inline constexpr const char* DefaultsSection = "Defaults";
inline constexpr const char* CommonSection = "Common";
inline constexpr const char* PlacementKey = "MainForm";

// Gives every setting its built-in value.
void ApplyBuiltInDefaults(SettingsHomes& homes);

// The settings as the run found them, so that a save writes only what the run changed.
struct LoadedSettings {
    std::vector<std::int32_t> values;  // in table order, as held after loading
    std::string placement;             // the stored "MainForm" text
    // What is wrong with the file and what was done about it, for the user; empty when
    // nothing is.
    std::string complaint;
};

// Reads every key of "Defaults" in table order. A missing key keeps the value held (the
// prefix and precedence switches fall back to on); so does one whose text cannot be read
// or is not one of the row's legal values, and the complaint says so.
LoadedSettings LoadSettings(const SettingsFile& file, SettingsHomes& homes);

// Writes the window placement, then the keys of "Defaults" in table order, then what
// `alsoWrite` sets in sections of its own, in one whole replacement of the file that keeps
// every other byte of it. The file is read again just
// before: a key is written when this run changed its value since `loaded` (every key, without
// it) or when the file lacks a usable value for it, so another instance's changes stay.
// Raises ESettingsWriteError.
void SaveSettings(const SettingsFile& file, const SettingsHomes& homes, const std::string& placement,
                  const LoadedSettings* loaded = nullptr, const std::function<void(IniText&)>& alsoWrite = {});

// The stored window placement text; empty when there is none.
std::string ReadPlacementText(const SettingsFile& file);

}  // namespace pelbrook
