// SPDX-License-Identifier: GPL-3.0-or-later
// Desktop integration in temporary XDG folders, checked with the real xdg-mime and shared-mime-info.
#include <stdlib.h>

#include <algorithm>
#include <functional>
#include <map>
#include <sstream>

#include <gtest/gtest.h>

#include "platform/Process.h"
#include "system/InstallRecords.h"
#include "tests/support/ScratchDir.h"

namespace kobble {
namespace {

namespace fs = std::filesystem;
using test::ReadFileBytes;
using test::ScratchDir;
using test::WriteFileBytes;

// The shortcut file's whole text, compared byte for byte, so its \r\n line ends matter. It ends
// with the page that Start passes by default; the two must change together.
const std::string kShortcutText =
    "This is a shortcut to run ZORTA Kobble\r\n\r\nYou can play by yourself, against friends or computer opponents, "
    "and over email!\r\n\r\nYou can also post your scores online and compare against others.\r\nThis can be done by "
    "clicking on the buttons on the Top Scores Screen or by going to: \r\nhttps://www.example.com/scores/"
    "top_scores.htm";

// Gives each test a home of its own and points both the code under test and the xdg tools at it.
// Start and Uninstall run the real registration and collect what it reports in shown and told;
// Query and FileType ask the desktop tools what they now see.
class InstallRecordsTest : public ::testing::Test {
protected:
    void SetUp() override {
        for (const char* name : {"HOME", "XDG_DATA_HOME", "XDG_CONFIG_HOME", "XDG_DATA_DIRS"}) {
            const char* value = getenv(name);
            // An unset variable is kept as nullopt, apart from an empty one, so that TearDown can
            // unset it again. The value is copied because the setenv calls below may invalidate
            // the pointer.
            saved_[name] = value != nullptr ? std::optional<std::string>(value) : std::nullopt;
        }
        setenv("HOME", (root / "home").c_str(), 1);
        setenv("XDG_DATA_HOME", (root / "home/.local/share").c_str(), 1);
        setenv("XDG_CONFIG_HOME", (root / "home/.config").c_str(), 1);
        // Only the system's own data folder is searched besides the temporary home, so entries
        // elsewhere on the machine cannot change the answers.
        setenv("XDG_DATA_DIRS", "/usr/share", 1);
        ResetHome();
        // These paths must name the same folders as the variables above; otherwise files would be
        // installed in one place and looked up in another.
        paths.dataDir = root / "home/.local/share/kobble";
        paths.xdgDataHome = root / "home/.local/share";
        paths.desktopDir = root / "home/Desktop";
        // The space in the folder name makes the entry's Exec line depend on its quotes. The
        // program lies outside home, so ResetHome leaves it in place.
        paths.executable = root / "opt/zorta kobble/kobble";
        WriteFileBytes(paths.executable, "#!/bin/sh\n");
        paths.icon = root / "opt/zorta kobble/icon.png";
        // The start of a PNG file: 8 bytes of signature, then the IHDR chunk's length and name,
        // and width and height of 0x30 = 48 each. The length 24 is given because the text holds
        // zero bytes, at which a plain literal would end.
        WriteFileBytes(paths.icon, std::string("\x89PNG\r\n\x1a\n\0\0\0\rIHDR\0\0\0\x30\0\0\0\x30", 24));
    }
    void TearDown() override {
        for (const auto& [name, value] : saved_) {
            if (value) setenv(name.c_str(), value->c_str(), 1);
            else unsetenv(name.c_str());
        }
    }

