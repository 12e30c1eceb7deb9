// SPDX-License-Identifier: GPL-3.0-or-later
// The accelerator commands that are not option toggles: Ctrl+C with the screens it shows again,
// Ctrl+H, Ctrl+V, Ctrl+I, the keys that do nothing, and the sound option silencing every sound.
#include <gtest/gtest.h>

#include <climits>
#include <cstdio>
#include <functional>

#include "PieceNames.h"
#include "GameScreenFixture.h"
#include "Version.h"
#include "app/core/ClearScoresQuestion.h"
#include "app/shell/ShortcutCommands.h"
#include "platform/AtomicFile.h"
#include "platform/DataDirectory.h"
#include "scores/ScoresFile.h"

namespace kobble {
namespace {

using testing::kColumnOneBottom;
using testing::kPracticeModeButton;

constexpr Rect kHighScoreList{PanelLeft, 5, 598, 260};
constexpr Point kTopScoresButton{520, 258};
constexpr Point kKobbleEmailButton{68, 257};
constexpr Rgb kSentinel{1, 2, 3};

class CommandsTest : public testing::FlowTest {
public:
    using AppTest::app;
    using AppTest::Click;
    using AppTest::platform;
    using FlowTest::FillTable;
    using FlowTest::Press;
    using FlowTest::TypeText;

