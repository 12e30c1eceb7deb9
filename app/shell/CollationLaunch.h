// SPDX-License-Identifier: GPL-3.0-or-later
// Launches that end without a window: a mailed-in scores file to collate, and the uninstall.
#pragma once

#include <string>

namespace kobble {

// At least five characters, ending in ".qel", naming something that is there (a file, or anything
// else the collation then refuses).
bool IsCollationLaunch(const std::string& launchArgument);
// Runs the score collation with its messages shown without a window; the program's exit status
// (2 when the collation stopped, could not write or found the folder busy, as kobble-tool's).
int RunCollationLaunch(const std::string& scoresFile);
// kobble --uninstall: removes what the desktop integration installed; the exit status.
int RunUninstall();

}  // namespace kobble
