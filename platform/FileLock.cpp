// SPDX-License-Identifier: GPL-3.0-or-later
// flock on a lock file beside the locked one, or on a folder, waited for a bounded time.
#include "platform/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <thread>

namespace kobble {
namespace {

constexpr auto kPatience = std::chrono::seconds(3);
constexpr auto kRetry = std::chrono::milliseconds(10);

}  // namespace

// O_NOFOLLOW: a symbolic link planted in the lock file's place must not make the game create or
// open a file somewhere else.
FileLock::FileLock(const std::filesystem::path& file) {
    const std::filesystem::path lockFile = file.string() + ".lock";
    fd_ = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK, 0600);
    Take();
}

FileLock::FileLock(WholeFolder, const std::filesystem::path& dir) {
    fd_ = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    Take();
}

void FileLock::Take() {
    if (fd_ < 0) return;
    const auto giveUp = std::chrono::steady_clock::now() + kPatience;
    for (;;) {
        if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
            held_ = true;
            return;
        }
        if ((errno != EWOULDBLOCK && errno != EINTR) || std::chrono::steady_clock::now() >= giveUp) return;
        std::this_thread::sleep_for(kRetry);
    }
}

FileLock::~FileLock() {
    if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

}  // namespace kobble
