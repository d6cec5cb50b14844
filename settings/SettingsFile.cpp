// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "settings/SettingsFile.h"

// 8-bit text as it stands: the file is not Unicode, and no converter library is needed.
#define SI_NO_CONVERSION
#define SI_IMPLEMENTATION  // this file is the only user, so the templates are built here
#include <SimpleIni.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace pelbrook {

namespace {

// Closes a descriptor when the scope ends.
class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : m_fd(fd) {}
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    ~FileDescriptor()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int get() const { return m_fd; }
    // Closes now and says whether the close succeeded (a delayed write error shows here).
    bool close()
    {
        const int fd = m_fd;
        m_fd = -1;
        return ::close(fd) == 0;
    }

private:
    int m_fd;
};

// Settings are text: a NUL or a control character other than layout means binary data.
bool looksLikeText(std::string_view bytes)
{
    return std::none_of(bytes.begin(), bytes.end(), [](char c) {
        const auto byte = static_cast<unsigned char>(c);
        return byte < 0x20 && c != '\t' && c != '\n' && c != '\r' && c != '\f';
    });
}

bool readAll(int fd, std::string& text)
{
    char buffer[16384];
    for (;;) {
        const ssize_t count = ::read(fd, buffer, sizeof buffer);
        if (count == 0)
            return true;
        if (count < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        text.append(buffer, static_cast<std::size_t>(count));
        if (text.size() > MaxSettingsFileSize)
            return false;
    }
}

bool writeAll(int fd, std::string_view text)
{
    while (!text.empty()) {
        const ssize_t count = ::write(fd, text.data(), text.size());
        if (count < 0) {
            if (errno == EINTR)
                continue;
            return false;
        }
        text.remove_prefix(static_cast<std::size_t>(count));
    }
    return true;
}

std::string folderOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    if (slash == std::string::npos)
        return ".";
    return slash == 0 ? "/" : path.substr(0, slash);
}

std::string nameOf(const std::string& path)
{
    const std::size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The permission bits the new file takes: the old file's, else private to the user.
mode_t permissionsFor(const std::string& path)
{
    struct stat old {};
    if (::stat(path.c_str(), &old) != 0)
        return S_IRUSR | S_IWUSR;
    if (!S_ISREG(old.st_mode) || (old.st_mode & S_IWUSR) == 0)
        throw ESettingsWriteError(path);  // a write-protected file, or no file at all
    return old.st_mode & 07777;
}

// Makes the rename itself durable; a folder that cannot be synced changes nothing else.
void syncFolder(const std::string& folder)
{
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0)
        ::fsync(fd.get());
}

// The temporary files of saves that were killed before their rename stay behind; those of
// this file that are older than any save could take are removed. A younger one may be
// another instance's save in progress, so it is left alone.
void removeStaleTemporaries(const std::string& path)
{
    constexpr std::chrono::minutes StaleAfter{10};
    std::string prefix = '.' + nameOf(path);
    prefix += '.';
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(folderOf(path), error)) {
        const std::string name = entry.path().filename().string();
        if (!name.starts_with(prefix) || name.size() != prefix.size() + 6 || !entry.is_regular_file(error))
            continue;
        const auto written = entry.last_write_time(error);
        if (!error && std::filesystem::file_time_type::clock::now() - written > StaleAfter)
            std::filesystem::remove(entry.path(), error);
    }
}

}  // namespace

ESettingsWriteError::ESettingsWriteError(const std::string& path) : std::runtime_error("Unable to write to " + path)
{
}

StoredText ReadStoredText(const std::string& path)
{
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0) {
        const bool missing = errno == ENOENT || errno == ENOTDIR;
        return {missing ? StoredText::State::Missing : StoredText::State::Unusable, {}};
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0 || !S_ISREG(info.st_mode)
        || static_cast<std::size_t>(info.st_size) > MaxSettingsFileSize)
        return {StoredText::State::Unusable, {}};
    std::string text;
    if (!readAll(fd.get(), text) || !looksLikeText(text))
        return {StoredText::State::Unusable, {}};
    return {StoredText::State::Text, std::move(text)};
}

struct IniText::Document {
    CSimpleIniA ini;
};

IniText::IniText(std::string_view text) : m_document(std::make_unique<Document>())
{
    m_document->ini.SetSpaces(false);
    m_document->ini.LoadData(text.data(), text.size());
}

IniText::IniText(IniText&&) noexcept = default;
IniText& IniText::operator=(IniText&&) noexcept = default;
IniText::~IniText() = default;

std::optional<std::string> IniText::Value(const char* section, const char* key) const
{
    const char* value = m_document->ini.GetValue(section, key, nullptr);
    if (!value)
        return std::nullopt;
    return std::string(value);
}

void IniText::SetValue(const char* section, const char* key, const std::string& value)
{
    m_document->ini.SetValue(section, key, value.c_str());
}

void IniText::Remove(const char* section, const char* key)
{
    m_document->ini.Delete(section, key);
}

std::string IniText::Text() const
{
    std::string text;
    m_document->ini.Save(text);
    return text;
}

void WriteFileAtomically(const std::string& path, std::string_view text)
{
    const mode_t permissions = permissionsFor(path);
    std::string temporary = folderOf(path) + "/." + nameOf(path) + ".XXXXXX";
    FileDescriptor fd(::mkostemp(temporary.data(), O_CLOEXEC));
    if (fd.get() < 0)
        throw ESettingsWriteError(path);
    const bool written = writeAll(fd.get(), text) && ::fchmod(fd.get(), permissions) == 0
                         && ::fsync(fd.get()) == 0 && fd.close()
                         && ::rename(temporary.c_str(), path.c_str()) == 0;
    if (!written) {
        ::unlink(temporary.c_str());
        throw ESettingsWriteError(path);
    }
    syncFolder(folderOf(path));
    removeStaleTemporaries(path);
}

IniText SettingsFile::Read() const
{
    StoredText stored = ReadStoredText(m_path);
    return IniText(stored.text);
}

void SettingsFile::Update(const std::function<void(IniText&)>& change) const
{
    StoredText stored = ReadStoredText(m_path);
    if (stored.state == StoredText::State::Unusable)
        throw ESettingsWriteError(m_path);
    IniText ini(stored.text);
    change(ini);
    WriteFileAtomically(m_path, ini.Text());
}

}  // namespace pelbrook
