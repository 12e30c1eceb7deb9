// SPDX-License-Identifier: GPL-3.0-or-later
// The game's own files at start-up and when they are saved: a file that cannot be read is told once
// and never written over; a settings save that fails is told once per run; settings outside their
// range never reach the seats.
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <functional>

#include "GameScreenFixture.h"
#include "app/core/GameFlow.h"
#include "app/core/SettingsState.h"
#include "platform/AtomicFile.h"
#include "platform/DataDirectory.h"
#include "tests/support/ScratchDir.h"

namespace kobble {
namespace {

namespace fs = std::filesystem;
using testing::kOptionsButton;
using testing::kStartGame;
using testing::kVersusModeButton;
using test::WriteFileBytes;

constexpr Point kOptionsReturnToMenu{297, 310};

class FileReportsTest : public testing::FlowTest {
protected:
    fs::path Scores() const { return DataDirectory() / kScoresFileName; }
    fs::path SettingsFile() const { return DataDirectory() / kSettingsFileName; }
    std::vector<std::string> Texts() const {
        std::vector<std::string> texts;
        for (const auto& m : platform->messages) texts.push_back(m.text);
        return texts;
    }
    void RecordPracticeScore(const std::string& name, int score) {
        OpenHighScoreEntry(*app, ScreenState::PracticeGame, score, 0);
        app->text.typed = name;
        CommitHighScore(*app);
    }
    void LeaveOptions() {
        Click(kOptionsButton);
        ASSERT_EQ(app->screen, ScreenState::Options);
        Click(kOptionsReturnToMenu);
        ASSERT_EQ(app->screen, ScreenState::MainMenu);
    }
};

TEST_F(FileReportsTest, UnreadableScoresAreToldOnceAndTheFileIsLeftAsItIs) {
    ASSERT_EQ(::mkfifo(Scores().c_str(), 0600), 0);
    StartToMenu();
    ASSERT_EQ(platform->messages.size(), 1u);
    EXPECT_EQ(platform->messages[0].text, "ZORTA Kobble cannot read\n" + Scores().string() +
                                              "\n(Not a regular file).\n\nIt is left as it is. The high scores of "
                                              "this run stay in memory until ZORTA Kobble ends.");
    EXPECT_EQ(platform->messages[0].title, "ZORTA Kobble PC");
    RecordPracticeScore("Ann", 900);
    RecordPracticeScore("Bob", 800);
    EXPECT_EQ(platform->messages.size(), 1u) << "told once";
    EXPECT_EQ(app->scores.practiceScores.entries[0], (ScoreEntry{"Ann", 900, 0}));
    EXPECT_EQ(app->scores.practiceScores.entries[1], (ScoreEntry{"Bob", 800, 0}));
    EXPECT_TRUE(fs::is_fifo(Scores()));
}

TEST_F(FileReportsTest, UnreadableSettingsAreToldOnceAndTheDefaultsHold) {
    WriteFileBytes(SettingsFile() / "inside", "x");  // a folder in the settings file's place
    StartToMenu();
    ASSERT_EQ(Texts().size(), 1u);
    EXPECT_EQ(Texts()[0], "ZORTA Kobble cannot read\n" + SettingsFile().string() +
                              "\n(Is a directory).\n\nIt is left as it is. The settings of this run stay in memory "
                              "until ZORTA Kobble ends.");
    EXPECT_EQ(app->settings.versusSeats.playerCount, 4);
    EXPECT_FALSE(app->settings.options.fastAnimation);
    LeaveOptions();
    EXPECT_EQ(Texts().size(), 1u) << "the refused save is not told again";
    EXPECT_TRUE(fs::is_directory(SettingsFile()));
}

TEST_F(FileReportsTest, OversizedFilesAreKeptAsideAndTold) {
    for (const fs::path& file : {Scores(), SettingsFile()}) {
        WriteFileBytes(file, "");
        fs::resize_file(file, kReadLimit + 1);
    }
    StartToMenu();
    const std::vector<std::string> expected = {
        "ZORTA Kobble cannot read\n" + SettingsFile().string() + "\n(Larger than 1 MiB).\n\nIt was kept as\n" +
            SettingsFile().string() + ".damaged\nand a fresh file was started.",
        "ZORTA Kobble cannot read\n" + Scores().string() + "\n(Larger than 1 MiB).\n\nIt was kept as\n" +
            Scores().string() + ".damaged\nand a fresh file was started.",
    };
    EXPECT_EQ(Texts(), expected);
    EXPECT_EQ(ReadWholeFile(SettingsFile()), "1\n2\n1\n0\n4\n0\n1\n2\n3\n");
    RecordPracticeScore("Cy", 700);
    ScoreTables stored;
    loadScores(stored, Scores());
    EXPECT_EQ(stored.practiceScores.entries[0], (ScoreEntry{"Cy", 700, 0}));
    EXPECT_EQ(Texts().size(), 2u);
}

// Each sequence of settings saves in a data folder that has gone: one box, naming the first file
// that could not be written.
TEST_F(FileReportsTest, AFailedSettingsSaveIsToldOncePerRun) {
    struct Case {
        const char* what;
        std::vector<std::function<void()>> saves;
        const char* file;
        const char* reason;  // the settings file's lock is made first, kobble.conf has none
    };
    const auto options = [this] { LeaveOptions(); };
    const auto shapesKey = [this] { Press(Key::F2); };
    const auto versus = [this] {
        Click(kVersusModeButton);
        Click(kStartGame);
        Press(Key::Escape);
    };
    const Case cases[] = {
        {"the options left twice", {options, options}, kSettingsFileName, "kobble.qel.lock: No such file or directory"},
        {"the shapes key, then the options", {shapesKey, options, shapesKey}, kSiteConfigFileName,
         "No such file or directory"},
        {"a Versus game started, then the options", {versus, options}, kSettingsFileName,
         "kobble.qel.lock: No such file or directory"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        StartToMenu();
        ASSERT_TRUE(platform->messages.empty());
        fs::remove_all(DataDirectory());  // nothing can be written there any more
        for (const auto& save : c.saves) save();
        ASSERT_EQ(Texts().size(), 1u);
        EXPECT_EQ(Texts()[0], "The settings could not be saved to\n" + (DataDirectory() / c.file).string() + "\n(" +
                                  c.reason + ").\n\nThey hold until ZORTA Kobble ends.");
        TearDown();
        SetUp();
    }
}

// Every seat kind the settings file can name comes back as the same number when the set-up is saved.
TEST_F(FileReportsTest, SeatKindsComeBackFromTheSettingsFileUnchanged) {
    const std::string text = "1\n2\n1\n0\n3\n4\n0\n2\n-1\n";
    WriteFileBytes(SettingsFile(), text);
    StartToMenu();
    const Seats& seats = app->settings.versusSeats;
    EXPECT_EQ(seats[kSeat1].kind, SeatKind::Computer(Strategy::LookAhead));
    EXPECT_EQ(seats[kSeat2].kind, SeatKind::Human());
    EXPECT_EQ(seats[kSeat3].kind, SeatKind::Computer(Strategy::MostCommonColour));
    EXPECT_EQ(seats[kSeat4].kind, SeatKind::Absent());
    SaveCurrentSettings(*app);
    EXPECT_EQ(ReadWholeFile(SettingsFile()), text);
}

// Settings written by hand or by another program: a player count of a million made Versus Mode
// crash, one of 5 wrote past the seats. Any value outside its range takes its default.
TEST_F(FileReportsTest, SettingsOutsideTheirRangeNeverReachTheSeats) {
    for (const char* text : {"1\n2\n1\n0\n1000000\n0\n1\n2\n3\n", "1\n2\n1\n0\n5\n0\n1\n2\n3\n",
                             "1\n2\n1\n0\n-3\n0\n9\n-7\n100\n"}) {
        SCOPED_TRACE(text);
        WriteFileBytes(SettingsFile(), text);
        StartToMenu();
        EXPECT_EQ(app->settings.versusSeats.playerCount, 4);
        Click(kVersusModeButton);
        ASSERT_EQ(app->screen, ScreenState::PlayerTypes);
        for (Seat s : AllSeats()) EXPECT_FALSE(app->settings.versusSeats[s].kind.IsAbsent()) << s.Number();
        Click(kStartGame);
        EXPECT_EQ(app->screen, ScreenState::VersusGame);
        EXPECT_EQ(app->settings.versusSeats.playerCount, 4);
        TearDown();
        SetUp();
    }
}

}  // namespace
}  // namespace kobble
