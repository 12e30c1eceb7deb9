// SPDX-License-Identifier: GPL-3.0-or-later
// Start-up steps that read and write the game's files and the desktop's records.
#pragma once

#include <filesystem>

namespace kobble {

struct App;

// Desktop integration: file types, menu entry, shortcut file, version marker.
void WriteInstallRecords(App& app);
// The options and the Versus seats from the settings file, creating it with defaults when missing.
void ReadSettings(App& app);
// The high-score tables and the default player name.
void LoadHighScores(App& app);
// The picture the desktop shows for the game and its files.
std::filesystem::path GameIconFile(const std::filesystem::path& resourceDir);

}  // namespace kobble
