// SPDX-License-Identifier: GPL-3.0-or-later
// For tests of files changed under a lock: a clock that moves only when the lock pauses (a test sees
// the wait's exact length), and the ways a file's lock cannot be had.
#pragma once

#include <sys/stat.h>

#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <vector>

#include "platform/FileLock.h"

namespace kobble::test {

struct VirtualLockClock {
    std::uint64_t now = 0;
    int pauses = 0;
    LockClock Clock() {
        return {[this] { return now; },
                [this](std::uint64_t ms) {
                    now += ms;
                    ++pauses;
                }};
    }
};

// Something in the way of the lock of a file, until lifted.
struct LockBlock {
    const char* what;
    std::function<void(const std::filesystem::path& file)> block;
    std::function<void(const std::filesystem::path& file)> lift;
};

// Another copy holding the lock, a folder, a symbolic link and a pipe in the lock file's place.
// `holder` keeps the other copy's lock.
inline std::vector<LockBlock> LockBlocks(std::optional<FileLock>& holder) {
    namespace fs = std::filesystem;
    const auto lockFile = [](const fs::path& file) { return fs::path(file.string() + ".lock"); };
    const auto removeLockFile = [lockFile](const fs::path& file) { fs::remove_all(lockFile(file)); };
    return {
        {"another copy holds the lock", [&holder](const fs::path& file) { holder.emplace(file, SteadyLockClock()); },
         [&holder](const fs::path&) { holder.reset(); }},
        {"a folder in the lock file's place",
         [=](const fs::path& file) {
             removeLockFile(file);
             fs::create_directory(lockFile(file));
         },
         removeLockFile},
        {"a symbolic link in the lock file's place",
         [=](const fs::path& file) {
             removeLockFile(file);
             fs::create_symlink(file.parent_path() / "elsewhere", lockFile(file));
         },
         removeLockFile},
        {"a pipe in the lock file's place",
         [=](const fs::path& file) {
             removeLockFile(file);
             ::mkfifo(lockFile(file).c_str(), 0600);
         },
         removeLockFile},
    };
}

}  // namespace kobble::test
