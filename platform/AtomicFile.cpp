// SPDX-License-Identifier: GPL-3.0-or-later
// Whole-file reads and crash-safe whole-file writes through a temporary file and rename.
#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <random>
#include <string>
#include <vector>

namespace kobble {
namespace {

bool WriteAll(int fd, std::string_view content) {
    while (!content.empty()) {
        const ssize_t n = ::write(fd, content.data(), content.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        content.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
}

constexpr std::string_view kTemporaryMark = ".tmp";
constexpr std::string_view kUniqueSuffix = ".XXXXXX";

constexpr std::string_view kNameLetters = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";

// A new file of a name no other has in dir, like mkstemp, but created with `mode` less the umask
// (mkstemp always makes 0600). Returns the descriptor and fills path.
int CreateUnique(const std::filesystem::path& dir, std::string_view stem, mode_t mode, std::filesystem::path& path) {
    std::random_device random;
    std::uniform_int_distribution<std::size_t> letter(0, kNameLetters.size() - 1);
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string name = std::string(stem) + ".";
        while (name.size() < stem.size() + kUniqueSuffix.size()) name += kNameLetters[letter(random)];
        const std::filesystem::path candidate = dir / name;
        const int fd = ::open(candidate.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC | O_NOFOLLOW, mode);
        if (fd >= 0) path = candidate;
        if (fd >= 0 || errno != EEXIST) return fd;
    }
    errno = EEXIST;
    return -1;
}

// The mode the replacement of `file` takes: that of the regular file there (a web server may read a
// published page, a user may have opened kobble.conf to others), or nothing to change.
std::optional<mode_t> KeptMode(const std::filesystem::path& file) {
    struct stat info {};
    if (::lstat(file.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) return std::nullopt;
    return info.st_mode & 0777;
}

// Writes, flushes and closes; on failure removes the file.
bool FillAndClose(int fd, const std::filesystem::path& path, std::string_view content) {
    const bool written = WriteAll(fd, content) && ::fsync(fd) == 0;
    const bool closed = ::close(fd) == 0;
    if (written && closed) return true;
    ::unlink(path.c_str());
    return false;
}

// Makes the rename itself survive a power cut.
void SyncFolder(const std::filesystem::path& dir) {
    const int fd = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY);
    if (fd < 0) return;
    ::fsync(fd);
    ::close(fd);
}

FileRead Refused(ReadOutcome outcome, std::string reason) {
    FileRead read;
    read.outcome = outcome;
    read.reason = std::move(reason);
    return read;
}

std::string TooLargeReason(std::size_t maxBytes) {
    constexpr std::size_t kMiB = std::size_t{1} << 20;
    if (maxBytes % kMiB == 0 && maxBytes > 0) return "Larger than " + std::to_string(maxBytes / kMiB) + " MiB";
    return "Larger than " + std::to_string(maxBytes) + " bytes";
}

// Reads an opened file whole once fstat has shown it is a regular file of at most maxBytes. Files
// whose size the system does not know (those under /proc report 0) are read to their end all the
// same, and a file that grows past the limit while it is read is refused.
FileRead ReadOpened(int fd, std::size_t maxBytes) {
    struct stat info {};
    if (::fstat(fd, &info) != 0) return Refused(ReadOutcome::Failed, std::strerror(errno));
    if (S_ISDIR(info.st_mode)) return Refused(ReadOutcome::NotAFile, std::strerror(EISDIR));
    if (!S_ISREG(info.st_mode)) return Refused(ReadOutcome::NotAFile, "Not a regular file");
    if (static_cast<std::uintmax_t>(info.st_size) > maxBytes) return Refused(ReadOutcome::TooLarge, TooLargeReason(maxBytes));
    FileRead read;
    read.outcome = ReadOutcome::Read;
    std::size_t used = 0;
    read.content.resize(static_cast<std::size_t>(info.st_size) + 1);
    for (;;) {
        if (used == read.content.size()) {
            if (used > maxBytes) return Refused(ReadOutcome::TooLarge, TooLargeReason(maxBytes));
            read.content.resize(std::min(maxBytes + 1, std::max<std::size_t>(used * 2, 4096)));
        }
        const ssize_t n = ::read(fd, read.content.data() + used, read.content.size() - used);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return Refused(ReadOutcome::Failed, std::strerror(errno));
        if (n == 0) break;
        used += static_cast<std::size_t>(n);
    }
    if (used > maxBytes) return Refused(ReadOutcome::TooLarge, TooLargeReason(maxBytes));
    read.content.resize(used);
    return read;
}

}  // namespace

Result<void> WriteFileAtomically(const std::filesystem::path& file, std::string_view content, NewFileMode newFile,
                                 const std::function<void()>& beforeRename) {
    const auto failed = [](int error) { return Fail(std::strerror(error)); };
    const std::filesystem::path dir = file.parent_path();
    std::filesystem::path temp;
    const int fd = CreateUnique(dir.empty() ? "." : dir, file.filename().string() + std::string(kTemporaryMark),
                                newFile == NewFileMode::Private ? 0600 : 0666, temp);
    if (fd < 0) return failed(errno);
    if (const std::optional<mode_t> kept = KeptMode(file); kept && ::fchmod(fd, *kept) != 0) {
        const int error = errno;
        ::close(fd);
        ::unlink(temp.c_str());
        return failed(error);
    }
    errno = 0;
    if (!FillAndClose(fd, temp, content)) return failed(errno != 0 ? errno : EIO);
    if (beforeRename) beforeRename();
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        return failed(error);
    }
    SyncFolder(dir);
    return {};
}

FileRead ReadRegularFile(const std::filesystem::path& file, std::size_t maxBytes, Links links) {
    const int noFollow = links == Links::Refuse ? O_NOFOLLOW : 0;
    const int fd = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY | noFollow);
    if (fd < 0) {
        const int error = errno;
        if (error == ELOOP && links == Links::Refuse) return Refused(ReadOutcome::NotAFile, "A symbolic link");
        return Refused(error == ENOENT ? ReadOutcome::Missing : ReadOutcome::Failed, std::strerror(error));
    }
    FileRead read = ReadOpened(fd, maxBytes);
    ::close(fd);
    return read;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file, std::size_t maxBytes) {
    FileRead read = ReadRegularFile(file, maxBytes);
    if (!read.ok()) return std::nullopt;
    return std::move(read.content);
}

void RemoveStaleTemporaries(const std::filesystem::path& file) {
    const std::filesystem::path dir = file.parent_path().empty() ? "." : file.parent_path();
    const std::string stem = file.filename().string() + std::string(kTemporaryMark);
    std::error_code ec;
    std::error_code ignored;  // an entry that cannot be looked at is left alone
    std::vector<std::filesystem::path> stale;
    for (std::filesystem::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
        const std::string name = it->path().filename().string();
        if (name.size() == stem.size() + kUniqueSuffix.size() && name.starts_with(stem) &&
            name.compare(stem.size(), 1, ".") == 0 && it->symlink_status(ignored).type() == std::filesystem::file_type::regular) {
            stale.push_back(it->path());
        }
    }
    for (const std::filesystem::path& path : stale) std::filesystem::remove(path, ignored);
}

std::optional<std::filesystem::path> WritePrivateTempFile(const std::filesystem::path& dir,
                                                          std::string_view stem, std::string_view content) {
    std::filesystem::path path;
    const int fd = CreateUnique(dir, stem, 0600, path);
    if (fd < 0 || !FillAndClose(fd, path, content)) return std::nullopt;
    return path;
}

}  // namespace kobble
