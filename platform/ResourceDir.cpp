// SPDX-License-Identifier: GPL-3.0-or-later
// Resource folder lookup: environment override, build tree, install prefix.
#include "platform/ResourceDir.h"

#include <cstdlib>
#include <system_error>

namespace kobble {

std::filesystem::path FindResourceDir() {
    if (const char* env = std::getenv("KOBBLE_RESOURCES"); env != nullptr && *env != '\0') return env;
    std::error_code ec;
    const auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
    if (!ec) {
        const auto beside = exe.parent_path() / "resources";
        if (std::filesystem::is_directory(beside, ec)) return beside;
        const auto buildRoot = exe.parent_path().parent_path() / "resources";  // tests/ and bench/ binaries
        if (std::filesystem::exists(buildRoot / "kobble.ttf", ec)) return buildRoot;
        return (exe.parent_path() / KOBBLE_DATADIR_FROM_BINDIR).lexically_normal();  // <prefix>/bin/../share/kobble
    }
    return KOBBLE_INSTALL_DATADIR;
}

}  // namespace kobble
