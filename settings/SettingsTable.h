// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include "settings/ShellSettings.h"
#include "settings/ValueForms.h"

#include <cstdint>
#include <span>
#include <string_view>

namespace pelbrook {

// One key of section "Defaults": how it is written, its built-in value, the range a read
// value is pulled into, and where it is held. Every value travels as a 32-bit integer.
struct SettingRow {
    const char* key;
    ValueForm form;
    std::int32_t builtIn;
    std::int32_t minimum;
    std::int32_t maximum;
    // A missing key keeps the held value, except where the built-in value is the fallback.
    bool fallsBackToBuiltIn;
    std::int32_t (*held)(const SettingsHomes&);
    void (*hold)(SettingsHomes&, std::int32_t);
};

// The keys in the order the file lists them.
std::span<const SettingRow> SettingsTable();

}  // namespace pelbrook
