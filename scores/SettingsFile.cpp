// SPDX-License-Identifier: GPL-3.0-or-later
// Reading, creating and writing the settings file.
#include "scores/SettingsFile.h"

#include "platform/AtomicFile.h"
#include "platform/FileLock.h"
#include "scores/NumberText.h"

namespace kobble {
namespace {

std::array<std::int32_t*, 9> Fields(Settings& s) {
    return {&s.soundOn,      &s.creditsAnimation, &s.demoModeEnabled, &s.fastAnimation, &s.playerCount,
            &s.seatTypes[0], &s.seatTypes[1],     &s.seatTypes[2],    &s.seatTypes[3]};
}

struct Range {
    std::int32_t low, high;
};

// In the order of Fields. Seats 1 and 2 always play (human or computer); seats 3 and 4 may be absent.
constexpr std::array<Range, 9> kRanges = {{{0, 1}, {1, 2}, {0, 1}, {0, 1}, {2, 4}, {0, 4}, {0, 4}, {-1, 4}, {-1, 4}}};

void KeepInRange(Settings& settings) {
    Settings defaults = DefaultSettings();
    const auto values = Fields(settings);
    const auto fallbacks = Fields(defaults);
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (*values[i] < kRanges[i].low || *values[i] > kRanges[i].high) *values[i] = *fallbacks[i];
    }
}

}  // namespace

Settings DefaultSettings() {
    Settings s;
    s.fastAnimation = 0;
    s.playerCount = 4;
    s.seatTypes = {0, 1, 2, 3};
    return s;
}

std::string SettingsText(const Settings& settings) {
    Settings copy = settings;
    std::string text;
    for (const std::int32_t* value : Fields(copy)) text += std::to_string(*value) + "\n";
    return text;
}

void ApplySettingsText(std::string_view text, Settings& settings) {
    for (std::int32_t* field : Fields(settings)) {
        const auto value = TakeInteger(text);
        if (!value) break;  // like "%ld", a line that does not read stops the rest too
        *field = *value;
    }
    KeepInRange(settings);
}

// Under the same lock as the scores file's, so that two copies starting together create it once.
SettingsLoad loadSettings(Settings& settings, const std::filesystem::path& file, const LockClock& clock) {
    const FileLock lock(file, clock);
    if (!lock.Held()) {
        const std::optional<std::string> text = ReadWholeFile(file);
        if (text) ApplySettingsText(*text, settings);
        else settings = DefaultSettings();
        return {};
    }
    const OwnFileRead own = ReadOwnFile(file);
    if (own.found == OwnFileRead::Found::Content) {
        ApplySettingsText(own.content, settings);
        return {};
    }
    settings = DefaultSettings();
    if (own.found == OwnFileRead::Found::Unreadable) return {false, own.problem};
    WriteFileAtomically(file, SettingsText(settings));
    return {true, own.problem};
}

Result<void> saveSettings(const Settings& settings, const std::filesystem::path& file, const LockClock& clock) {
    const FileLock lock(file, clock);
    if (!lock.Held()) return Fail(lock.Reason());
    if (Result<void> replaceable = MayReplace(file); !replaceable.ok()) return replaceable;
    return WriteFileAtomically(file, SettingsText(settings));
}

}  // namespace kobble
