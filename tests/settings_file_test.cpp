// SPDX-License-Identifier: GPL-3.0-or-later
// The settings file: first run, unreadable lines, atomic rewriting.
#include <gtest/gtest.h>

#include <fstream>
#include <optional>

#include "platform/AtomicFile.h"
#include "platform/DataDirectory.h"
#include "scores/SettingsFile.h"
#include "tests/support/LockTesting.h"
#include "TempDataDir.h"

namespace kobble {
namespace {

// Exercises loading and saving of the settings file in a data directory chosen through the
// environment. Most tests put exact text in place with Write, load it and compare the whole
// Settings; others save and look at the raw bytes, the file mode or whether a file exists at all.
// The nine values stand in a fixed order: sound, credits animation, demo mode, fast animation,
// player count, then four seat types. Expected texts and the field lookup below both depend on
// that order.
class SettingsFileTest : public testing::TempDataDir {
protected:
    std::filesystem::path File() { return DataDirectory() / kSettingsFileName; }
    // Replaces the whole file. The temporary stream closes at the end of the statement, so the
    // text is on disk before a load; binary mode keeps CR LF exactly as given.
    void Write(const std::string& content) { std::ofstream(File(), std::ios::binary) << content; }
};

TEST_F(SettingsFileTest, FirstRunWritesAndUsesTheDefaults) {
    Settings s;
    EXPECT_TRUE(loadSettings(s, File()).created);
    EXPECT_EQ(ReadWholeFile(File()), "1\n2\n1\n0\n4\n0\n1\n2\n3\n");
    EXPECT_EQ(s.soundOn, 1);
    EXPECT_EQ(s.fastAnimation, 0);
    EXPECT_EQ(s.playerCount, 4);
    EXPECT_EQ(s, DefaultSettings());

    Settings second;  // the next run reads the file as it is
    EXPECT_FALSE(loadSettings(second, File()).created);
    EXPECT_EQ(second, DefaultSettings());
}

TEST_F(SettingsFileTest, ExistingFilesReadAsTheyAre) {
    struct Case { const char* what; const char* text; Settings expected; };
    Settings initial;  // 1, 2, 1, 1, then a player count of 0, outside its range: 4, seats 0
    // Values never read keep what a fresh Settings holds, not DefaultSettings(): fastAnimation
    // stays 1 here, where the defaults have 0.
    initial.playerCount = 4;
    Settings all{0, 1, 0, 1, 3, {4, 0, -1, -1}};
    // Only the 0 and 1 before xyz count. The 0 and 3 after it would have changed fastAnimation and
    // playerCount, so reading on would show.
    Settings partial = initial;
    partial.soundOn = 0;
    partial.creditsAnimation = 1;
    Settings oneLine = initial;
    oneLine.soundOn = 0;
    oneLine.creditsAnimation = 1;
    const Case cases[] = {
        {"CR LF", "0\r\n1\r\n0\r\n1\r\n3\r\n4\r\n0\r\n-1\r\n-1\r\n", all},
        {"an unreadable line stops the rest", "0\n1\nxyz\n0\n3\n", partial},
        {"white space between numbers", "0 1", oneLine},
        {"empty file", "", initial},
    };
    for (const Case& c : cases) {
        Write(c.text);
        Settings s;
        const SettingsLoad load = loadSettings(s, File());
        EXPECT_FALSE(load.created) << c.what;
        // Short or unreadable content is not reported as a problem; the load just ends with fewer
        // values.
        EXPECT_FALSE(load.problem.Any()) << c.what;
        EXPECT_EQ(s, c.expected) << c.what;
    }
}

// Each line in turn holds a value outside its range: that value takes its default, every other
// line is kept. The base values all differ from the defaults, so a wrong fallback shows.
TEST_F(SettingsFileTest, ValuesOutsideTheirRangeTakeTheirDefaults) {
    const Settings base{0, 1, 0, 1, 3, {4, 3, 1, -1}};
    const Settings defaults = DefaultSettings();
    struct Case {
        int line;  // 1..9
        const char* value;
    };
    // The limits differ by line: -1 is refused for the first two seats but accepted for the last
    // two, as the base and the CR LF case show. The final value does not fit in 32 bits and must
    // still end as the default.
    const Case cases[] = {
        {1, "2"},  {1, "-1"},      {2, "0"},       {2, "3"},  {3, "2"},  {3, "-1"},
        {4, "2"},  {4, "-1"},      {5, "1000000"}, {5, "5"},  {5, "1"},  {5, "0"},
        {5, "-4"}, {5, "-2147483648"}, {6, "-1"},  {6, "5"},  {7, "-1"}, {7, "9"},
        {8, "-2"}, {8, "1000000"}, {9, "5"},       {9, "99999999999"},
    };
    // Maps a line number of the file to its member by reference, so one lookup serves both to
    // write the text and to patch the expected result.
    const auto field = [](Settings& s, int line) -> std::int32_t& {
        std::int32_t* fields[] = {&s.soundOn,      &s.creditsAnimation, &s.demoModeEnabled,
                                  &s.fastAnimation, &s.playerCount,     &s.seatTypes[0],
                                  &s.seatTypes[1], &s.seatTypes[2],     &s.seatTypes[3]};
        return *fields[line - 1];
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.line) + ": " + c.value);
        std::string text;
        Settings copy = base;
        for (int line = 1; line <= 9; ++line) {
            // For {5, "1"} the lines become 0 1 0 1 1 4 3 1 -1, and the load must give the base
            // with a player count of 4.
            text += (line == c.line ? std::string(c.value) : std::to_string(field(copy, line))) + "\n";
        }
        Write(text);
        Settings loaded;
        loadSettings(loaded, File());
        Settings expected = base;
        Settings fallback = defaults;
        field(expected, c.line) = field(fallback, c.line);
        EXPECT_EQ(loaded, expected);
    }
    // 7 is outside all nine ranges, so each value falls back and the result equals the defaults.
    Write("7\n7\n7\n7\n7\n7\n7\n7\n7\n");
    Settings loaded;
    loadSettings(loaded, File());
    EXPECT_EQ(loaded, defaults);
}

