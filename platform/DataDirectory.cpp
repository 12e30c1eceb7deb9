// SPDX-License-Identifier: GPL-3.0-or-later
// Finds and creates the per-user data folder.
#include "platform/DataDirectory.h"

#include <sys/stat.h>

#include <cstdlib>
#include <string>

namespace kobble {
namespace {

std::filesystem::path NonEmptyEnv(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? std::filesystem::path(value) : std::filesystem::path();
}

std::filesystem::path ChooseDataDirectory() {
    if (auto dir = NonEmptyEnv("KOBBLE_DATA_DIR"); !dir.empty()) return dir;
    if (auto xdg = NonEmptyEnv("XDG_DATA_HOME"); xdg.is_absolute()) return xdg / "kobble";
    return NonEmptyEnv("HOME") / ".local" / "share" / "kobble";
}

// Creates every missing folder on the way; ours are private to the user.
void CreatePrivate(const std::filesystem::path& dir) {
    std::filesystem::path partial;
    for (const auto& part : dir) {
        partial /= part;
        ::mkdir(partial.c_str(), 0700);
    }
}

}  // namespace

std::filesystem::path DataDirectory() {
    const std::filesystem::path dir = ChooseDataDirectory();
    CreatePrivate(dir);
    return dir;
}

}  // namespace kobble
