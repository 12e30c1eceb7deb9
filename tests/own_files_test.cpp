// SPDX-License-Identifier: GPL-3.0-or-later
// The scores and settings files when something other than a readable file stands in their place:
// nothing is written over it, the reason is given, and an oversized file is kept aside.
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>

#include "platform/AtomicFile.h"
#include "platform/DataDirectory.h"
#include "scores/ScoresFile.h"
#include "scores/SettingsFile.h"
#include "TempDataDir.h"
#include "tests/support/ScratchDir.h"

namespace kobble {
namespace {

namespace fs = std::filesystem;
using test::WriteFileBytes;

// What stands at a path: its type, a link's target, a folder's entries, a file's size. Equal
// fingerprints before and after mean nothing was written over it.
std::string Fingerprint(const fs::path& path) {
    // The type comes from the link itself, because symlink_status does not follow links; a link
    // loop can therefore be typed like any other entry. The error_code overloads report a failure
    // through ec instead of throwing, so an obstacle that cannot be examined further still gives a
    // string to compare.
    std::error_code ec;
    const fs::file_status status = fs::symlink_status(path, ec);
    std::string print = std::to_string(static_cast<int>(status.type()));
    if (fs::is_symlink(status)) print += " -> " + fs::read_symlink(path, ec).string();
    if (fs::is_directory(status)) {
        for (const auto& entry : fs::directory_iterator(path, ec)) print += " " + entry.path().filename().string();
    }
    // A pipe adds nothing beyond its type number, so it is never opened here; opening one without
    // a writer could block the test.
    if (fs::is_regular_file(status)) print += " " + std::to_string(fs::file_size(path, ec));
    return print;
}

// One row of the table below. make puts the obstacle at the path where the file belongs, reason is
// the exact text expected from loading and from later saves, and keptAside picks which half of the
// test's checks applies.
struct Obstacle {
    const char* what;
    std::function<void(const fs::path&)> make;
    const char* reason;
    bool keptAside;
};

// The file has to exist before resize_file can lengthen it, hence the empty write first. One byte
// past kReadLimit is the smallest size over the limit.
void Oversized(const fs::path& path) {
    WriteFileBytes(path, "");
    fs::resize_file(path, kReadLimit + 1);
}

// The reasons are the system's own error texts, apart from the pipe's and the size ones. The read
// error comes from a link to /proc/self/mem, which opens but fails when read at address 0, where
// nothing is mapped.
const Obstacle kObstacles[] = {
    {"a named pipe", [](const fs::path& p) { ASSERT_EQ(::mkfifo(p.c_str(), 0600), 0); }, "Not a regular file", false},
    {"a folder", [](const fs::path& p) { WriteFileBytes(p / "inside", "x"); }, "Is a directory", false},
    {"a symbolic link loop", [](const fs::path& p) { fs::create_symlink(p, p); }, "Too many levels of symbolic links",
     false},
    {"a read error", [](const fs::path& p) { fs::create_symlink("/proc/self/mem", p); }, "Input/output error", false},
    {"an oversized file", Oversized, "Larger than 1 MiB", true},
    {"an oversized file that cannot be kept aside",
     [](const fs::path& p) {
         Oversized(p);
         WriteFileBytes(p.string() + kDamagedSuffix + "/inside", "x");  // a folder where it would go
     },
     "Larger than 1 MiB; it could not be kept aside: Is a directory", false},
};

class OwnFilesTest : public testing::TempDataDir {
protected:
    // The path is worked out on each call rather than stored, so it follows whatever
    // DataDirectory() gives after Reset().
    fs::path Scores() { return DataDirectory() / kScoresFileName; }
    // Inside the fixture this name hides the type Settings, which is why the tests write
    // kobble::Settings for a variable.
    fs::path Settings() { return DataDirectory() / kSettingsFileName; }
    // The suffix is joined to the string, not with the / operator, which would make it an entry
    // below the file.
    static fs::path Aside(const fs::path& file) { return file.string() + kDamagedSuffix; }