    void Ctrl(char letter) { Press(Key::Letter, letter, true); }
    // Plays the Practice board (set to one piece) to its end.
    void FinishPractice() {
        Click(kPracticeModeButton);
        app->practice.game.board = testing::SinglePieceBoard(DigitPiece(2));
        Click(kColumnOneBottom);
        Click(kColumnOneBottom);
    }
    bool Untouched(Rect area) const { return testing::AllOfColour(platform->WindowCanvas(), area, kSentinel); }
    std::filesystem::path ScoresFile() const { return app->config.dataDirectory / kScoresFileName; }
};

// Ctrl+C asks first on every screen it acts on: Yes empties both tables and the file, and the screens
// that list a table show the empty one; No and Escape leave the tables, the file (byte for byte) and
// the screen as they were.
TEST_F(CommandsTest, CtrlCAsksFirstAndOnlyYesEmptiesTheTablesAndTheFile) {
    struct Case {
        const char* name;
        std::function<void(CommandsTest&)> reach;
        ScreenState state;
        bool listShownAgain;
    };
    const Case cases[] = {
        {"Practice under way", [](CommandsTest& t) { t.Click(kPracticeModeButton); }, ScreenState::PracticeGame,
         true},
        {"Practice finished", [](CommandsTest& t) { t.FinishPractice(); }, ScreenState::PracticeGame, true},
        {"Level finished",
         [](CommandsTest& t) {
             t.Click(testing::kLevelModeButton);
             t.app->level.game.board = Board{};
         },
         ScreenState::LevelGame, true},
        {"Level under way", [](CommandsTest& t) { t.Click(testing::kLevelModeButton); }, ScreenState::LevelGame,
         false},
        {"Top Scores", [](CommandsTest& t) { t.Click(kTopScoresButton); }, ScreenState::TopScores, true},
        {"main menu", [](CommandsTest&) {}, ScreenState::MainMenu, false},
        {"Options", [](CommandsTest& t) { t.Click(testing::kOptionsButton); }, ScreenState::Options, false},
        {"Versus under way",
         [](CommandsTest& t) {
             t.Click(testing::kVersusModeButton);
             t.Click(testing::kStartGame);
         },
         ScreenState::VersusGame, false},
        {"e-mail set-up, no row typed", [](CommandsTest& t) { t.Click(kKobbleEmailButton); }, ScreenState::EmailSetup,
         false},
    };
    using Reply = TestPlatform::Reply;
    for (const Case& c : cases) {
        for (const Reply reply : {Reply::Yes, Reply::No, Reply::Escape}) {
            SCOPED_TRACE(std::string(c.name) + (reply == Reply::Yes ? ", Yes" : reply == Reply::No ? ", No" : ", Escape"));
            StartToMenu();
            // Full tables: no game of the cases makes them.
            FillTable(app->scores.levelScores, 1000000);
            FillTable(app->scores.practiceScores, 1000000);
            c.reach(*this);
            ASSERT_EQ(app->screen, c.state);
            const ScoreTables tables = app->scores;
            const auto fileBefore = ReadWholeFile(ScoresFile());
            ASSERT_TRUE(fileBefore);
            const Board board = ShownBoard();
            platform->WindowCanvas().FillRect(kHighScoreList, kSentinel);
            const auto before = testing::CanvasPixels(platform->WindowCanvas());
            platform->replies.push_back(reply);
            Ctrl('C');
            ASSERT_EQ(platform->questions.size(), 1u);
            EXPECT_EQ(platform->questions[0].text, kClearScoresQuestion);
            EXPECT_EQ(platform->questions[0].title, kClearScoresTitle);
            EXPECT_EQ(ShownBoard(), board);
            EXPECT_EQ(app->screen, c.state);
            if (reply == Reply::Yes) {
                const ScoreTables empty{EmptyScoreTable(), EmptyScoreTable()};
                EXPECT_EQ(app->scores, empty);
                ScoreTables stored;
                loadScores(stored, ScoresFile());
                EXPECT_EQ(stored, empty);
                if (c.listShownAgain) {
                    EXPECT_FALSE(Untouched(kHighScoreList));
                } else {
                    EXPECT_TRUE(testing::CanvasPixels(platform->WindowCanvas()) == before);
                }
            } else {
                EXPECT_EQ(app->scores, tables);
                EXPECT_EQ(ReadWholeFile(ScoresFile()), fileBefore) << "the file is untouched";
                EXPECT_TRUE(testing::CanvasPixels(platform->WindowCanvas()) == before) << "the box leaves the screen as it was";
            }
            EXPECT_TRUE(app->running);
            TearDown();
            SetUp();
        }
    }
}

// Closing the window while the question is open answers No, and the game ends as it does when the
// window is closed anywhere else.
TEST_F(CommandsTest, ClosingTheWindowDuringTheCtrlCQuestionClearsNothingAndEndsTheGame) {
    StartToMenu();
    FillTable(app->scores.levelScores, 1000000);
    const auto fileBefore = ReadWholeFile(ScoresFile());
    platform->replies.push_back(TestPlatform::Reply::Close);
    Ctrl('C');
    EXPECT_FALSE(app->running);
    EXPECT_TRUE(platform->windowClosed);
    EXPECT_EQ(ReadWholeFile(ScoresFile()), fileBefore);
    EXPECT_EQ(app->scores.levelScores.entries[0].score, 1000000);
}

TEST_F(CommandsTest, CtrlCOnAFinishedLevelShowsThePromptAndTheEmptyLevelList) {
    StartToMenu();
    FillTable(app->scores.levelScores, 1000000);
    Click(testing::kLevelModeButton);
    app->level.game.board = Board{};
    app->text.active = true;
    platform->WindowCanvas().FillRect(kHighScoreList, kSentinel);
    platform->replies.push_back(TestPlatform::Reply::Yes);
    Ctrl('C');
    EXPECT_FALSE(app->text.active);
    EXPECT_FALSE(Untouched(kHighScoreList));
    EXPECT_EQ(app->prompt.hover, PromptHover::None);
}

// In the name entry Ctrl+C copies the name and clears nothing; after Escape the entry stays armed,
// Ctrl+C on the menu clears the tables (asked first), and the later Enter records in the emptied table.
TEST_F(CommandsTest, CtrlCInTheNameEntryCopiesAndAfterEscapeEnterRecordsInTheEmptiedTable) {
    StartToMenu();
    FillTable(app->scores.practiceScores, INT_MIN / 2);
    FinishPractice();
    ASSERT_EQ(app->screen, ScreenState::HighScoreNameEntry);
    TypeText("Ann");
    const auto before = testing::CanvasPixels(platform->WindowCanvas());
    Ctrl('C');
    EXPECT_TRUE(testing::CanvasPixels(platform->WindowCanvas()) == before);
    EXPECT_TRUE(platform->questions.empty());
    EXPECT_EQ(platform->clipboard, "Ann");
    EXPECT_EQ(app->scores.practiceScores.entries[1].name, "Old");
    Press(Key::Escape);
    platform->replies.push_back(TestPlatform::Reply::Yes);
    Ctrl('C');
    EXPECT_EQ(platform->questions.size(), 1u);
    Press(Key::Enter);
    EXPECT_EQ(app->scores.practiceScores.entries[0].name, "Ann");
    EXPECT_EQ(app->scores.practiceScores.entries[1], EmptyScoreTable().entries[1]);
}

TEST_F(CommandsTest, CtrlHGlidesToTheHintOnAPlayedBoardAndKeepsTheCursorOfTheTurn) {
    StartToMenu();
    Ctrl('H');  // no board on the menu
    EXPECT_EQ(platform->pointerHidings, 0) << "no glide";
    Click(kPracticeModeButton);
    app->practice.game.board = testing::OneColourBoard(DigitPiece(2));
    app->practice.game.board[1][10] = Orange;  // a Single of Orange beside the blue mass
    const Board unselected = app->practice.game.board;
    Click({100, 100});  // the blue mass is selected
    ASSERT_GT(app->practice.game.state.selectedComboSize, 0);
    const CursorId cursor = app->currentCursor;
    const int score = app->practice.game.state.score;
    platform->cursors.clear();
    Ctrl('H');
    EXPECT_EQ(platform->pointerHidings, 2) << "one drawn glide, then the hint's cursor left on its cell";
    EXPECT_FALSE(platform->pointerShown) << "the hint's cursor stands for the pointer until the next input";
    EXPECT_EQ(app->practice.game.board, unselected) << "nothing played, the selection dropped";
    EXPECT_EQ(app->practice.game.state.score, score);
    EXPECT_EQ(platform->cursors.front(), Cursors::Hint);
    EXPECT_EQ(platform->cursors.back(), cursor);
    EXPECT_EQ(app->currentCursor, cursor);
}

TEST_F(CommandsTest, CtrlVShowsTheVersionAndTheSiteAndCtrlIShowsTheCommandLine) {
    StartToMenu();
    app->site.sitePage = "https://kobble.test/";
    app->config.commandLine = "/usr/games/kobble \"my game.kbl\"";
    Ctrl('V');
    Ctrl('I');
    app->config.launchArgument = "my game.kbl";
    Ctrl('I');
    using Message = TestPlatform::Message;
    EXPECT_EQ(platform->messages,
              (std::vector<Message>{
                  {"ZORTA Kobble for PC Version 1.06\n\nhttps://kobble.test/\n", "ZORTA Kobble Version Information"},
                  {"/usr/games/kobble \"my game.kbl\"", "Kobble Command Line"},
                  {"No Attachment!", "Attachment"},
                  {"/usr/games/kobble \"my game.kbl\"", "Kobble Command Line"},
                  {"my game.kbl", "Attachment"},
              }));
}

// One version: the version box, --version and the version marker's number say the same.
TEST_F(CommandsTest, TheVersionBoxAndTheVersionOptionSayTheOneVersion) {
    EXPECT_EQ(VersionInfoText("s"), std::string("ZORTA Kobble for PC Version ") + kVersionText + "\n\ns\n");
    std::string number = std::to_string(kProgramVersionNumber);
    number.insert(number.size() - 2, ".");
    EXPECT_EQ(number, kVersionText);
    FILE* pipe = popen((std::string(KOBBLE_BINARY) + " --version").c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    char line[256] = {};
    const bool read = std::fgets(line, sizeof line, pipe) != nullptr;
    EXPECT_EQ(pclose(pipe), 0);
    ASSERT_TRUE(read);
    EXPECT_EQ(std::string(line), std::string("kobble (ZORTA Kobble PC) ") + kVersionText + "\n");
}

TEST_F(CommandsTest, TheCommandLineQuotesTheArgumentsThatHoldABlank) {
    EXPECT_EQ(CommandLineText({"kobble"}), "kobble");
    EXPECT_EQ(CommandLineText({"/opt/kobble", "--scale", "2", "/tmp/a b.kbl"}), "/opt/kobble --scale 2 \"/tmp/a b.kbl\"");
}

// (F1 shows the help box of the added keys: app_play_aids_test.)
TEST_F(CommandsTest, CtrlAltShiftSDoesNothing) {
    StartToMenu();
    const auto before = testing::CanvasPixels(platform->WindowCanvas());
    const Options options = app->settings.options;
    platform->Push(testing::KeyEvent(Key::Letter, 'S', true, true, true));
    Drain();
    EXPECT_EQ(app->settings.options.soundOn, options.soundOn);
    EXPECT_TRUE(testing::CanvasPixels(platform->WindowCanvas()) == before);
    EXPECT_TRUE(platform->messages.empty());
}

TEST_F(CommandsTest, WithTheSoundOffNothingIsHeardFromMovesCheersOrTheFarewell) {
    StartToMenu();
    Ctrl('S');
    platform->sounds.clear();
    FillTable(app->scores.practiceScores, INT_MIN / 2);
    FinishPractice();  // a move and the name entry's cheer
    Press(Key::Enter);  // (Ctrl+X would cut the name being typed)
    Ctrl('X');
    EXPECT_TRUE(platform->sounds.empty());
    EXPECT_FALSE(app->running);
}

}  // namespace
}  // namespace kobble
