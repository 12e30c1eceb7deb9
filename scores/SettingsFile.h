// The settings file: the options and the Versus seat set-up, nine numbers, one a line.
#pragma once

#include <array>
#include <cstdint>
#include <filesystem>
#include <random>
#include <string>
#include <string_view>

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

// At start-up, on the game's own settings. An existing file is read as it is (values unchecked);
// a missing one is created with the defaults, which are taken into use. Returns true on the run
// that created it: the caller then draws new strategies for the computer seats, in memory only.
bool loadSettings(Settings& settings, const std::filesystem::path& file);

// Rewrites all nine lines atomically; false (old file untouched) when it could not be written.
bool saveSettings(const Settings& settings, const std::filesystem::path& file);

// The nine lines as stored, and reading them back onto existing values (in order, each a leading
// integer after white space; the first that cannot be read ends the reading).
std::string SettingsText(const Settings& settings);
void ApplySettingsText(std::string_view text, Settings& settings);

}  // namespace kobble
