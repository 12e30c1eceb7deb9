// SPDX-License-Identifier: GPL-3.0-or-later
// Options and seats as stored in the settings file.
#include "app/core/SettingsState.h"

#include "app/core/App.h"
#include "app/core/FileReports.h"
#include "platform/DataDirectory.h"

namespace kobble {

// Converts the four options and the Versus seats between the running game's typed state and the
// numbers of the settings file. Each option row is treated as a yes/no question, which one
// function answers and its mirror sets, so a toggle is a read followed by the opposite write.
// Loading overwrites the app's options, player count and seats; saving takes a fresh snapshot of
// the same fields, writes it and hands the outcome on to be reported.
bool FirstChoiceInForce(const Options& options, OptionRow row) {
    switch (row) {
        case OptionRow::Sound: return options.soundOn;
        case OptionRow::Credits: return options.creditsAnimation == CreditsAnimation::Animating;
        case OptionRow::Demo: return options.demoModeEnabled;
        case OptionRow::Speed: return options.fastAnimation;
    }
    return false;
}

// The cases must mirror FirstChoiceInForce, because ToggleOption reads through that one and writes
// through this one.
void SetFirstChoice(Options& options, OptionRow row, bool first) {
    switch (row) {
        case OptionRow::Sound: options.soundOn = first; break;
        case OptionRow::Credits:
            options.creditsAnimation = first ? CreditsAnimation::Animating : CreditsAnimation::Still;
            break;
        case OptionRow::Demo: options.demoModeEnabled = first; break;
        case OptionRow::Speed: options.fastAnimation = first; break;
    }
}

void ToggleOption(Options& options, OptionRow row) { SetFirstChoice(options, row, !FirstChoiceInForce(options, row)); }

void ApplySettings(const Settings& settings, App& app) {
    // The file keeps each option as a number: 1 on, 0 off; the credits 2 animating, 1 still.
    app.settings.options = Options{settings.soundOn == 1,
                          settings.creditsAnimation == 1 ? CreditsAnimation::Still : CreditsAnimation::Animating,
                          settings.demoModeEnabled == 1, settings.fastAnimation == 1};
    app.settings.versusSeats.playerCount = settings.playerCount;
    // The settings file's reader keeps every type within -1..4.
    for (Seat seat : AllSeats()) {
        const std::optional<SeatKind> kind = SeatKindFromNumber(settings.seatTypes[seat.Index()]);
        // A number that names no seat kind empties the seat rather than leaving its earlier kind
        // in place.
        app.settings.versusSeats[seat].kind = kind.value_or(SeatKind::Absent());
    }
}

Settings CurrentSettings(const App& app) {
    Settings settings;
    settings.soundOn = app.settings.options.soundOn ? 1 : 0;
    // Must stay the inverse of ApplySettings: Still is written as 1 and read back from 1.
    settings.creditsAnimation = app.settings.options.creditsAnimation == CreditsAnimation::Still ? 1 : 2;
    settings.demoModeEnabled = app.settings.options.demoModeEnabled ? 1 : 0;
    settings.fastAnimation = app.settings.options.fastAnimation ? 1 : 0;
    settings.playerCount = app.settings.versusSeats.playerCount;
    for (Seat seat : AllSeats()) settings.seatTypes[seat.Index()] = SeatKindNumber(app.settings.versusSeats[seat].kind);
    return settings;
}

void SaveCurrentSettings(App& app) {
    const std::filesystem::path file = app.config.dataDirectory / kSettingsFileName;
    ReportSettingsSave(app, file, saveSettings(CurrentSettings(app), file, LockClockOf(app.platform)));
}

}  // namespace kobble
