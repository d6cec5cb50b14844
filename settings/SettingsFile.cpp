// Pelbrook unit conversion utility. Licensed under the MIT licence.
#include "settings/SettingsFile.h"

#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <thread>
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

// The permission bits the new file takes: the old file's, else private to the user;
// nothing for a write-protected file, or something that is no file at all.
std::optional<mode_t> permissionsFor(const std::string& path)
{
    struct stat old {};
    if (::stat(path.c_str(), &old) != 0)
        return S_IRUSR | S_IWUSR;
    if (!S_ISREG(old.st_mode) || (old.st_mode & S_IWUSR) == 0)
        return std::nullopt;
    return old.st_mode & 07777;
}

// Makes the rename itself durable; a folder that cannot be synced changes nothing else.
void syncFolder(const std::string& folder)
{
    FileDescriptor fd(::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (fd.get() >= 0)
        ::fsync(fd.get());
}

// Our temporary files carry the program's name, so no file of the user's can be one.
std::string temporaryPrefix(const std::string& path)
{
    return '.' + nameOf(path) + ".pelbrook-save-";
}

// The temporary files of saves that were killed before their rename stay behind; ours
// that are older than any save could take are removed. A younger one may be another
// instance's save in progress, so it is left alone.
void removeStaleTemporaries(const std::string& path)
{
    constexpr std::chrono::minutes StaleAfter{10};
    const std::string prefix = temporaryPrefix(path);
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

// Holds the lock file beside the settings file while it lives, so that one instance's
// read and write never interleave with another's. A lock that stays taken (a stopped
// process) is waited for two seconds at most; the save then goes ahead, still whole.
class SaveLock {
public:
    explicit SaveLock(const std::string& path)
        : m_fd(::open(lockPath(path).c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0600))
    {
        for (int attempt = 0; m_fd.get() >= 0 && attempt < 200; ++attempt) {
            if (::flock(m_fd.get(), LOCK_EX | LOCK_NB) == 0)
                return;
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
    }

    static std::string lockPath(const std::string& path)
    {
        const std::string target = LinkTarget(path);
        return folderOf(target) + "/." + nameOf(target) + ".pelbrook-lock";
    }

private:
    FileDescriptor m_fd;  // closing it releases the lock
};

std::string errorText(int number)
{
    return std::strerror(number);
}

std::string timeStamp()
{
    const std::time_t now = std::time(nullptr);
    std::tm local{};
    ::localtime_r(&now, &local);
    char text[32];
    std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
    return text;
}

// Moves what lies at the path aside, the link itself when it is one, or, given its bytes,
// writes a copy of them there. The name is "<path>.unreadable-<date>" (a number added
// when that is taken). Gives the name, or why it could not be done.
struct Aside {
    std::string name;
    int error = 0;  // an errno value
};

Aside writeCopy(const std::string& name, const std::string& bytes)
{
    FileDescriptor fd(::open(name.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, 0600));
    if (fd.get() < 0)
        return {{}, errno};
    if (!writeAll(fd.get(), bytes) || ::fsync(fd.get()) != 0 || !fd.close()) {
        const int error = errno;
        ::unlink(name.c_str());
        return {{}, error};
    }
    return {name, 0};
}

Aside moveAside(const std::string& path, const std::string& name)
{
    if (::renameat2(AT_FDCWD, path.c_str(), AT_FDCWD, name.c_str(), RENAME_NOREPLACE) == 0)
        return {name, 0};
    return {{}, errno};
}

Aside keepAside(const std::string& path, const std::string* bytes)
{
    const std::string base = path + ".unreadable-" + timeStamp();
    Aside aside;
    for (int number = 1; number < 10; ++number) {
        const std::string name = number == 1 ? base : base + '-' + std::to_string(number);
        aside = bytes ? writeCopy(name, *bytes) : moveAside(path, name);
        if (aside.error != EEXIST)
            break;
    }
    return aside;
}

std::string lineNumbers(const std::vector<int>& lines)
{
    std::string text = lines.size() == 1 ? "Line " : "Lines ";
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (i > 0)
            text += i + 1 == lines.size() ? " and " : ", ";
        text += std::to_string(lines[i]);
    }
    return text;
}

std::string unusableComplaint(const std::string& path, const StoredText& stored, const Aside& aside)
{
    std::string text = "The settings file " + path + ' ' + stored.why + ", so the built-in settings are used.";
    if (aside.error == 0)
        return text + " It was moved to " + aside.name + "; a new settings file is written at exit.";
    return text + " It cannot be moved aside (" + errorText(aside.error) + "), so the settings cannot be saved.";
}

std::string unreadableLinesComplaint(const std::string& path, const IniText& ini, const Aside& aside)
{
    const std::vector<int>& lines = ini.UnreadableLines();
    std::string text = lineNumbers(lines) + " of the settings file " + path
        + (lines.size() == 1 ? " is not text and was skipped" : " are not text and were skipped")
        + "; the other settings were read.";
    if (aside.error == 0)
        return text + " The file as it was is kept as " + aside.name + '.';
    return text + " The file cannot be copied aside (" + errorText(aside.error)
        + "), so it is left as it is and the settings cannot be saved.";
}

}  // namespace

ESettingsWriteError::ESettingsWriteError(const std::string& path) : std::runtime_error("Unable to write to " + path) {}

StoredText ReadStoredText(const std::string& path)
{
    // O_NONBLOCK: opening a FIFO for reading would otherwise wait for a writer.
    FileDescriptor fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (fd.get() < 0) {
        if (errno == ENOENT || errno == ENOTDIR)
            return {StoredText::State::Missing, {}, {}};
        return {StoredText::State::Unusable, {}, "cannot be opened (" + errorText(errno) + ')'};
    }
    struct stat info {};
    if (::fstat(fd.get(), &info) != 0)
        return {StoredText::State::Unusable, {}, "cannot be examined (" + errorText(errno) + ')'};
    if (S_ISDIR(info.st_mode))
        return {StoredText::State::Unusable, {}, "is a folder"};
    if (S_ISFIFO(info.st_mode))
        return {StoredText::State::Unusable, {}, "is a FIFO"};
    if (!S_ISREG(info.st_mode))
        return {StoredText::State::Unusable, {}, "is a device or socket, not a file"};
    constexpr const char* TooLarge = "is larger than 1 MiB";
    if (static_cast<std::size_t>(info.st_size) > MaxSettingsFileSize)
        return {StoredText::State::Unusable, {}, TooLarge};
    std::string text;
    if (!readAll(fd.get(), text)) {
        if (text.size() > MaxSettingsFileSize)
            return {StoredText::State::Unusable, {}, TooLarge};
        return {StoredText::State::Unusable, {}, "cannot be read (" + errorText(errno) + ')'};
    }
    return {StoredText::State::Text, std::move(text), {}};
}

std::string LinkTarget(const std::string& path)
{
    std::string target = path;
    // As many links as the system itself follows; a longer chain is left for the write to refuse.
    for (int hop = 0; hop < 40; ++hop) {
        struct stat info {};
        if (::lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode))
            return target;
        std::string link(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 4096) + 1, '\0');
        const ssize_t length = ::readlink(target.c_str(), link.data(), link.size());
        if (length <= 0 || static_cast<std::size_t>(length) >= link.size())
            return target;
        link.resize(static_cast<std::size_t>(length));
        target = link.starts_with('/') ? link : folderOf(target) + '/' + link;
    }
    return target;
}