    // An empty home with its desktop folder, as before the first start.
    void ResetHome() {
        // Clears the verbose lines but not shown, which gathers messages for the whole test.
        fs::remove_all(root / "home");
        fs::create_directories(root / "home/Desktop");
        told.clear();
    }
    void Start(const std::string& page = "https://www.example.com/scores/top_scores.htm") {
        registerInstallation(
            paths, page, [this](const std::string& text, const std::string& title) { shown.push_back({text, title}); },
            Told());
    }
    // Returns the number of installed files removed.
    int Uninstall() { return UninstallInstallation(paths, Told()); }
    VerboseSink Told() {
        return [this](const std::string& line) { told.push_back(line); };
    }
    bool WasTold(const std::string& part) const {
        // Looks for a part of a line, so tests can ask for a path without fixing the wording
        // around it.
        return std::any_of(told.begin(), told.end(), [&](const std::string& l) { return l.find(part) != std::string::npos; });
    }
    static std::string Query(const std::vector<std::string>& args) {
        std::vector<std::string> argv = {"xdg-mime", "query"};
        argv.insert(argv.end(), args.begin(), args.end());
        // The exit status is not looked at; a query that finds nothing is seen as empty output.
        std::string out = RunProcess(argv).output;
        while (!out.empty() && out.back() == '\n') out.pop_back();
        return out;
    }
    std::string FileType(const std::string& name) {
        // The content is ordinary text, so the type can only be recognised by the name's ending.
        WriteFileBytes(root / "files" / name, "not a game file");
        return Query({"filetype", (root / "files" / name).string()});
    }
    // Every file under the temporary home with its bytes and time of writing.
    std::map<std::string, std::string> Snapshot() const {
        std::map<std::string, std::string> files;
        for (const auto& e : fs::recursive_directory_iterator(root / "home")) {
            if (!e.is_regular_file()) continue;
            // The time of writing is included so that a file rewritten with the same bytes also
            // counts as changed. Folders are skipped, so a new empty folder goes unnoticed.
            files[e.path().string()] =
                ReadFileBytes(e.path()) + "@" + std::to_string(e.last_write_time().time_since_epoch().count());
        }
        return files;
    }
    std::string Record() const { return ReadFileBytes(InstallRecordPath(paths)); }

