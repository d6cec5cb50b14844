// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include "settings/ShellSettings.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

namespace pelbrook {

// Every place a setting is held, with the built-in values, and a scratch folder for files.
struct SettingsPlaces {
    ShellSettings shell;
    TQelUICtrl uiCtrl;
    bool noTabStopOnReadOnly = false;
    CalculatorSwitches calculator;
    // homes is built from the four members above it, which C++ initialises first because they are
    // declared first; the tests change those members and expect loads and saves through homes to
    // see the change.
    SettingsHomes homes{shell, uiCtrl, noTabStopOnReadOnly, calculator};

    SettingsPlaces() { ApplyBuiltInDefaults(homes); }
};

inline std::string readWhole(const std::filesystem::path& path)
{
    // Binary mode keeps carriage returns, so saved text can be compared byte for byte.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream text;
    text << in.rdbuf();
    return text.str();
}

inline void writeWhole(const std::filesystem::path& path, const std::string& text)
{
    // The temporary stream is flushed and closed at the end of this statement, before any later
    // read of the file.
    std::ofstream(path, std::ios::binary) << text;
}

class ScratchFolder {
public:
    ScratchFolder()
    {
        std::string pattern = (std::filesystem::temp_directory_path() / "pelbrook-settings-XXXXXX").string();
        // mkdtemp creates the folder and overwrites the six X characters in place, which is why
        // the pattern's own buffer is passed.
        m_path = ::mkdtemp(pattern.data());
    }
    ~ScratchFolder()
    {
        std::error_code ignored;
        // Giving the owner full rights on the folder first lets remove_all clear it after a test
        // has narrowed them. Every error is swallowed through the error code.
        std::filesystem::permissions(m_path, std::filesystem::perms::owner_all, std::filesystem::perm_options::add,
                                     ignored);
        std::filesystem::remove_all(m_path, ignored);
    }
    const std::filesystem::path& path() const { return m_path; }
    std::string file(const std::string& name) const { return (m_path / name).string(); }

private:
    std::filesystem::path m_path;
};

}  // namespace pelbrook
