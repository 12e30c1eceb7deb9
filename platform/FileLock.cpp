// SPDX-License-Identifier: GPL-3.0-or-later
// flock on a lock file beside the locked one, or on a folder, waited for a bounded time.
#include "platform/FileLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <thread>

namespace kobble {
namespace {

constexpr std::uint64_t kRetryMs = 10;

std::string OpenFailure(const std::filesystem::path& shown, int error) {
    // O_NOFOLLOW reports a link as ELOOP, O_RDWR a folder as EISDIR: both are "something else there".
    if (error == ELOOP || error == EISDIR) return shown.filename().string() + " is not a regular file";
    return shown.filename().string() + ": " + std::strerror(error);
}

}  // namespace

LockClock SteadyLockClock() {
    return {[] {
                return static_cast<std::uint64_t>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                                      std::chrono::steady_clock::now().time_since_epoch())
                                                      .count());
            },
            [](std::uint64_t ms) { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }};
}

// O_NOFOLLOW: a symbolic link planted in the lock file's place must not make the game create or
// open a file somewhere else; a folder, a pipe or a device there is refused too.
FileLock::FileLock(const std::filesystem::path& file, const LockClock& clock) {
    const std::filesystem::path lockFile = file.string() + ".lock";
    fd_ = ::open(lockFile.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY, 0600);
    if (fd_ < 0) {
        reason_ = OpenFailure(lockFile, errno);
        return;
    }
    struct stat info {};
    if (::fstat(fd_, &info) != 0 || !S_ISREG(info.st_mode)) {
        reason_ = lockFile.filename().string() + " is not a regular file";
        return;
    }
    Take(clock);
}

FileLock::FileLock(WholeFolder, const std::filesystem::path& dir, const LockClock& clock) {
    fd_ = ::open(dir.empty() ? "." : dir.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd_ < 0) {
        reason_ = std::strerror(errno);
        return;
    }
    Take(clock);
}

void FileLock::Take(const LockClock& clock) {
    const std::uint64_t giveUp = clock.now() + kLockPatienceMs;
    for (;;) {
        if (::flock(fd_, LOCK_EX | LOCK_NB) == 0) {
            state_ = LockState::Held;
            return;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            reason_ = std::strerror(errno);
            return;
        }
        if (!clock.pause || clock.now() >= giveUp) {
            state_ = LockState::Busy;
            reason_ = "another program holds its lock";
            return;
        }
        clock.pause(kRetryMs);
    }
}

FileLock::~FileLock() {
    if (fd_ >= 0) ::close(fd_);  // closing releases the lock
}

}  // namespace kobble
