// SPDX-License-Identifier: GPL-3.0-or-later
// The desktop folder from the text of user-dirs.dirs, and from the real file in a temporary home.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <fstream>

#include "platform/UserDirs.h"
#include "tests/support/ScratchDir.h"

namespace kobble {
namespace {

// Checks UserDirectory on literal file texts, and DesktopDirectory on a real file that it finds
// through HOME and XDG_CONFIG_HOME. The first test runs a table in which each row pairs a file
// text with the path expected for home /home/p and fallback /fallback. The second changes the
// process environment step by step, so it keeps the old values and puts them back at the end.
struct Case {
    const char* file;
    const char* expected;
};

TEST(UserDirsTest, DesktopFolderFollowsTheFileElseTheFallback) {
    // When the key is given twice the later line wins. A relative path, a missing or unclosed
    // quote, a commented line and a longer key that merely ends in the same letters all give the
    // fallback.
    const Case cases[] = {
        {"XDG_DESKTOP_DIR=\"$HOME/Desktop\"\n", "/home/p/Desktop"},
        {"# written by xdg-user-dirs-update\nXDG_DOWNLOAD_DIR=\"$HOME/Dl\"\nXDG_DESKTOP_DIR=\"$HOME/Bureau\"\n",
         "/home/p/Bureau"},
        {"XDG_DESKTOP_DIR=\"/srv/desk top\"\n", "/srv/desk top"},
        {"XDG_DESKTOP_DIR=\"$HOME/My \\\"Desk\\\"\"\n", "/home/p/My \"Desk\""},
        {"XDG_DESKTOP_DIR=\"$HOME/A\"\nXDG_DESKTOP_DIR=\"$HOME/B\"\n", "/home/p/B"},
        {"XDG_DESKTOP_DIR=\"$HOME\"\n", "/home/p"},
        {"", "/fallback"},
        {"XDG_DESKTOP_DIR=\"relative/Desktop\"\n", "/fallback"},
        {"XDG_DESKTOP_DIR=$HOME/Unquoted\n", "/fallback"},
        {"XDG_DESKTOP_DIR=\"$HOME/Open\n", "/fallback"},
        {"# XDG_DESKTOP_DIR=\"$HOME/Commented\"\n", "/fallback"},
        {"MY_XDG_DESKTOP_DIR=\"$HOME/Other\"\n", "/fallback"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(UserDirectory("DESKTOP", c.file, "/home/p", "/fallback"), std::filesystem::path(c.expected)) << c.file;
    }
}

TEST(UserDirsTest, DesktopDirectoryReadsTheConfigFolderOfTheEnvironment) {
    test::ScratchDir dir;
    const auto home = dir / "home";
    const auto config = dir / "config";
    std::filesystem::create_directories(config);
    std::ofstream(config / "user-dirs.dirs") << "XDG_DESKTOP_DIR=\"$HOME/Schreibtisch\"\n";
    const char* saved[] = {getenv("HOME"), getenv("XDG_CONFIG_HOME")};
    // Copied before setenv, which may invalidate the pointers from getenv; afterwards those are
    // only tested for null.
    const std::string savedHome = saved[0] ? saved[0] : "";
    const std::string savedConfig = saved[1] ? saved[1] : "";

    setenv("HOME", home.c_str(), 1);
    setenv("XDG_CONFIG_HOME", config.c_str(), 1);
    EXPECT_EQ(DesktopDirectory(), home / "Schreibtisch");
    setenv("XDG_CONFIG_HOME", "relative", 1);
    EXPECT_EQ(DesktopDirectory(), home / "Desktop") << "a relative XDG_CONFIG_HOME is ignored: ~/.config has no file";
    unsetenv("HOME");
    EXPECT_EQ(DesktopDirectory(), std::filesystem::path()) << "no home, no desktop";

    // A variable that was unset is unset again rather than left as an empty string.
    saved[0] ? setenv("HOME", savedHome.c_str(), 1) : unsetenv("HOME");
    saved[1] ? setenv("XDG_CONFIG_HOME", savedConfig.c_str(), 1) : unsetenv("XDG_CONFIG_HOME");
}

}  // namespace
}  // namespace kobble
