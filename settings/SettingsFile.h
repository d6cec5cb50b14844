// Pelbrook unit conversion utility. Licensed under the MIT licence.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace pelbrook {

// Raised when the settings cannot be written; the message names the file.
class ESettingsWriteError : public std::runtime_error {
public:
    explicit ESettingsWriteError(const std::string& path);
};

// A settings file larger than this is not ours: it is neither read nor replaced.
inline constexpr std::size_t MaxSettingsFileSize = 1024 * 1024;

// What lies at the settings file's path.
struct StoredText {
    enum class State : std::uint8_t {
        Missing,   // nothing there yet: the defaults hold, a save creates the file
        Text,      // a readable text file
        Unusable,  // a folder, a device, a FIFO, an unreadable, huge or binary file: left alone
    };
    State state = State::Missing;
    std::string text;
};

// Reads the file without ever blocking: a FIFO or device in its place is not read.
StoredText ReadStoredText(const std::string& path);

// Sections of key=value lines; keys are compared without regard to case, and every line
// the program does not know is kept in place when the text is written again.
class IniText {
public:
    explicit IniText(std::string_view text = {});
    IniText(IniText&&) noexcept;
    IniText& operator=(IniText&&) noexcept;
    ~IniText();

    std::optional<std::string> Value(const char* section, const char* key) const;
    void SetValue(const char* section, const char* key, const std::string& value);
    void Remove(const char* section, const char* key);
    std::string Text() const;

private:
    struct Document;
    std::unique_ptr<Document> m_document;
};

// Replaces the file's contents with `text` so that it is always whole: the text goes to a
// temporary file in the same folder, is flushed to disk and renamed over the file.
// Raises ESettingsWriteError, leaving the file as it was, when any step fails. After a
// save, temporary files that killed saves left more than ten minutes ago are removed.
void WriteFileAtomically(const std::string& path, std::string_view text);

// The settings file, read once on loading and rewritten whole on saving.
class SettingsFile {
public:
    explicit SettingsFile(std::string path) : m_path(std::move(path)) {}

    const std::string& Path() const { return m_path; }

    // What can be read; empty for a missing or unusable file.
    IniText Read() const;
    // Reads the file, lets `change` set its keys and writes it back whole. A file that is
    // there but could not be read is never replaced: that would lose what it holds.
    void Update(const std::function<void(IniText&)>& change) const;

private:
    std::string m_path;
};

}  // namespace pelbrook
