// SPDX-License-Identifier: GPL-3.0-or-later
// The shortcut keys' commands beyond the option toggles: clearing the high scores, the hint, the
// version box and the command-line boxes.
#pragma once

#include <string>
#include <vector>

namespace kobble {

struct App;

// Ctrl+C: once the player has said Yes, both tables emptied and saved; a screen showing a table
// shows the empty one.
void ClearHighScores(App& app);

// Ctrl+H: the pointer glides to a good move on a board that is being played.
void ShowHintOnBoard(App& app);

// Ctrl+V: the version and the game's web site.
void ShowVersionInfo(App& app);
std::string VersionInfoText(const std::string& sitePage);

// Ctrl+I: the whole command line, then the attachment (or "No Attachment!").
void ShowCommandLine(App& app);
// The program and its arguments as one line, an argument holding a blank in double quotes.
std::string CommandLineText(const std::vector<std::string>& arguments);

}  // namespace kobble
