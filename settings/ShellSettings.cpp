// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "settings/ShellSettings.h"

#include "settings/SettingsTable.h"

#include <algorithm>

namespace pelbrook {

void ApplyBuiltInDefaults(SettingsHomes& homes)
{
    for (const SettingRow& row : SettingsTable())
        row.hold(homes, row.builtIn);
}

void LoadSettings(const SettingsFile& file, SettingsHomes& homes)
{
    const IniText ini = file.Read();
    for (const SettingRow& row : SettingsTable()) {
        std::int32_t value = row.fallsBackToBuiltIn ? row.builtIn : row.held(homes);
        if (std::optional<std::string> text = ini.Value(DefaultsSection, row.key)) {
            if (std::optional<std::int32_t> read = ReadValue(row.form, *text))
                value = std::clamp(*read, row.minimum, row.maximum);
        }
        row.hold(homes, value);
    }
}

void SaveSettings(const SettingsFile& file, const SettingsHomes& homes, const std::string& placement,
                  const std::function<void(IniText&)>& alsoWrite)
{
    file.Update([&](IniText& ini) {
        ini.SetValue(CommonSection, PlacementKey, placement);
        // Colour and font were never to be kept with the placement.
        ini.Remove(CommonSection, "MainFormColor");
        ini.Remove(CommonSection, "MainFormFont");
        for (const SettingRow& row : SettingsTable())
            ini.SetValue(DefaultsSection, row.key, WriteValue(row.form, row.held(homes)));
        if (alsoWrite)
            alsoWrite(ini);
    });
}

std::string ReadPlacementText(const SettingsFile& file)
{
    return file.Read().Value(CommonSection, PlacementKey).value_or(std::string{});
}

}  // namespace pelbrook