    // A fresh data folder for each case.
    void Reset() {
        // The framework has already run SetUp() before the test body and runs TearDown() after it,
        // so tearing down first keeps the calls in pairs.
        TearDown();
        SetUp();
    }
    // The file kept aside is the oversized one, and a fresh file stands in its place.
    static void ExpectKeptAside(const fs::path& file) {
        EXPECT_EQ(fs::file_size(Aside(file)), kReadLimit + 1);
        EXPECT_TRUE(ReadRegularFile(file).ok());
    }
};

TEST_F(OwnFilesTest, ScoresFileThatCannotBeReadIsNeverWrittenOver) {
    const ScoreTables empty{EmptyScoreTable(), EmptyScoreTable()};
    for (const Obstacle& o : kObstacles) {
        SCOPED_TRACE(o.what);
        Reset();
        o.make(Scores());
        // Taken after the obstacle is made and before anything is loaded, so it describes the
        // obstacle alone.
        const std::string before = Fingerprint(Scores());
        ScoreTables tables;
        EXPECT_EQ(loadScores(tables, Scores()), (OwnFileProblem{o.reason, o.keptAside}));
        EXPECT_EQ(tables, empty);
        if (o.keptAside) {
            ExpectKeptAside(Scores());
            // The obstacle has been moved away and a readable file stands there, so the refusals
            // checked below do not apply to this row.
            continue;
        }
        // The score goes into the tables in memory although the save is refused, and the refusal
        // repeats the reason that loading gave.
        const ScoresChange entered = insertScore(tables, ScoreTableKind::Practice, "Ann", 500, 0, Scores());
        EXPECT_TRUE(entered.entered);
        EXPECT_FALSE(entered.saved);
        EXPECT_TRUE(entered.unreadable);
        EXPECT_EQ(entered.reason, o.reason);
        EXPECT_EQ(tables.practiceScores.entries[0], (ScoreEntry{"Ann", 500, 0})) << "kept in memory";
        const ScoresChange cleared = clearAllScores(tables, Scores());
        EXPECT_FALSE(cleared.saved);
        EXPECT_TRUE(cleared.unreadable);
        EXPECT_EQ(tables, empty);
        // Compared last, so that it covers the load, the insertion and the clearing together.
        EXPECT_EQ(Fingerprint(Scores()), before);
    }
}

TEST_F(OwnFilesTest, SettingsFileThatCannotBeReadIsNeverWrittenOver) {
    for (const Obstacle& o : kObstacles) {
        SCOPED_TRACE(o.what);
        Reset();
        o.make(Settings());
        const std::string before = Fingerprint(Settings());
        kobble::Settings settings;
        const SettingsLoad load = loadSettings(settings, Settings());
        EXPECT_EQ(load.problem, (OwnFileProblem{o.reason, o.keptAside}));
        EXPECT_EQ(load.created, o.keptAside) << "a fresh file only in place of one kept aside";
        EXPECT_EQ(settings, DefaultSettings());
        if (o.keptAside) {
            ExpectKeptAside(Settings());
            continue;
        }
        // Loading left the default settings in memory; saving even those must fail while the
        // obstacle stands.
        const Result<void> saved = saveSettings(settings, Settings());
        ASSERT_FALSE(saved.ok());
        EXPECT_EQ(saved.reason(), o.reason);
        EXPECT_EQ(Fingerprint(Settings()), before);
    }
}

// A damaged scores file is kept aside before the reset; where that cannot be done it stays.
TEST_F(OwnFilesTest, DamagedScoresThatCannotBeKeptAsideStay) {
    // Unlike the obstacles above, this file can be read and is small; it is its content that is
    // refused. The bytes themselves can therefore be compared afterwards.
    WriteFileBytes(Scores(), "damaged");
    WriteFileBytes(Aside(Scores()) / "inside", "x");
    ScoreTables tables;
    EXPECT_EQ(loadScores(tables, Scores()), (OwnFileProblem{"Damaged, and it could not be kept aside: Is a directory"}));
    EXPECT_EQ(ReadWholeFile(Scores()), "damaged");
    // Inserting a score is a second occasion to overwrite the file, so the bytes are checked again
    // after it.
    EXPECT_FALSE(insertScore(tables, ScoreTableKind::Level, "Bo", 90, 1, Scores()).saved);
    EXPECT_EQ(ReadWholeFile(Scores()), "damaged");
}

TEST_F(OwnFilesTest, FilesWithoutReadPermissionAreLeftAsTheyAre) {
    if (::geteuid() == 0) GTEST_SKIP() << "running as root: root reads a file of mode 000 all the same";
    // Only the files lose their permissions. The folder stays writable, so replacing a file by
    // renaming another over it would still be possible, and the content check at the end would
    // notice.
    for (const fs::path& file : {Scores(), Settings()}) {
        WriteFileBytes(file, "root's");
        fs::permissions(file, fs::perms::none);
    }
    ScoreTables tables;
    EXPECT_EQ(loadScores(tables, Scores()), (OwnFileProblem{"Permission denied"}));
    EXPECT_FALSE(insertScore(tables, ScoreTableKind::Practice, "Ann", 500, 0, Scores()).saved);
    kobble::Settings settings;
    EXPECT_EQ(loadSettings(settings, Settings()).problem, (OwnFileProblem{"Permission denied"}));
    EXPECT_FALSE(saveSettings(settings, Settings()).ok());
    for (const fs::path& file : {Scores(), Settings()}) {
        // Reading is granted again so that the test itself can look at the content.
        fs::permissions(file, fs::perms::owner_read);
        EXPECT_EQ(ReadWholeFile(file), "root's") << file;
    }
}

}  // namespace
}  // namespace kobble
