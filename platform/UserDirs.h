// SPDX-License-Identifier: GPL-3.0-or-later
// The user's own folders as the desktop names them (xdg-user-dirs), read from its file: no program
// is started for it, so an ordinary launch stays quick.
#pragma once

#include <filesystem>
#include <string_view>

namespace kobble {

// The folder that dirsFile (the text of user-dirs.dirs) gives XDG_<name>_DIR: "$HOME/..." or an
// absolute path, later lines winning; fallback when the file does not name a usable one.
std::filesystem::path UserDirectory(std::string_view name, std::string_view dirsFile,
                                    const std::filesystem::path& home, const std::filesystem::path& fallback);

// The desktop folder of this user: from $XDG_CONFIG_HOME/user-dirs.dirs (else
// ~/.config/user-dirs.dirs), else ~/Desktop; empty when there is no home folder.
std::filesystem::path DesktopDirectory();

}  // namespace kobble
