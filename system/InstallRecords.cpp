// SPDX-License-Identifier: GPL-3.0-or-later
// registerInstallation and the uninstall: XDG desktop entry, shared-mime-info package, icon, shortcut file.
#include "system/InstallRecords.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <vector>

#include "platform/AtomicFile.h"
#include "platform/Process.h"
#include "platform/UserDirs.h"
#include "system/DesktopFiles.h"

namespace kobble {
namespace fs = std::filesystem;
namespace {

constexpr const char* kShortcutName = "Shortcut to Kobble.kbl";

enum class MarkerState { Current, Renew };

std::string ReadText(const fs::path& path) { return ReadWholeFile(path).value_or(""); }

// Replaced whole rather than opened for writing: a named pipe in a file's place would block an
// open() for ever.
Result<void> WriteText(const fs::path& path, const std::string& text) {
    std::error_code ec;
    fs::create_directories(path.parent_path(), ec);
    return WriteFileAtomically(path, text);
}

void EnsureDataDir(const fs::path& dir) {
    std::error_code ec;
    if (fs::exists(dir, ec)) return;
    fs::create_directories(dir, ec);
    fs::permissions(dir, fs::perms::owner_all, ec);
}

// Missing, unreadable or below the current version: write the current version and renew.
MarkerState CheckVersionMarker(const InstallPaths& paths) {
    const fs::path marker = VersionMarkerPath(paths);
    std::error_code ec;
    if (fs::exists(marker, ec) && std::atoi(ReadText(marker).c_str()) >= kProgramVersionNumber) {
        return MarkerState::Current;
    }
    EnsureDataDir(paths.dataDir);
    WriteText(marker, std::to_string(kProgramVersionNumber));
    return MarkerState::Renew;
}

std::vector<fs::path> ReadInstallRecord(const InstallPaths& paths) {
    std::vector<fs::path> files;
    std::istringstream in(ReadText(InstallRecordPath(paths)));
    for (std::string line; std::getline(in, line);) {
        if (fs::path(line).is_absolute()) files.emplace_back(line);
    }
    return files;
}

// Removes the listed files (never a folder) and the record itself; returns how many files went.
int RemoveRecordedFiles(const InstallPaths& paths) {
    int removed = 0;
    std::error_code ec;
    for (const fs::path& file : ReadInstallRecord(paths)) {
        if (fs::is_directory(fs::symlink_status(file, ec))) continue;
        removed += fs::remove(file, ec) ? 1 : 0;
    }
    fs::remove(InstallRecordPath(paths), ec);
    return removed;
}

void RefreshDesktopCaches(const InstallPaths& paths) {
    RunProcess({"update-mime-database", (paths.xdgDataHome / "mime").string()});
    RunProcess({"update-desktop-database", (paths.xdgDataHome / "applications").string()});
}

// The Exec key's quoting: the path in double quotes with ", `, $ and \ escaped, and the string
// escape of the desktop file on top; % doubled.
std::string ExecQuoted(const fs::path& program) {
    std::string out = "\"";
    for (char c : program.string()) {
        if (c == '"' || c == '`' || c == '$') out += "\\\\";
        if (c == '\\') out += "\\\\\\";
        if (c == '%') out += '%';
        out += c;
    }
    return out + "\"";
}

// The installed entry starts "kobble" from PATH; the user's own starts the program that wrote it.
constexpr std::string_view kPackagedExec = "\nExec=kobble %f\n";
static_assert(kDesktopEntryText.find(kPackagedExec) != std::string_view::npos);

std::string DesktopEntry(const fs::path& program) {
    std::string entry(kDesktopEntryText);
    entry.replace(entry.find(kPackagedExec), kPackagedExec.size(), "\nExec=" + ExecQuoted(program) + " %f\n");
    return entry;
}

// The width of a PNG from its header, 0 when the file is not one.
int PngWidth(const fs::path& png) {
    const std::string head = ReadText(png).substr(0, 24);
    if (head.size() < 24 || head.compare(1, 3, "PNG") != 0) return 0;
    int width = 0;
    for (int i = 16; i < 20; ++i) width = width * 256 + static_cast<unsigned char>(head[static_cast<std::size_t>(i)]);
    return width;
}

std::string ShortcutText(const std::string& onlineScoresPage) {
    return "This is a shortcut to run ZORTA Kobble\r\n"
           "\r\nYou can play by yourself, against friends or computer opponents, and over email!\r\n"
           "\r\nYou can also post your scores online and compare against others.\r\n"
           "This can be done by clicking on the buttons on the Top Scores Screen or by going to: \r\n" +
           onlineScoresPage;
}

void Record(const fs::path& path, bool ok, std::vector<fs::path>& written) {
    if (ok && std::find(written.begin(), written.end(), path) == written.end()) written.push_back(path);
}

// The shortcut file is written only when missing and never rewritten; it is recorded only when
// this start wrote it.
void WriteShortcut(const InstallPaths& paths, const std::string& onlineScoresPage, const MessageSink& show,
                   std::vector<fs::path>& written) {
    std::error_code ec;
    if (paths.desktopDir.empty() || !fs::is_directory(paths.desktopDir, ec)) return;
    const fs::path shortcut = paths.desktopDir / kShortcutName;
    if (fs::exists(fs::symlink_status(shortcut, ec))) return;
    std::ofstream out(shortcut, std::ios::binary);
    out << ShortcutText(onlineScoresPage);
    out.close();
    if (out) {
        Record(shortcut, true, written);
    } else {
        show("The Desktop Shortcut for ZORTA Kobble Shortcut could not be created.", shortcut.string());
    }
}

// Files an earlier start installed and this one keeps (the shortcut is not rewritten) stay recorded.
void WriteRecords(const InstallPaths& paths, const std::string& onlineScoresPage, const MessageSink& show) {
    std::vector<fs::path> written = ReadInstallRecord(paths);
    const fs::path mimePackage = paths.xdgDataHome / "mime" / "packages" / "kobble.xml";
    Record(mimePackage, WriteText(mimePackage, std::string(kMimePackageText)).ok(), written);
    Record(DesktopEntryPath(paths), WriteText(DesktopEntryPath(paths), DesktopEntry(paths.executable)).ok(), written);
    std::error_code ec;
    if (const int size = paths.icon.empty() ? 0 : PngWidth(paths.icon); size > 0) {
        const std::string folder = std::to_string(size) + "x" + std::to_string(size);
        const fs::path icon = paths.xdgDataHome / "icons" / "hicolor" / folder / "apps" / "kobble.png";
        fs::create_directories(icon.parent_path(), ec);
        Record(icon, fs::copy_file(paths.icon, icon, fs::copy_options::overwrite_existing, ec), written);
    }
    WriteShortcut(paths, onlineScoresPage, show, written);
    std::string record;
    for (const fs::path& f : written) record += f.string() + "\n";
    WriteText(InstallRecordPath(paths), record);
    RefreshDesktopCaches(paths);
}

bool UsableProgramPath(const fs::path& program) {
    const std::string s = program.string();
    std::error_code ec;
    for (char c : s) {
        if (static_cast<unsigned char>(c) < 0x20) return false;  // a line break would break the desktop file
    }
    return program.is_absolute() && fs::is_regular_file(program, ec);
}

}  // namespace

fs::path VersionMarkerPath(const InstallPaths& paths) { return paths.dataDir / "kb_ver.dat"; }
fs::path InstallRecordPath(const InstallPaths& paths) { return paths.dataDir / "kb_install.txt"; }
fs::path DesktopEntryPath(const InstallPaths& paths) {
    return paths.xdgDataHome / "applications" / "kobble.desktop";
}

InstallPaths DefaultInstallPaths(const fs::path& dataDir, const fs::path& iconFile) {
    InstallPaths paths;
    paths.dataDir = dataDir;
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    if (dataHome != nullptr && fs::path(dataHome).is_absolute()) {
        paths.xdgDataHome = dataHome;
    } else if (home != nullptr) {
        paths.xdgDataHome = fs::path(home) / ".local" / "share";
    }
    paths.desktopDir = DesktopDirectory();
    std::error_code ec;
    paths.executable = fs::read_symlink("/proc/self/exe", ec);
    paths.icon = iconFile;
    return paths;
}

void registerInstallation(const InstallPaths& paths, const std::string& onlineScoresPage, const MessageSink& show) {
    const MarkerState marker = CheckVersionMarker(paths);
    std::error_code ec;
    if (marker == MarkerState::Current && fs::exists(DesktopEntryPath(paths), ec)) return;
    if (marker == MarkerState::Renew) RemoveRecordedFiles(paths);
    if (paths.xdgDataHome.empty() || !UsableProgramPath(paths.executable)) {
        RefreshDesktopCaches(paths);
        return;
    }
    WriteRecords(paths, onlineScoresPage, show);
}

int UninstallInstallation(const InstallPaths& paths) {
    const int removed = RemoveRecordedFiles(paths);
    std::error_code ec;
    fs::remove(VersionMarkerPath(paths), ec);
    if (!paths.xdgDataHome.empty()) RefreshDesktopCaches(paths);
    return removed;
}

}  // namespace kobble
