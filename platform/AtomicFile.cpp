// Whole-file reads and crash-safe whole-file writes through a temporary file and rename.
#include "platform/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <fstream>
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

// mkstemp in dir; the file is created with mode 0600. Returns the descriptor and fills path.
int CreateUnique(const std::filesystem::path& dir, std::string_view stem, std::filesystem::path& path) {
    std::string pattern = (dir / stem).string() + ".XXXXXX";
    std::vector<char> buf(pattern.begin(), pattern.end());
    buf.push_back('\0');
    const int fd = ::mkstemp(buf.data());
    if (fd >= 0) path = buf.data();
    return fd;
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

}  // namespace

bool WriteFileAtomically(const std::filesystem::path& file, std::string_view content,
                         const std::function<void()>& beforeRename, std::string* reason) {
    const auto failed = [reason](int error) {
        if (reason != nullptr) *reason = std::strerror(error);
        return false;
    };
    const std::filesystem::path dir = file.parent_path();
    std::filesystem::path temp;
    const int fd = CreateUnique(dir.empty() ? "." : dir, file.filename().string() + ".tmp", temp);
    if (fd < 0) return failed(errno);
    errno = 0;
    if (!FillAndClose(fd, temp, content)) return failed(errno != 0 ? errno : EIO);
    if (beforeRename) beforeRename();
    if (::rename(temp.c_str(), file.c_str()) != 0) {
        const int error = errno;
        ::unlink(temp.c_str());
        return failed(error);
    }
    SyncFolder(dir);
    return true;
}

std::optional<std::string> ReadWholeFile(const std::filesystem::path& file, std::size_t maxBytes) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::string content(maxBytes + 1, '\0');
    in.read(content.data(), static_cast<std::streamsize>(content.size()));
    if (in.bad() || static_cast<std::size_t>(in.gcount()) > maxBytes) return std::nullopt;
    content.resize(static_cast<std::size_t>(in.gcount()));
    return content;
}

std::optional<std::filesystem::path> WritePrivateTempFile(const std::filesystem::path& dir,
                                                          std::string_view stem, std::string_view content) {
    std::filesystem::path path;
    const int fd = CreateUnique(dir, stem, path);
    if (fd < 0 || !FillAndClose(fd, path, content)) return std::nullopt;
    return path;
}

}  // namespace kobble
