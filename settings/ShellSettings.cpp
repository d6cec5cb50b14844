// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "settings/ShellSettings.h"

#include "settings/SettingsTable.h"
#include "settings/WindowPlacement.h"

#include <optional>

namespace pelbrook {

void ApplyBuiltInDefaults(SettingsHomes& homes)
{
    for (const SettingRow& row : SettingsTable())
        row.hold(homes, row.builtIn);
}

namespace {

// The value a text gives when it is one the row allows.
std::optional<std::int32_t> legalValue(const SettingRow& row, std::string_view text)
{
    const std::optional<std::int32_t> value = ReadValue(row.form, text);
    if (value && row.legal.Allows(*value))
        return value;
    return std::nullopt;
}

std::string illegalValueComplaint(const SettingRow& row, const std::string& text, std::int32_t used)
{
    std::string complaint =
        "In the settings file, \"" + std::string(row.key) + '=' + text + "\" (" + row.description + ") ";
    if (ReadValue(row.form, text))
        complaint += "is not one of " + row.legal.Text();
    else
        complaint += "cannot be read";
    return complaint + "; " + WriteValue(row.form, used) + " is used.";
}

// Two placement texts put the window at the same place in the same state.
bool samePlace(const std::string& a, const std::string& b)
{
    const std::optional<WindowPlacement> first = ParsePlacement(a);
    const std::optional<WindowPlacement> second = ParsePlacement(b);
    return first && second && first->showState == second->showState && first->normal == second->normal;
}

// Writes a key when the run changed it and the file says otherwise, or when the file has
// no usable value for it; a value another instance wrote meanwhile is otherwise kept.
// `agrees`: nothing when the file has no usable value, else whether it is ours.
void mergeKey(IniText& ini, const char* section, const char* key, const std::string& text, bool changed,
              std::optional<bool> agrees)
{
    if (!agrees || (changed && !*agrees))
        ini.SetValue(section, key, text);
}

}  // namespace

LoadedSettings LoadSettings(const SettingsFile& file, SettingsHomes& homes)
{
    const LoadedFile stored = file.Load();
    LoadedSettings loaded;
    loaded.complaint = stored.complaint;
    for (const SettingRow& row : SettingsTable()) {
        std::int32_t value = row.fallsBackToBuiltIn ? row.builtIn : row.held(homes);
        if (const std::optional<std::string> text = stored.ini.Value(DefaultsSection, row.key)) {
            if (const std::optional<std::int32_t> read = legalValue(row, *text))
                value = *read;
            else
                loaded.complaint += (loaded.complaint.empty() ? "" : "\n\n") + illegalValueComplaint(row, *text, value);
        }
        row.hold(homes, value);
        loaded.values.push_back(row.held(homes));
    }
    loaded.placement = stored.ini.Value(CommonSection, PlacementKey).value_or(std::string{});
    return loaded;
}

void SaveSettings(const SettingsFile& file, const SettingsHomes& homes, const std::string& placement,
                  const LoadedSettings* loaded, const std::function<void(IniText&)>& alsoWrite)
{
    file.Update([&](IniText& ini) {
        const std::optional<std::string> storedPlace = ini.Value(CommonSection, PlacementKey);
        std::optional<bool> placeAgrees;
        if (storedPlace && ParsePlacement(*storedPlace))
            placeAgrees = samePlace(*storedPlace, placement);
        mergeKey(ini, CommonSection, PlacementKey, placement, !loaded || !samePlace(loaded->placement, placement),
                 placeAgrees);
        // Colour and font were never to be kept with the placement.
        ini.Remove(CommonSection, "MainFormColor");
        ini.Remove(CommonSection, "MainFormFont");
        const std::span<const SettingRow> rows = SettingsTable();
        for (std::size_t i = 0; i < rows.size(); ++i) {
            const SettingRow& row = rows[i];
            const std::int32_t value = row.held(homes);
            const std::optional<std::string> stored = ini.Value(DefaultsSection, row.key);
            std::optional<bool> agrees;
            if (const std::optional<std::int32_t> storedValue = stored ? legalValue(row, *stored) : std::nullopt)
                agrees = *storedValue == value;
            mergeKey(ini, DefaultsSection, row.key, WriteValue(row.form, value), !loaded || loaded->values[i] != value,
                     agrees);
        }
        if (alsoWrite)
            alsoWrite(ini);
    });
}

std::string ReadPlacementText(const SettingsFile& file)
{
    return file.Read().Value(CommonSection, PlacementKey).value_or(std::string{});
}

}  // namespace pelbrook
