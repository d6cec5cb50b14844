// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include <string>
#include <string_view>

namespace pelbrook {

// Where the settings file lives: ConfigFolder (with a trailing "/") + ConfigName + ".cfg".
struct ConfigLocation {
    std::string folder;
    std::string name;

    std::string path() const { return folder + name + ".cfg"; }
};

// The per-user configuration folder: $XDG_CONFIG_HOME when it is an absolute path, else
// the home folder's ".config"; empty when neither can be named.
std::string UserConfigBase();

// The login name of the process owner from the password database; empty when it has none.
std::string LoginName();

// A login name as a file name that stays in its folder: separators and control characters
// become "_", a name of dots only becomes underscores, an over-long name is cut. An empty
// name becomes "(Unknown)", as no machine owner can be asked for on this platform.
std::string SafeConfigName(std::string_view login);

// The folder and name of the settings file: base + "Pelbrook/" when there is a base, else
// the executable's folder.
ConfigLocation ConfigLocationOf(const std::string& base, const std::string& executableFolder, std::string_view login);
// ConfigLocationOf, with the folder created, one level; a failure shows only on saving.
ConfigLocation FixConfigLocation(const std::string& base, const std::string& executableFolder, std::string_view login);

}  // namespace pelbrook
