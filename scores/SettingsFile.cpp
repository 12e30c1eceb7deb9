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
        if (!value) return;  // like "%ld", a line that does not read stops the rest too
        *field = *value;
    }
}

namespace {

bool WriteLocked(const Settings& settings, const std::filesystem::path& file) {
    return WriteFileAtomically(file, SettingsText(settings));
}

}  // namespace

// Under the same lock as the scores file's, so that two copies starting together create it once.
bool loadSettings(Settings& settings, const std::filesystem::path& file) {
    const FileLock lock(file);
    if (const auto text = ReadWholeFile(file)) {
        ApplySettingsText(*text, settings);
        return false;
    }
    settings = DefaultSettings();
    WriteLocked(settings, file);
    return true;
}

bool saveSettings(const Settings& settings, const std::filesystem::path& file) {
    const FileLock lock(file);
    return WriteLocked(settings, file);
}

}  // namespace kobble