void WriteFileAtomically(const std::string& path, std::string_view text)
{
    const std::string target = LinkTarget(path);
    const std::optional<mode_t> permissions = permissionsFor(target);
    if (!permissions)
        throw ESettingsWriteError(path);
    std::string temporary = folderOf(target) + '/' + temporaryPrefix(target) + "XXXXXX";
    FileDescriptor fd(::mkostemp(temporary.data(), O_CLOEXEC));
    if (fd.get() < 0)
        throw ESettingsWriteError(path);
    const bool written = writeAll(fd.get(), text) && ::fchmod(fd.get(), *permissions) == 0 && ::fsync(fd.get()) == 0
        && fd.close() && ::rename(temporary.c_str(), target.c_str()) == 0;
    if (!written) {
        ::unlink(temporary.c_str());
        throw ESettingsWriteError(path);
    }
    syncFolder(folderOf(target));
    removeStaleTemporaries(target);
}

LoadedFile SettingsFile::Load() const
{
    const SaveLock lock(m_path);
    StoredText stored = ReadStoredText(m_path);
    if (stored.state == StoredText::State::Unusable)
        return {IniText{}, unusableComplaint(m_path, stored, keepAside(m_path, nullptr))};
    IniText ini(stored.text);
    if (ini.UnreadableLines().empty())
        return {std::move(ini), {}};
    const Aside aside = keepAside(m_path, &stored.text);
    std::string complaint = unreadableLinesComplaint(m_path, ini, aside);
    if (aside.error == 0) {
        try {
            WriteFileAtomically(m_path, ini.Text());
        } catch (const ESettingsWriteError& error) {
            complaint += std::string(" ") + error.what() + '.';
        }
    }
    return {std::move(ini), std::move(complaint)};
}

IniText SettingsFile::Read() const
{
    return IniText(ReadStoredText(m_path).text);
}

void SettingsFile::Update(const std::function<void(IniText&)>& change) const
{
    const SaveLock lock(m_path);
    const StoredText stored = ReadStoredText(m_path);
    // Something that appeared there while the program ran is not replaced unseen.
    if (stored.state == StoredText::State::Unusable)
        throw ESettingsWriteError(m_path);
    IniText ini(stored.text);
    if (!ini.UnreadableLines().empty() && keepAside(m_path, &stored.text).error != 0)
        throw ESettingsWriteError(m_path);
    change(ini);
    const std::string text = ini.Text();
    if (stored.state == StoredText::State::Text && text == stored.text)
        return;
    WriteFileAtomically(m_path, text);
}

}  // namespace pelbrook
