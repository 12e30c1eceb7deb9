// SPDX-License-Identifier: GPL-3.0-or-later
// An exclusive lock that two copies of the game on one data folder take before they change a file.
#pragma once

#include <filesystem>

namespace kobble {

// Holds flock(LOCK_EX) on "<file>.lock" for its lifetime. The lock file is never replaced, unlike
// the file itself (written through a temporary and a rename), so both copies lock the same thing.
// A lock that cannot be had within a few seconds (the other copy stopped while holding it), or no
// lock file at all (a folder that cannot be written), lets the caller go on without it: its write
// is still all or nothing, and a game never hangs on it.
class FileLock {
public:
    explicit FileLock(const std::filesystem::path& file);
    // Locks the folder itself instead: for a run that changes several files of a folder that may
    // be published, where no lock file should be left behind.
    struct WholeFolder {};
    FileLock(WholeFolder, const std::filesystem::path& dir);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool Held() const { return held_; }

private:
    void Take();

    int fd_ = -1;
    bool held_ = false;
};

}  // namespace kobble
