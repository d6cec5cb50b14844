// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "settings/ConfigLocation.h"

#include <algorithm>
#include <cstdlib>
#include <memory>
#include <pwd.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pelbrook {

namespace {

// Longest name kept, in bytes: well inside a file name's 255 once ".cfg" is added.
constexpr std::size_t MaxNameLength = 200;

std::string withTrailingSlash(std::string folder)
{
    if (!folder.empty() && folder.back() != '/')
        folder += '/';
    return folder;
}

std::string environmentValue(const char* name)
{
    const char* value = std::getenv(name);
    return value ? std::string(value) : std::string{};
}

// The process owner's password entry, read with the reentrant call.
template <class Use>
std::string fromPasswordEntry(Use use)
{
    // The call writes the buffer; clearing it first would cost more than the look-up.
    constexpr std::size_t BufferSize = 16384;
    const auto buffer = std::make_unique_for_overwrite<char[]>(BufferSize);
    passwd entry{};
    passwd* found = nullptr;
    if (::getpwuid_r(::getuid(), &entry, buffer.get(), BufferSize, &found) != 0 || !found)
        return {};
    const char* text = use(*found);
    return text ? std::string(text) : std::string{};
}

// Creates the folder and any missing folder above it, private to the user as the base
// directory rules ask; a failure shows later, when the file is written.
void createFolderPath(const std::string& folder)
{
    for (std::size_t end = folder.find('/', 1); end != std::string::npos; end = folder.find('/', end + 1))
        ::mkdir(folder.substr(0, end).c_str(), 0700);
}

}  // namespace

std::string UserConfigBase()
{
    const std::string xdg = environmentValue("XDG_CONFIG_HOME");
    if (xdg.starts_with('/'))
        return withTrailingSlash(xdg);
    std::string home = environmentValue("HOME");
    if (!home.starts_with('/'))
        home = fromPasswordEntry([](const passwd& entry) { return entry.pw_dir; });
    if (!home.starts_with('/'))
        return {};
    return withTrailingSlash(home) + ".config/";
}

std::string LoginName()
{
    return fromPasswordEntry([](const passwd& entry) { return entry.pw_name; });
}

std::string SafeConfigName(std::string_view login)
{
    if (login.empty())
        return "(Unknown)";
    std::string name(login.substr(0, MaxNameLength));
    for (char& c : name) {
        const auto byte = static_cast<unsigned char>(c);
        if (c == '/' || c == '\\' || byte < 0x20 || byte == 0x7F)
            c = '_';
    }
    if (name.find_first_not_of('.') == std::string::npos)
        std::replace(name.begin(), name.end(), '.', '_');
    return name;
}

ConfigLocation ConfigLocationOf(const std::string& base, const std::string& executableFolder, std::string_view login)
{
    ConfigLocation location;
    location.folder = base.empty() ? withTrailingSlash(executableFolder) : withTrailingSlash(base) + "Pelbrook/";
    location.name = SafeConfigName(login);
    return location;
}

ConfigLocation FixConfigLocation(const std::string& base, const std::string& executableFolder, std::string_view login)
{
    ConfigLocation location = ConfigLocationOf(base, executableFolder, login);
    createFolderPath(location.folder);
    return location;
}

}  // namespace pelbrook
