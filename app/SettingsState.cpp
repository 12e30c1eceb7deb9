// Options and seats as stored in the settings file.
#include "app/SettingsState.h"

#include "app/App.h"
#include "platform/DataDirectory.h"

namespace kobble {

void ApplySettings(const Settings& settings, App& app) {
    app.options = Options{settings.soundOn, settings.creditsAnimation, settings.demoModeEnabled,
                          settings.fastAnimation};
    app.game.seats.playerCount = settings.playerCount;
    for (int seat = 1; seat <= kMaxSeats; ++seat) app.game.seats[seat].type = settings.seatTypes[seat - 1];
}

Settings CurrentSettings(const App& app) {
    Settings settings;
    settings.soundOn = app.options.soundOn;
    settings.creditsAnimation = app.options.creditsAnimation;
    settings.demoModeEnabled = app.options.demoModeEnabled;
    settings.fastAnimation = app.options.fastAnimation;
    settings.playerCount = app.game.seats.playerCount;
    for (int seat = 1; seat <= kMaxSeats; ++seat) settings.seatTypes[seat - 1] = app.game.seats[seat].type;
    return settings;
}

void SaveCurrentSettings(const App& app) {
    saveSettings(CurrentSettings(app), app.config.dataDirectory / kSettingsFileName);
}

}  // namespace kobble
