// SPDX-License-Identifier: GPL-3.0-or-later
// registerInstallation and the uninstall: XDG desktop entry, shared-mime-info package, icon, shortcut file.
#include "system/InstallRecords.h"

#include <algorithm>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <optional>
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

// ---- What the game installs, by name and content: the record only says which of them to look at.

// The desktop entry the game writes, whatever program its Exec line starts (the program may have moved).
bool IsOurDesktopEntry(const std::string& text) {
    const std::size_t exec = text.find("\nExec=");
    if (exec == std::string::npos) return false;
    const std::size_t end = text.find('\n', exec + 1);
    if (end == std::string::npos) return false;
    std::string packaged = text;
    packaged.replace(exec, end + 1 - exec, kPackagedExec);
    return packaged == kDesktopEntryText;
}

// The shortcut text for some scores page: the fixed lines, then one line of address.
bool IsOurShortcut(const std::string& text) {
    const std::string lines = ShortcutText("");
    return text.starts_with(lines) &&
           std::none_of(text.begin() + static_cast<std::ptrdiff_t>(lines.size()), text.end(),
                        [](char c) { return static_cast<unsigned char>(c) < 0x20; });
}

fs::path MimePackagePath(const InstallPaths& paths) { return paths.xdgDataHome / "mime" / "packages" / "kobble.xml"; }

// Where the icon goes: the folder of its size; nothing without an icon.
std::optional<fs::path> IconPath(const InstallPaths& paths) {
    const int size = paths.icon.empty() ? 0 : PngWidth(paths.icon);
    if (size <= 0) return std::nullopt;
    const std::string folder = std::to_string(size) + "x" + std::to_string(size);
    return paths.xdgDataHome / "icons" / "hicolor" / folder / "apps" / "kobble.png";
}

// A file the game installs: its name, and whether the bytes found there are what the game wrote.
struct InstalledFile {
    fs::path path;
    std::function<bool(const std::string&)> holdsOurs;
};

std::vector<InstalledFile> InstalledFiles(const InstallPaths& paths) {
    std::vector<InstalledFile> files{
        {MimePackagePath(paths), [](const std::string& text) { return text == kMimePackageText; }},
        {DesktopEntryPath(paths), IsOurDesktopEntry},
    };
    if (const auto icon = IconPath(paths)) {
        files.push_back({*icon, [ours = ReadText(paths.icon)](const std::string& text) { return text == ours; }});
    }
    if (!paths.desktopDir.empty()) files.push_back({paths.desktopDir / kShortcutName, IsOurShortcut});
    return files;
}

// The record's lines that name a file the game installs (one absolute path a line, as every version
// wrote it); any other line is told and left out.
std::vector<InstalledFile> ReadInstallRecord(const InstallPaths& paths, const VerboseSink& verbose) {
    const std::vector<InstalledFile> known = InstalledFiles(paths);
    std::vector<InstalledFile> listed;
    std::istringstream in(ReadText(InstallRecordPath(paths)));
    for (std::string line; std::getline(in, line);) {
        const auto it = std::find_if(known.begin(), known.end(), [&](const InstalledFile& f) {
            return fs::path(line).is_absolute() && f.path == fs::path(line);
        });
        if (it == known.end()) {
            verbose("install record: \"" + line + "\" is not a file the game installs; left alone");
        } else if (std::none_of(listed.begin(), listed.end(), [&](const InstalledFile& f) { return f.path == it->path; })) {
            listed.push_back(*it);
        }
    }
    return listed;
}

// Only a plain file holding what the game wrote goes: a link, a folder or the player's own text in
// its place stays, and is told.
bool RemoveIfOurs(const InstalledFile& file, const VerboseSink& verbose) {
    std::error_code ec;
    const fs::file_type type = fs::symlink_status(file.path, ec).type();
    if (type == fs::file_type::not_found) return false;
    if (type != fs::file_type::regular) {
        verbose("install record: " + file.path.string() + " is not a plain file; left alone");
        return false;
    }
    const std::optional<std::string> text = ReadWholeFile(file.path);
    if (!text || !file.holdsOurs(*text)) {
        verbose("install record: " + file.path.string() + " does not hold what the game wrote; left alone");
        return false;
    }
    return fs::remove(file.path, ec);
}

// Removes the recorded files that are still the game's and the record itself; returns how many files went.
int RemoveRecordedFiles(const InstallPaths& paths, const VerboseSink& verbose) {
    int removed = 0;
    for (const InstalledFile& file : ReadInstallRecord(paths, verbose)) removed += RemoveIfOurs(file, verbose) ? 1 : 0;
    std::error_code ec;
    fs::remove(InstallRecordPath(paths), ec);
    return removed;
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
// Every file is replaced whole: a link in its place is replaced, never written through.
void WriteRecords(const InstallPaths& paths, const std::string& onlineScoresPage, const MessageSink& show,
                  const VerboseSink& verbose) {
    std::vector<fs::path> written;
    for (const InstalledFile& kept : ReadInstallRecord(paths, verbose)) written.push_back(kept.path);
    Record(MimePackagePath(paths), WriteText(MimePackagePath(paths), std::string(kMimePackageText)).ok(), written);
    Record(DesktopEntryPath(paths), WriteText(DesktopEntryPath(paths), DesktopEntry(paths.executable)).ok(), written);
    if (const auto icon = IconPath(paths)) Record(*icon, WriteText(*icon, ReadText(paths.icon)).ok(), written);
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

void registerInstallation(const InstallPaths& paths, const std::string& onlineScoresPage, const MessageSink& show,
                          const VerboseSink& verbose) {
    const MarkerState marker = CheckVersionMarker(paths);
    std::error_code ec;
    if (marker == MarkerState::Current && fs::exists(DesktopEntryPath(paths), ec)) return;
    if (marker == MarkerState::Renew) RemoveRecordedFiles(paths, verbose);
    if (paths.xdgDataHome.empty() || !UsableProgramPath(paths.executable)) {
        RefreshDesktopCaches(paths);
        return;
    }
    WriteRecords(paths, onlineScoresPage, show, verbose);
}

int UninstallInstallation(const InstallPaths& paths, const VerboseSink& verbose) {
    const int removed = RemoveRecordedFiles(paths, verbose);
    std::error_code ec;
    fs::remove(VersionMarkerPath(paths), ec);
    if (!paths.xdgDataHome.empty()) RefreshDesktopCaches(paths);
    return removed;
}

}  // namespace kobble
