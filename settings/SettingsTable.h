// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include "settings/ShellSettings.h"
#include "settings/ValueForms.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace pelbrook {

// The values a setting may take: a range, or only the values listed.
struct LegalValues {
    std::int32_t minimum;
    std::int32_t maximum;
    std::span<const std::int32_t> choices;  // when not empty, only these

    bool Allows(std::int32_t value) const;
    // In words, for messages: "0 to 18", "16, 32 or 64".
    std::string Text() const;
};

// One key of section "Defaults": how it is written, its built-in value, the values it may
// take and where it is held. Every value travels as a 32-bit integer. Whatever reads,
// edits or checks a setting asks its row.
struct SettingRow {
    const char* key;
    const char* description;
    ValueForm form;
    std::int32_t builtIn;
    LegalValues legal;
    // A missing key keeps the held value, except where the built-in value is the fallback.
    bool fallsBackToBuiltIn;
    std::int32_t (*held)(const SettingsHomes&);
    void (*hold)(SettingsHomes&, std::int32_t);
};

// The keys in the order the file lists them.
std::span<const SettingRow> SettingsTable();

// The row of one of the table's keys.
const SettingRow& SettingRowOf(std::string_view key);

}  // namespace pelbrook
