// SPDX-License-Identifier: GPL-3.0-or-later
// Reading user-dirs.dirs: lines XDG_<NAME>_DIR="value", shell-quoted, with $HOME as the only variable.
#include "platform/UserDirs.h"

#include <cstdlib>
#include <sstream>
#include <string>

#include "platform/AtomicFile.h"

namespace kobble {
namespace {

// The double-quoted value of a line, backslash escapes undone; false when the line is not one.
bool QuotedValue(std::string_view text, std::string& value) {
    // A lone quote mark is turned away here, since it would have to be both the opening and the
    // closing one.
    if (text.size() < 2 || text.front() != '"') return false;
    value.clear();
    for (std::size_t i = 1; i < text.size(); ++i) {
        // Blanks and a carriage return may follow the closing quote, so a file with CRLF line ends
        // still parses; anything else there rejects the line.
        if (text[i] == '"') return text.find_first_not_of(" \t\r", i + 1) == std::string_view::npos;
        // Stepping past the backslash adds the next character unexamined, so \" puts a quote into
        // the value instead of ending it.
        if (text[i] == '\\' && i + 1 < text.size()) ++i;
        value += text[i];
    }
    return false;
}

std::string EnvOrEmpty(const char* name) {
    const char* value = std::getenv(name);
    return value != nullptr ? value : "";
}

}  // namespace

std::filesystem::path UserDirectory(std::string_view name, std::string_view dirsFile,
                                    const std::filesystem::path& home, const std::filesystem::path& fallback) {
    const std::string key = "XDG_" + std::string(name) + "_DIR=";
    std::filesystem::path found = fallback;
    std::istringstream lines{std::string(dirsFile)};
    for (std::string line; std::getline(lines, line);) {
        const std::size_t start = line.find_first_not_of(" \t");
        // The key ends in "=", so a line with a blank before the equals sign does not match, nor
        // does a commented-out one.
        if (start == std::string::npos || line.compare(start, key.size(), key) != 0) continue;
        std::string value;
        if (!QuotedValue(std::string_view(line).substr(start + key.size()), value)) continue;
        if (value == "$HOME" || value.rfind("$HOME/", 0) == 0) {
            // Six is the length of "$HOME/": "$HOME/Desktop" gives home / "Desktop", while "$HOME"
            // and "$HOME/" give home itself. The slash is cut too because an absolute right-hand
            // side would replace home.
            found = value.size() > 6 ? home / value.substr(6) : home;
        } else if (!value.empty() && value.front() == '/') {
            found = value;
        }
    }
    return found;
}

std::filesystem::path DesktopDirectory() {
    const std::filesystem::path home = EnvOrEmpty("HOME");
    if (!home.is_absolute()) return {};
    std::filesystem::path config = EnvOrEmpty("XDG_CONFIG_HOME");
    // An unset, empty or relative XDG_CONFIG_HOME gives way to ~/.config.
    if (!config.is_absolute()) config = home / ".config";
    return UserDirectory("DESKTOP", ReadWholeFile(config / "user-dirs.dirs").value_or(""), home, home / "Desktop");
}

}  // namespace kobble
