// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include "settings/IniText.h"

#include <cstdint>
#include <functional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace pelbrook {

// Raised when the settings cannot be written; the message names the file.
class ESettingsWriteError : public std::runtime_error {
public:
    explicit ESettingsWriteError(const std::string& path);
};

// A settings file larger than this is not ours: it is never read.
inline constexpr std::size_t MaxSettingsFileSize = 1024 * 1024;

// What lies at the settings file's path.
struct StoredText {
    enum class State : std::uint8_t {
        Missing,   // nothing there yet: the defaults hold, a save creates the file
        Text,      // a readable text file
        Unusable,  // a folder, a device, a FIFO, an unreadable or huge file: never read
    };
    State state = State::Missing;
    std::string text;
    std::string why;  // of an unusable one, in words: "is a FIFO"
};

// Reads the file without ever blocking: a FIFO or device in its place is not read.
StoredText ReadStoredText(const std::string& path);

// The file a path leads to when it is a symbolic link, or a chain of them (also when the
// last one dangles); the path itself otherwise.
std::string LinkTarget(const std::string& path);

// Replaces the file's contents with `text` so that it is always whole: the text goes to a
// temporary file (its name holds the program's name) in the same folder, is flushed to
// disk and renamed over the file. A symbolic link is written through: its target is
// replaced, or created when the link dangles, and the link stays. Raises
// ESettingsWriteError, leaving the file as it was, when any step fails. After a save, our
// temporary files that killed saves left more than ten minutes ago are removed.
void WriteFileAtomically(const std::string& path, std::string_view text);

// The settings file as it was read at start.
struct LoadedFile {
    IniText ini;
    // What was wrong with the file and what was done about it, in words for the user;
    // empty when nothing was.
    std::string complaint;
};

// The settings file. Loads and saves of several instances are serialised by a lock file
// beside it, and a save reads the file again just before it writes.
class SettingsFile {
public:
    explicit SettingsFile(std::string path) : m_path(std::move(path)) {}

    const std::string& Path() const { return m_path; }

    // What can be read. Lines that are no text are skipped: the file as it was is copied
    // beside it ("<name>.unreadable-<date>") and written again without them. A folder,
    // FIFO, device, unreadable or huge file in its place is moved there instead, so that a
    // good file can be written at exit.
    LoadedFile Load() const;
    // What can be read, changing nothing.
    IniText Read() const;
    // Reads the file, lets `change` set its keys and writes it back when that changed its
    // text. Never drops a byte without keeping a copy first; raises ESettingsWriteError.
    void Update(const std::function<void(IniText&)>& change) const;

private:
    std::string m_path;
};

}  // namespace pelbrook
