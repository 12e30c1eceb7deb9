// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file: the options and the Versus seat set-up, nine numbers, one a line.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>

#include "base/Result.h"
#include "platform/FileLock.h"
#include "scores/OwnFile.h"

namespace kobble {

// Initialised to the values the game starts with before the file is read; lines that cannot be
// read keep them.
struct Settings {
    std::int32_t soundOn = 1;
    std::int32_t creditsAnimation = 2;  // 2 animating credits, 1 still
    std::int32_t demoModeEnabled = 1;
    std::int32_t fastAnimation = 1;
    std::int32_t playerCount = 0;                   // Versus players, 2..4 once repaired
    std::array<std::int32_t, 4> seatTypes{0, 0, 0, 0};  // seats 1..4: -1 absent, 0 human, 1..4 computer
    bool operator==(const Settings&) const = default;
};

// What a newly created file holds: 1, 2, 1, 0, 4, 0, 1, 2, 3.
Settings DefaultSettings();

// What loading found.
struct SettingsLoad {
    bool created = false;    // the file was missing: it has been created and the defaults are in use
    OwnFileProblem problem;  // what the player is to be told (a file that cannot be read, or kept aside)
};

// At start-up, on the game's own settings. An existing file is read with every value checked; a
// missing one is created with the defaults, which are taken into use. On the run that created it
// the caller draws new strategies for the computer seats, in memory only. A file that is there but
// cannot be read is left as it is and the defaults hold for the run; one too large to read is kept
// aside and a fresh one created. Without the file's lock (another copy is changing it) the file is
// only read, and a missing one is left for the next save.
SettingsLoad loadSettings(Settings& settings, const std::filesystem::path& file,
                          const LockClock& clock = SteadyLockClock());

// Rewrites all nine lines atomically under the file's lock; otherwise (old file untouched) the
// reason it could not be written: the system's, the file is there but cannot be read, or its lock
// could not be had within the wait the clock measures. The settings stay in memory, and the next
// save writes them all.
Result<void> saveSettings(const Settings& settings, const std::filesystem::path& file,
                          const LockClock& clock = SteadyLockClock());

// The nine lines as stored, and reading them back onto existing values (in order, each a leading
// integer after white space; the first that cannot be read ends the reading). Afterwards every value
// outside its range, one read or one kept, takes its default: a player count of a million or a
// seat type of 9 would otherwise reach the seats.
std::string SettingsText(const Settings& settings);
void ApplySettingsText(std::string_view text, Settings& settings);

}  // namespace kobble