    ScratchDir root;
    InstallPaths paths;
    // Messages for the player, as text and title.
    std::vector<std::pair<std::string, std::string>> shown;
    std::vector<std::string> told;  // the verbose lines
    // Environment variables as they were before the test; nullopt for one that was not set.
    std::map<std::string, std::optional<std::string>> saved_;
};

TEST_F(InstallRecordsTest, FirstStartRegistersTheFileTypesEntryIconAndShortcut) {
    Start();
    EXPECT_EQ(ReadFileBytes(VersionMarkerPath(paths)), "106");
    EXPECT_EQ(FileType("turn.kbl"), "application/x-kobble-email");
    EXPECT_EQ(FileType("scores.qel"), "application/x-kobble-scores");
    EXPECT_EQ(Query({"default", "application/x-kobble-email"}), "kobble.desktop");
    EXPECT_EQ(ReadFileBytes(paths.desktopDir / "Shortcut to Kobble.kbl"), kShortcutText);
    const std::string entry = ReadFileBytes(DesktopEntryPath(paths));
    // The program's path must stand in quotes because it has a space; %f is where the desktop puts
    // the file being opened.
    EXPECT_NE(entry.find("\nExec=\"" + paths.executable.string() + "\" %f\n"), std::string::npos) << entry;
    // Only the e-mail type is offered for opening: the scores type is registered, but the line
    // breaks on both sides rule out a second type here.
    EXPECT_NE(entry.find("\nMimeType=application/x-kobble-email;\n"), std::string::npos);
    EXPECT_TRUE(fs::exists(paths.xdgDataHome / "icons/hicolor/48x48/apps/kobble.png"));
    // One absolute path to a line, in this order and with a line break after the last.
    // Uninstalling works from this list.
    EXPECT_EQ(Record(), (paths.xdgDataHome / "mime/packages/kobble.xml").string() + "\n" +
                            DesktopEntryPath(paths).string() + "\n" +
                            (paths.xdgDataHome / "icons/hicolor/48x48/apps/kobble.png").string() + "\n" +
                            (paths.desktopDir / "Shortcut to Kobble.kbl").string() + "\n");
    EXPECT_TRUE(shown.empty());
}

TEST_F(InstallRecordsTest, SecondStartChangesNothing) {
    Start();
    const auto before = Snapshot();
    Start();
    // Equal times of writing show that the second start wrote none of the files again, not merely
    // that it wrote the same bytes.
    EXPECT_EQ(Snapshot(), before);
}

TEST_F(InstallRecordsTest, OlderMarkerRemovesThePreviousRecordsAndWritesThemAgain) {
    // The earlier start pointed its shortcut at another page: still the game's text, so it is renewed.
    Start("https://old.example.com/top_scores.htm");
    // A marker other than the current "106" makes the next start remove what the record names and
    // install anew.
    WriteFileBytes(VersionMarkerPath(paths), "105");

    Start();

    EXPECT_EQ(ReadFileBytes(VersionMarkerPath(paths)), "106");
    EXPECT_EQ(ReadFileBytes(paths.desktopDir / "Shortcut to Kobble.kbl"), kShortcutText);
    EXPECT_NE(Record().find("Shortcut to Kobble.kbl"), std::string::npos);
    EXPECT_EQ(Query({"default", "application/x-kobble-email"}), "kobble.desktop");
    // Neither start has anything to tell: verbose lines appear for files that are left alone, and
    // here each one was the game's own.
    EXPECT_TRUE(told.empty());
}

TEST_F(InstallRecordsTest, RenewalKeepsAShortcutThePlayerEdited) {
    Start();
    WriteFileBytes(paths.desktopDir / "Shortcut to Kobble.kbl", "edited by the player");
    WriteFileBytes(VersionMarkerPath(paths), "105");

    Start();

    EXPECT_EQ(ReadFileBytes(paths.desktopDir / "Shortcut to Kobble.kbl"), "edited by the player");
    // Dropping the line matters later: a file that is still recorded would be looked at again by
    // the next renewal or uninstall.
    EXPECT_EQ(Record().find("Shortcut to Kobble.kbl"), std::string::npos) << "no longer the game's to remove";
    EXPECT_TRUE(WasTold((paths.desktopDir / "Shortcut to Kobble.kbl").string()));
}

TEST_F(InstallRecordsTest, MissingEntryIsWrittenAgainWithoutRemovingAnything) {
    Start();
    WriteFileBytes(paths.desktopDir / "Shortcut to Kobble.kbl", "edited by the player");
    // The marker stays at "106", so the missing entry alone must make the next start write it
    // again. As this is no renewal, the edited shortcut is neither judged nor dropped from the
    // record, unlike in the test above.
    fs::remove(DesktopEntryPath(paths));
    const std::string record = Record();

    Start();

    EXPECT_TRUE(fs::exists(DesktopEntryPath(paths)));
    EXPECT_EQ(ReadFileBytes(paths.desktopDir / "Shortcut to Kobble.kbl"), "edited by the player");
    EXPECT_EQ(Record(), record);
}

TEST_F(InstallRecordsTest, ExistingShortcutIsKeptAndAnUnwritableOneIsReported) {
    // Even a dangling link counts as an existing shortcut: nothing is written through it.
    fs::create_symlink(root / "elsewhere.txt", paths.desktopDir / "Shortcut to Kobble.kbl");
    Start();
    EXPECT_TRUE(shown.empty());
    // exists follows the link, so this would be true had the shortcut's text been written through
    // it.
    EXPECT_FALSE(fs::exists(root / "elsewhere.txt"));

    // A folder where not even root can create a file.
    fs::remove(DesktopEntryPath(paths));
    // With the entry gone, the next start has work to do again and tries the shortcut in this
    // folder.
    paths.desktopDir = "/proc/self";
    Start();
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].first, "The Desktop Shortcut for ZORTA Kobble Shortcut could not be created.");
    EXPECT_EQ(shown[0].second, "/proc/self/Shortcut to Kobble.kbl");
    // A shortcut that fails is reported once and does not keep the entry from being written.
    EXPECT_TRUE(fs::exists(DesktopEntryPath(paths)));
}

