// SPDX-License-Identifier: GPL-3.0-or-later
// An exclusive lock that two copies of the game on one data folder take before they change a file.
#pragma once

#include <cstdint>
#include <filesystem>
#include <functional>
#include <string>

namespace kobble {

// What a lock's wait is measured on, in milliseconds: the game passes its platform's clock (a test
// platform's is virtual), the programs without a window the system's steady clock.
struct LockClock {
    std::function<std::uint64_t()> now;
    // Lets that much time pass. None: the lock is tried once, never waited for (the game's handlers
    // never wait; a change that finds the lock busy is kept for the next one).
    std::function<void(std::uint64_t ms)> pause;
};

// The system's steady clock, and a real sleep.
LockClock SteadyLockClock();

// How long a lock is waited for before the caller gives up.
inline constexpr std::uint64_t kLockPatienceMs = 3000;

enum class LockState {
    Held,      // the lock is this copy's until the FileLock goes
    Busy,      // another holder kept it for the whole wait
    Unusable,  // the lock file cannot be made or is not a regular file, or the folder cannot be opened
};

// Holds flock(LOCK_EX) on "<file>.lock" for its lifetime. The lock file is never replaced, unlike
// the file itself (written through a temporary and a rename), so both copies lock the same thing.
// A lock that is not held is never a licence to write: the caller keeps its change and says why.
class FileLock {
public:
    FileLock(const std::filesystem::path& file, const LockClock& clock);
    // Locks the folder itself instead: for a run that changes several files of a folder that may
    // be published, where no lock file should be left behind.
    struct WholeFolder {};
    FileLock(WholeFolder, const std::filesystem::path& dir, const LockClock& clock);
    ~FileLock();
    FileLock(const FileLock&) = delete;
    FileLock& operator=(const FileLock&) = delete;

    bool Held() const { return state_ == LockState::Held; }
    LockState State() const { return state_; }
    // Why the lock is not held, in words (a folder's: the system's reason); empty when it is.
    const std::string& Reason() const { return reason_; }

private:
    void Take(const LockClock& clock);

    int fd_ = -1;
    LockState state_ = LockState::Unusable;
    std::string reason_;
};

}  // namespace kobble
