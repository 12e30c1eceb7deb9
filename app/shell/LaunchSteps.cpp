// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up steps that reach the game's files and the desktop.
#include "app/shell/LaunchSteps.h"

#include "app/core/App.h"
#include "app/core/FileReports.h"
#include "app/core/SettingsState.h"
#include "platform/DataDirectory.h"
#include "system/InstallRecords.h"

namespace kobble {

// Gathers paths from the app's config, hands them to the install, settings and score loaders, and
// puts the results into the app. Install records use the scores page in app.site, so the site
// config must be loaded first. A file problem is reported after the load, and the step still runs
// to its end.
std::filesystem::path GameIconFile(const std::filesystem::path& resourceDir) {
    return resourceDir / "art" / "s4" / "icon_31235.png";
}

void WriteInstallRecords(App& app) {
    const InstallPaths paths = DefaultInstallPaths(app.config.dataDirectory, GameIconFile(app.config.resourceDirectory));
    registerInstallation(paths, app.site.onlineScoresPage, MessageBoxesOn(app.platform),
                         [&platform = app.platform](const std::string& line) { platform.Verbose(line); });
}

void ReadSettings(App& app) {
    Settings settings;
    const std::filesystem::path file = app.config.dataDirectory / kSettingsFileName;
    const SettingsLoad load = loadSettings(settings, file, LockClockOf(app.platform));
    ApplySettings(settings, app);
    // Only a newly created settings file gets random computer seats; this follows ApplySettings so
    // that the defaults don't replace them.
    if (load.created) RandomiseComputerSeats(app.settings.versusSeats, app.random);
    ReportUnreadableFile(app, file, load.problem);
}

void LoadHighScores(App& app) {
    const std::filesystem::path file = app.config.dataDirectory / kScoresFileName;
    ReportUnreadableFile(app, file, loadScores(app.scores, file, LockClockOf(app.platform)));
    SetDefaultPlayerName(app.names, app.scores.practiceScores);
}

}  // namespace kobble
