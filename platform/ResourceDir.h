// SPDX-License-Identifier: GPL-3.0-or-later
// Finds the folder of the game's font, pictures and sounds, independent of the current directory.
#pragma once

#include <filesystem>

namespace kobble {

// $KOBBLE_RESOURCES, else resources/ beside the executable (build tree), else <prefix>/share/kobble
// from the installed executable's own place.
std::filesystem::path FindResourceDir();

}  // namespace kobble