TEST_F(SettingsFileTest, SaveRewritesAllNineLines) {
    Settings s{0, 1, 0, 1, 3, {0, 0, 4, -1}};
    ASSERT_TRUE(saveSettings(s, File()).ok());
    EXPECT_EQ(ReadWholeFile(File()), "0\n1\n0\n1\n3\n0\n0\n4\n-1\n");
    Settings back;
    loadSettings(back, File());
    EXPECT_EQ(back, s);
}

// Without the lock a save writes nothing and says why; the settings hold in memory and the next
// save writes them. A load only reads: a missing file is left for a save under the lock.
TEST_F(SettingsFileTest, NothingIsWrittenWithoutTheLock) {
    // Declared outside the loop because the lock taken by one block call must last until its lift
    // resets it.
    std::optional<FileLock> holder;
    for (const test::LockBlock& b : test::LockBlocks(holder)) {
        SCOPED_TRACE(b.what);
        // The save at the end of the previous round left a file, which would defeat the checks
        // that none exists.
        std::filesystem::remove(File());
        b.block(File());
        // Waiting for the lock only advances this clock's counter, so the round does not sit
        // through the real delay.
        test::VirtualLockClock clock;
        Settings loaded;
        const SettingsLoad load = loadSettings(loaded, File(), clock.Clock());
        EXPECT_FALSE(load.created);
        EXPECT_EQ(loaded, DefaultSettings());
        EXPECT_FALSE(std::filesystem::exists(File())) << "created without the lock";
        const Settings changed{0, 1, 0, 1, 3, {0, 0, 4, -1}};
        const Result<void> saved = saveSettings(changed, File(), clock.Clock());
        EXPECT_FALSE(saved.ok());
        if (!saved.ok()) {
            EXPECT_FALSE(saved.reason().empty());
        }
        EXPECT_FALSE(std::filesystem::exists(File())) << "written without the lock";
        b.lift(File());
        ASSERT_TRUE(saveSettings(changed, File()).ok());
        Settings back;
        loadSettings(back, File());
        EXPECT_EQ(back, changed);
    }
}

// The settings file is created private, and one a user opened to others keeps its mode.
TEST_F(SettingsFileTest, ANewFileIsPrivateAndAnExistingOneKeepsItsMode) {
    namespace fs = std::filesystem;
    Settings s;
    loadSettings(s, File());
    EXPECT_EQ(fs::status(File()).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    const fs::perms opened = fs::perms::owner_read | fs::perms::owner_write | fs::perms::group_read;
    // Replaces the mode with 0640, which differs from the 0600 of a new file, so a save that lost
    // the old mode would show.
    fs::permissions(File(), opened);
    ASSERT_TRUE(saveSettings(s, File()).ok());
    EXPECT_EQ(fs::status(File()).permissions(), opened);
}

TEST_F(SettingsFileTest, DataDirectoryFollowsTheEnvironmentAndIsPrivate) {
    EXPECT_EQ(DataDirectory(), dir / "data");
    EXPECT_EQ(std::filesystem::status(dir / "data").permissions() & std::filesystem::perms::all,
              std::filesystem::perms::owner_all);
    ::unsetenv("KOBBLE_DATA_DIR");
    // The first variable names the folder itself, while this one names a parent to which kobble is
    // added.
    EXPECT_EQ(DataDirectory(), dir / "xdg-data" / "kobble");
    ::unsetenv("XDG_DATA_HOME");
    EXPECT_EQ(DataDirectory(), dir / "home" / ".local" / "share" / "kobble");
    // Asking for the path also creates the folder, missing parents included.
    EXPECT_TRUE(std::filesystem::is_directory(dir / "home" / ".local" / "share" / "kobble"));
}

}  // namespace
}  // namespace kobble