TEST_F(InstallRecordsTest, UninstallRemovesExactlyWhatWasInstalled) {
    // Neighbours in the folders the game installs into, and the player's scores in its own data
    // folder: removing whole folders would take them along.
    WriteFileBytes(paths.xdgDataHome / "applications/other.desktop", "[Desktop Entry]\n");
    WriteFileBytes(paths.desktopDir / "notes.txt", "mine");
    WriteFileBytes(paths.dataDir / "zk_ts.qel", "scores");
    Start();
    std::vector<fs::path> installed;
    std::istringstream record(Record());
    // The list is read before uninstalling, because the record itself is removed too.
    for (std::string line; std::getline(record, line);) installed.emplace_back(line);
    ASSERT_EQ(installed.size(), 4u);

    // Counts the four recorded files only; the record and the version marker go as well but are
    // not in the number.
    EXPECT_EQ(Uninstall(), 4);

    for (const fs::path& file : installed) EXPECT_FALSE(fs::exists(file)) << file;
    EXPECT_FALSE(fs::exists(InstallRecordPath(paths)));
    EXPECT_FALSE(fs::exists(VersionMarkerPath(paths)));
    EXPECT_TRUE(fs::exists(paths.xdgDataHome / "applications/other.desktop"));
    EXPECT_EQ(ReadFileBytes(paths.desktopDir / "notes.txt"), "mine");
    EXPECT_EQ(ReadFileBytes(paths.dataDir / "zk_ts.qel"), "scores");
    // The type and its default program must be gone from the desktop's own answers too, not only
    // the files from the disk.
    EXPECT_NE(FileType("turn.kbl"), "application/x-kobble-email");
    EXPECT_EQ(Query({"default", "application/x-kobble-email"}), "");
}

