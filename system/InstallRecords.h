// SPDX-License-Identifier: GPL-3.0-or-later
// Desktop integration at start-up: file types, the desktop entry, the icon, the shortcut file and
// the record of what was installed, renewed by the version marker; and their removal.
#pragma once

#include <filesystem>
#include <string>

#include "Version.h"
#include "system/MessageSink.h"

namespace kobble {

struct InstallPaths {
    std::filesystem::path dataDir;      // the version marker "kb_ver.dat" and the install record
    std::filesystem::path xdgDataHome;  // applications/, mime/ and icons/ go below it
    std::filesystem::path desktopDir;   // where the shortcut file goes; empty or missing: none
    std::filesystem::path executable;   // the program the desktop entry starts
    std::filesystem::path icon;         // a PNG of the game's icon; empty or missing: none
};

// The running program's places: $XDG_DATA_HOME (else ~/.local/share), the desktop folder of
// user-dirs.dirs, /proc/self/exe, and iconFile.
InstallPaths DefaultInstallPaths(const std::filesystem::path& dataDir, const std::filesystem::path& iconFile);

// Makes sure the desktop knows the game's file types and entry; renews everything when the version
// marker is missing or older, re-creates it when the desktop entry is gone. A shortcut file that
// cannot be written is reported through show. Renewing first removes what the record lists, as the
// uninstall does.
void registerInstallation(const InstallPaths& paths, const std::string& onlineScoresPage, const MessageSink& show,
                          const VerboseSink& verbose);

// kobble --uninstall: removes the files the install record lists that are still the game's own (a
// plain file by one of the names the game installs, holding what the game wrote; anything else the
// record names is left alone and told through verbose), then the record and the version marker, and
// refreshes the desktop's caches. Returns how many files were removed.
int UninstallInstallation(const InstallPaths& paths, const VerboseSink& verbose);

// The names of what is written.
std::filesystem::path VersionMarkerPath(const InstallPaths& paths);
std::filesystem::path InstallRecordPath(const InstallPaths& paths);
std::filesystem::path DesktopEntryPath(const InstallPaths& paths);

}  // namespace kobble
