// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "settings/SettingsTable.h"

#include <array>
#include <limits>
#include <type_traits>

namespace pelbrook {

namespace {

constexpr std::int32_t Lowest = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Highest = std::numeric_limits<std::int32_t>::max();

template <class T>
std::int32_t toStored(T value)
{
    if constexpr (std::is_same_v<T, TQelColor>)
        return value.toInteger();
    else
        return static_cast<std::int32_t>(value);
}

template <class T>
T fromStored(std::int32_t value)
{
    if constexpr (std::is_same_v<T, TQelColor>)
        return TQelColor::fromInteger(value);
    else if constexpr (std::is_same_v<T, bool>)
        return value != 0;
    else
        return static_cast<T>(value);
}

// Reads and writes one member of ShellSettings.
template <auto Member>
constexpr auto shellHeld = [](const SettingsHomes& homes) { return toStored(homes.shell.*Member); };

template <auto Member>
constexpr auto shellHold = [](SettingsHomes& homes, std::int32_t value) {
    using T = std::remove_cvref_t<decltype(homes.shell.*Member)>;
    homes.shell.*Member = fromStored<T>(value);
};

#define SHELL(Member) shellHeld<&ShellSettings::Member>, shellHold<&ShellSettings::Member>

const std::array<SettingRow, 19> Rows{{
    {"Hint Colour", ValueForm::ColourText, clInfoBk.toInteger(), Lowest, Highest, false, SHELL(hintColour)},
    {"Hint State", ValueForm::Integer, 1, Lowest, Highest, false, SHELL(hintState)},
    {"Hint Pause", ValueForm::Integer, 500, 0, Highest, false, SHELL(hintPause)},
    {"Hint Hide Pause", ValueForm::Integer, 5000, 0, Highest, false, SHELL(hintHidePause)},
    {"Hint Short Pause", ValueForm::Integer, 50, 0, Highest, false, SHELL(hintShortPause)},
    {"Read Only Color", ValueForm::Integer, 16777200, Lowest, Highest, false,
     [](const SettingsHomes& homes) { return homes.uiCtrl.ColorSet().ROColor().toInteger(); },
     [](SettingsHomes& homes, std::int32_t value) { homes.uiCtrl.ColorSet().SetROColor(TQelColor::fromInteger(value)); }},
    {"On Focus Color", ValueForm::Integer, 8454143, Lowest, Highest, false,
     [](const SettingsHomes& homes) { return homes.uiCtrl.ColorSet().FocusColor().toInteger(); },
     [](SettingsHomes& homes, std::int32_t value) {
         homes.uiCtrl.ColorSet().SetFocusColor(TQelColor::fromInteger(value));
         homes.uiCtrl.ColorSet().SetHotColor(TQelColor::fromInteger(value));
     }},
    {"No TabStops on ReadOnly", ValueForm::Boolean, 1, 0, 1, false,
     [](const SettingsHomes& homes) { return std::int32_t{homes.noTabStopOnReadOnly}; },
     [](SettingsHomes& homes, std::int32_t value) { homes.noTabStopOnReadOnly = value != 0; }},
    {"Show Exit Btn", ValueForm::Boolean, 1, 0, 1, false, SHELL(showExitBtn)},
    {"Tab Displayed", ValueForm::Integer, 0, 0, 20, false, SHELL(tabDisplayed)},
    {"Decimal Places", ValueForm::Integer, 4, 0, 18, false, SHELL(decimalPlaces)},
    {"Language", ValueForm::Integer, 0, 0, 1, false, SHELL(language)},
    {"Calc in Radians", ValueForm::Boolean, 1, 0, 1, false, SHELL(calcInRadians)},
    {"Prefix Functions", ValueForm::Boolean, 1, 0, 1, true,
     [](const SettingsHomes& homes) { return std::int32_t{homes.calculator.prefixFunctions}; },
     [](SettingsHomes& homes, std::int32_t value) { homes.calculator.prefixFunctions = value != 0; }},
    {"Precedence", ValueForm::Boolean, 1, 0, 1, true,
     [](const SettingsHomes& homes) { return std::int32_t{homes.calculator.precedence}; },
     [](SettingsHomes& homes, std::int32_t value) { homes.calculator.precedence = value != 0; }},
    // Added after the others, so a file written before it simply lacks the key.
    {"Inch Fraction", ValueForm::Integer, 16, 16, 64, false, SHELL(inchFraction)},
    {"Significant Figures", ValueForm::Integer, 6, 1, 19, false, SHELL(significantFigures)},
    {"Show Significant Figures", ValueForm::Boolean, 0, 0, 1, false, SHELL(showSignificant)},
    {"Keep History", ValueForm::Boolean, 1, 0, 1, false, SHELL(keepHistory)},
}};

#undef SHELL

}  // namespace

std::span<const SettingRow> SettingsTable()
{
    return Rows;
}

}  // namespace pelbrook