// The record only says which of the game's own files to look at. Whatever else a line names, and
// whatever lies in a known file's place that the game did not write, stays, by --uninstall and by a
// start that renews (a damaged version marker), and is told on the verbose channel.
TEST_F(InstallRecordsTest, OnlyTheGameOwnFilesThatTheRecordNamesAreRemoved) {
    const auto home = [this](const std::string& rest) { return root / "home" / rest; };
    const fs::path letter = home("Documents/letter.txt");
    const std::vector<fs::path> genuine = {paths.xdgDataHome / "mime/packages/kobble.xml", DesktopEntryPath(paths),
                                           paths.xdgDataHome / "icons/hicolor/48x48/apps/kobble.png",
                                           paths.desktopDir / "Shortcut to Kobble.kbl"};
    // plant runs after a genuine start because several traps move, copy or replace an installed
    // file. Where the trap takes the place of one of the four, only three are left to remove.
    struct Case {
        const char* name;
        std::function<fs::path()> plant;  // sets the trap after a genuine start; returns the line to add
        fs::path kept;                    // must keep its bytes, "mine"
        int removedByUninstall;           // of the four genuine files
    };
    const std::vector<Case> cases = {
        {"a planted absolute path", [&] { return letter; }, letter, 4},
        {"the desktop entry's name in another folder",
         [&] {
             fs::copy_file(DesktopEntryPath(paths), home("Documents/kobble.desktop"));
             return home("Documents/kobble.desktop");
         },
         home("Documents/kobble.desktop"), 4},
        {"a line climbing out with ../",
         [&] { return paths.xdgDataHome / "applications/../../../Documents/letter.txt"; }, letter, 4},
        {"a relative line", [&] { return fs::path("Documents/letter.txt"); }, letter, 4},
        {"a symlink in the desktop entry's place",
         [&] {
             fs::remove(DesktopEntryPath(paths));
             fs::create_symlink(letter, DesktopEntryPath(paths));
             return DesktopEntryPath(paths);
         },
         letter, 3},
        {"a symlink in the shortcut's place, to a copy of the game's text",
         [&] {
             const fs::path shortcut = paths.desktopDir / "Shortcut to Kobble.kbl";
             fs::rename(shortcut, home("Documents/game shortcut.kbl"));
             fs::create_symlink(home("Documents/game shortcut.kbl"), shortcut);
             return shortcut;
         },
         home("Documents/game shortcut.kbl"), 3},
        {"the player's own text in the shortcut's place",
         [&] {
             WriteFileBytes(paths.desktopDir / "Shortcut to Kobble.kbl", "mine");
             return paths.desktopDir / "Shortcut to Kobble.kbl";
         },
         paths.desktopDir / "Shortcut to Kobble.kbl", 3},
        {"a folder in the icon's place",
         [&] {
             const fs::path icon = paths.xdgDataHome / "icons/hicolor/48x48/apps/kobble.png";
             fs::remove(icon);
             WriteFileBytes(icon / "inside.txt", "mine");
             return icon;
         },
         paths.xdgDataHome / "icons/hicolor/48x48/apps/kobble.png/inside.txt", 3},
    };
    // Both ways of removing recorded files face every trap, each time from a new home, since a
    // trap and the removal leave the old one altered.
    for (const bool uninstall : {true, false}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (uninstall ? ", --uninstall" : ", a start with a damaged marker"));
            ResetHome();
            Start();
            WriteFileBytes(letter, "mine");
            const fs::path line = c.plant();
            if (!fs::exists(c.kept)) WriteFileBytes(c.kept, "mine");
            // The bytes are taken as they stand after planting, because two traps keep a copy of a
            // file the game wrote, which does not read "mine".
            const std::string keptBytes = ReadFileBytes(c.kept);
            // Looks at the link itself and not at its target, so a link replaced by a regular file
            // would be noticed. A path where nothing lies gives a type as well, which must also
            // stay the same.
            const fs::file_type inPlace = fs::symlink_status(line).type();
            // The record is read in full before it is written again with the extra line. For a
            // trap in an installed file's place, that path then stands in the record twice.
            WriteFileBytes(InstallRecordPath(paths), Record() + line.string() + "\n");
            // Drops the lines of the genuine start, so the check at the end sees only what this
            // removal told.
            told.clear();

            if (uninstall) {
                EXPECT_EQ(Uninstall(), c.removedByUninstall);
                EXPECT_EQ(fs::symlink_status(line).type(), inPlace) << "what lies at the line's path stays";
            } else {
                // A marker that is no number must lead to a renewal, as an older one does.
                WriteFileBytes(VersionMarkerPath(paths), "1x\xff");
                Start();
                std::istringstream record(Record());
                for (std::string recorded; std::getline(record, recorded);) {
                    // After the renewal the new record may name only the game's four places; the
                    // planted line must not be carried over.
                    EXPECT_TRUE(std::count(genuine.begin(), genuine.end(), fs::path(recorded)) == 1) << recorded;
                }
            }

            EXPECT_EQ(ReadFileBytes(c.kept), keptBytes);
            // A file left alone must be named to the user, with the path as the record spelled it,
            // "../" included.
            EXPECT_TRUE(WasTold(line.string())) << ::testing::PrintToString(told);
        }
    }
}

// With no program to start, an entry or shortcut would lead nowhere, so both are left out, while
// the marker is still written.
TEST_F(InstallRecordsTest, WithoutAUsableProgramOnlyTheMarkerIsWritten) {
    paths.executable = root / "opt/missing/kobble";
    Start();
    EXPECT_EQ(ReadFileBytes(VersionMarkerPath(paths)), "106");
    EXPECT_FALSE(fs::exists(DesktopEntryPath(paths)));
    EXPECT_FALSE(fs::exists(paths.desktopDir / "Shortcut to Kobble.kbl"));
}

}  // namespace
}  // namespace kobble
