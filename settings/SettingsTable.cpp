// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "settings/SettingsTable.h"

#include <algorithm>
#include <array>
#include <cassert>
#include <limits>
#include <type_traits>

namespace pelbrook {

namespace {

// Lowest and Highest bound the Any range, so a row that uses Any accepts every 32-bit value and
// its Allows check refuses nothing.
constexpr std::int32_t Lowest = std::numeric_limits<std::int32_t>::min();
constexpr std::int32_t Highest = std::numeric_limits<std::int32_t>::max();

// toStored turns a held member into the 32-bit integer that every row carries. A TQelColor goes
// through its toInteger; anything else (bool, std::uint8_t, std::int32_t) is a plain cast, so true
// becomes 1.
template <class T>
std::int32_t toStored(T value)
{
    if constexpr (std::is_same_v<T, TQelColor>)
        return value.toInteger();
    else
        return static_cast<std::int32_t>(value);
}

// fromStored is the reverse step, used by shellHold. A colour comes back through fromInteger. A
// bool is true for any nonzero value, so 5 gives true rather than a narrowing cast. Other types
// are cast, which for the std::uint8_t language member keeps only the low byte.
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

// shellHold finds the member's type by stripping reference and const from the member access. This
// lets fromStored choose the right conversion for each member without the row naming a type.
template <auto Member>
constexpr auto shellHold = [](SettingsHomes& homes, std::int32_t value) {
    using T = std::remove_cvref_t<decltype(homes.shell.*Member)>;
    homes.shell.*Member = fromStored<T>(value);
};

// SHELL expands to the held and hold pair for one ShellSettings member. Both lambdas capture
// nothing, so they convert to the plain function pointers that SettingRow stores.
#define SHELL(Member) shellHeld<&ShellSettings::Member>, shellHold<&ShellSettings::Member>

// With empty choices, Allows checks only minimum and maximum. InchFractions is the only list here,
// so Inch Fraction accepts 16, 32 or 64 and refuses 20, even though 20 lies between 16 and 64.
constexpr LegalValues Any{Lowest, Highest, {}};
constexpr LegalValues NotNegative{0, Highest, {}};
constexpr LegalValues Switch{0, 1, {}};
constexpr std::array<std::int32_t, 3> InchFractions{16, 32, 64};

// The array's order is the table order that LoadSettings reads in, that SaveSettings writes in,
// and that LoadedSettings::values is indexed by. The size 19 counts the initialisers below; a slot
// without one would hold null key and function pointers.
const std::array<SettingRow, 19> Rows{{
    {"Hint Colour", "background colour of the tool tips", ValueForm::ColourText, clInfoBk.toInteger(), Any, false,
     SHELL(hintColour)},
    {"Hint State", "tool tips on the main window (0 for none)", ValueForm::Integer, 1, Any, false, SHELL(hintState)},
    {"Hint Pause", "milliseconds before a tool tip shows", ValueForm::Integer, 500, NotNegative, false,
     SHELL(hintPause)},
    {"Hint Hide Pause", "milliseconds a tool tip stays", ValueForm::Integer, 5000, NotNegative, false,
     SHELL(hintHidePause)},
    {"Hint Short Pause", "milliseconds before the next tool tip", ValueForm::Integer, 50, NotNegative, false,
     SHELL(hintShortPause)},
    {"Read Only Color", "background of read-only fields", ValueForm::Integer, 16777200, Any, false,
     [](const SettingsHomes& homes) { return homes.uiCtrl.ColorSet().ROColor().toInteger(); },
     [](SettingsHomes& homes, std::int32_t value) {
         homes.uiCtrl.ColorSet().SetROColor(TQelColor::fromInteger(value));
     }},
    {"On Focus Color", "background of the field being edited", ValueForm::Integer, 8454143, Any, false,
     [](const SettingsHomes& homes) { return homes.uiCtrl.ColorSet().FocusColor().toInteger(); },
     [](SettingsHomes& homes, std::int32_t value) {
         homes.uiCtrl.ColorSet().SetFocusColor(TQelColor::fromInteger(value));
         // The hot colour has no key of its own. It is set to the loaded focus colour each time,
         // and held reads only the focus colour, so one On Focus Color value drives both.
         homes.uiCtrl.ColorSet().SetHotColor(TQelColor::fromInteger(value));
     }},
    {"No TabStops on ReadOnly", "read-only fields are skipped by Tab", ValueForm::Boolean, 1, Switch, false,
     [](const SettingsHomes& homes) { return std::int32_t{homes.noTabStopOnReadOnly}; },
     [](SettingsHomes& homes, std::int32_t value) { homes.noTabStopOnReadOnly = value != 0; }},
    {"Show Exit Btn", "the toolbar shows its Exit button", ValueForm::Boolean, 1, Switch, false, SHELL(showExitBtn)},
    {"Tab Displayed", "measurement tab shown at start", ValueForm::Integer, 0, {0, 20, {}}, false, SHELL(tabDisplayed)},
    {"Decimal Places", "decimal places at start", ValueForm::Integer, 4, {0, 18, {}}, false, SHELL(decimalPlaces)},
    {"Language", "unit names: 0 international, 1 USA", ValueForm::Integer, 0, Switch, false, SHELL(language)},
    {"Calc in Radians", "the calculator works in radians", ValueForm::Boolean, 1, Switch, false, SHELL(calcInRadians)},
    {"Prefix Functions", "calculator functions come before their argument", ValueForm::Boolean, 1, Switch, true,
     [](const SettingsHomes& homes) { return std::int32_t{homes.calculator.prefixFunctions}; },
     [](SettingsHomes& homes, std::int32_t value) { homes.calculator.prefixFunctions = value != 0; }},
    {"Precedence", "the calculator uses operator precedence", ValueForm::Boolean, 1, Switch, true,
     [](const SettingsHomes& homes) { return std::int32_t{homes.calculator.precedence}; },
     [](SettingsHomes& homes, std::int32_t value) { homes.calculator.precedence = value != 0; }},
    // Added after the others, so a file written before it simply lacks the key.
    {"Inch Fraction",
     "denominator of the inch fractions",
     ValueForm::Integer,
     16,
     {16, 64, InchFractions},
     false,
     SHELL(inchFraction)},
    {"Significant Figures",
     "significant figures of the To field and the every-unit table",
     ValueForm::Integer,
     6,
     {1, 19, {}},
     false,
     SHELL(significantFigures)},
    {"Show Significant Figures", "the To field counts significant figures, not decimals", ValueForm::Boolean, 0, Switch,
     false, SHELL(showSignificant)},
    {"Keep History", "conversions are kept in the history", ValueForm::Boolean, 1, Switch, false, SHELL(keepHistory)},
}};

#undef SHELL

}  // namespace

// A non-empty choices list overrides the range entirely, and minimum and maximum are then not
// consulted. For {16, 64, InchFractions}, the value 48 lies in range but is refused.
bool LegalValues::Allows(std::int32_t value) const
{
    if (!choices.empty())
        return std::find(choices.begin(), choices.end(), value) != choices.end();
    return value >= minimum && value <= maximum;
}

// With empty choices the text is the range, so {0, 18} gives "0 to 18". Otherwise the choices are
// joined, and a single choice gives just its number, such as "16".
std::string LegalValues::Text() const
{
    if (choices.empty())
        return std::to_string(minimum) + " to " + std::to_string(maximum);
    std::string text;
    for (std::size_t i = 0; i < choices.size(); ++i) {
        // Trace for 16, 32, 64: at i=1, i+1 is 2, not 3, so ", " is added; at i=2, i+1 equals 3,
        // so " or " is added. The result is "16, 32 or 64".
        if (i > 0)
            text += i + 1 == choices.size() ? " or " : ", ";
        text += std::to_string(choices[i]);
    }
    return text;
}

// The span views the static Rows array, so callers may keep it for the life of the program.
std::span<const SettingRow> SettingsTable()
{
    return Rows;
}

// The caller must pass one of the table's keys; the assert checks this precondition only in builds
// without NDEBUG.
const SettingRow& SettingRowOf(std::string_view key)
{
    // r.key is a const char*, so comparing it with the string_view compares characters, not
    // pointers. The match is exact: "language" does not find "Language".
    const auto row = std::find_if(Rows.begin(), Rows.end(), [key](const SettingRow& r) { return r.key == key; });
    assert(row != Rows.end());
    return *row;
}

}  // namespace pelbrook
