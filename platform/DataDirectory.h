// SPDX-License-Identifier: GPL-3.0-or-later
// The per-user folder of the settings, scores and version files, and the game's file names in it.
#pragma once

#include <filesystem>

namespace kobble {

inline constexpr const char* kSettingsFileName = "kobble.qel";
inline constexpr const char* kScoresFileName = "zk_ts.qel";
inline constexpr const char* kSiteConfigFileName = "kobble.conf";

// $KOBBLE_DATA_DIR, else $XDG_DATA_HOME/kobble, else ~/.local/share/kobble; created (mode 0700) when
// missing. When it cannot be created the path is still returned: reads then find nothing and writes fail.
std::filesystem::path DataDirectory();

}  // namespace kobble
