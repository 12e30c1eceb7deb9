// Options and seats as stored in the settings file.
#include "app/SettingsState.h"

#include "app/App.h"
#include "app/FileReports.h"
#include "platform/DataDirectory.h"

namespace kobble {

// Translates between the settings file's numbers and the live options and Versus seats.
// ApplySettings loads them into App, CurrentSettings does the reverse, and SaveCurrentSettings
// writes that result out. Odd option values are accepted on loading: a credits value of 0 counts
// as animating and is saved as 2, while the other options are on only when they are exactly 1.
void ApplySettings(const Settings& settings, App& app) {
    // The file keeps each option as a number: 1 on, 0 off; the credits 2 animating, 1 still.
    app.options = Options{settings.soundOn == 1,
                          settings.creditsAnimation == 1 ? CreditsAnimation::Still : CreditsAnimation::Animating,
                          settings.demoModeEnabled == 1, settings.fastAnimation == 1};
    app.game.seats.playerCount = settings.playerCount;
    for (int seat = 1; seat <= kMaxSeats; ++seat) app.game.seats[seat].type = settings.seatTypes[seat - 1];
}

Settings CurrentSettings(const App& app) {
    Settings settings;
    settings.soundOn = app.options.soundOn ? 1 : 0;
    settings.creditsAnimation = app.options.creditsAnimation == CreditsAnimation::Still ? 1 : 2;
    settings.demoModeEnabled = app.options.demoModeEnabled ? 1 : 0;
    settings.fastAnimation = app.options.fastAnimation ? 1 : 0;
    settings.playerCount = app.game.seats.playerCount;
    // The types of all kMaxSeats seats are stored, even past playerCount. Seats count from 1 and
    // the array from 0, so seat 2 goes to seatTypes[1].
    for (int seat = 1; seat <= kMaxSeats; ++seat) settings.seatTypes[seat - 1] = app.game.seats[seat].type;
    return settings;
}

void SaveCurrentSettings(App& app) {
    const std::filesystem::path file = app.config.dataDirectory / kSettingsFileName;
    ReportSettingsSave(app, file, saveSettings(CurrentSettings(app), file));
}

}  // namespace kobble
