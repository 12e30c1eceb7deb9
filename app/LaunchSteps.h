// Start-up steps that read and write the game's files and the desktop's records.
#pragma once

namespace kobble {

struct App;

// Desktop integration: file types, menu entry, shortcut file, version marker.
void WriteInstallRecords(App& app);
// The options and the Versus seats from the settings file, creating it with defaults when missing.
void ReadSettings(App& app);
// A ".qel" launch argument that can be opened runs the score collation; true when it ran.
bool RunCollationLaunch(App& app);
// A launch argument that the e-mail game loader accepts; true when a game was loaded.
bool OpenEmailGameLaunch(App& app);
// The high-score tables and the default player name.
void LoadHighScores(App& app);

}  // namespace kobble
