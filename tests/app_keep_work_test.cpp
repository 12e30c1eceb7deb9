// SPDX-License-Identifier: GPL-3.0-or-later
// Nothing the player has earned or been shown goes by one stray key: Escape in a Level run with points
// asks first, closing the window during the high-score name entry keeps the score, and the hint's
// cursor stays on its cell until the player moves the pointer or presses a key.
#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "PieceNames.h"
#include "GameScreenFixture.h"
#include "hint_test_support.h"
#include "app/screens/level/LevelScreen.h"
#include "computer/ExpertSearch.h"
#include "computer/Hint.h"
#include "computer/Strategies.h"
#include "platform/AtomicFile.h"
#include "rules/Scoring.h"
#include "ui/GameScreens.h"
#include "ui/Layout.h"

namespace kobble {
namespace {

using Reply = TestPlatform::Reply;

const char* Name(Reply reply) {
    switch (reply) {
        case Reply::Yes: return "Yes";
        case Reply::No: return "No";
        case Reply::Escape: return "Escape";
        case Reply::Close: return "closing the window";
    }
    return "";
}

class KeepWorkTest : public testing::FlowTest {
public:
    using AppTest::app;
    using AppTest::Click;

protected:
    std::filesystem::path ScoresFile() const { return app->config.dataDirectory / kScoresFileName; }

    // A level under way with points: a blue mass removed, one orange piece left on the board.
    void PlayLevelWithPoints() {
        Click(testing::kLevelModeButton);
        app->level.game.board = testing::OneColourBoard(Blue);
        app->level.game.board[1][kPlaySize] = Orange;
        Click({100, 100});
        Click({100, 100});
        ASSERT_GT(app->level.game.state.score, 0);
        ASSERT_FALSE(IsBoardEmpty(app->level.game.board));
        MoveTo({590, 340});  // off the board and the Check button: nothing lit
    }
    ScoreTables Stored() const {
        ScoreTables stored;
        loadScores(stored, ScoresFile());
        return stored;
    }
};

TEST_F(KeepWorkTest, EscapeInALevelRunWithPointsAsksAndOnlyYesLeaves) {
    for (const Reply reply : {Reply::Yes, Reply::No, Reply::Escape, Reply::Close}) {
        SCOPED_TRACE(Name(reply));
        StartToMenu();
        PlayLevelWithPoints();
        const Game game = app->level.game;
        const auto before = testing::CanvasPixels(platform->WindowCanvas());
        platform->replies.push_back(reply);
        Press(Key::Escape);
        ASSERT_EQ(platform->questions.size(), 1u);
        const TestPlatform::Question& q = platform->questions[0];
        EXPECT_EQ(q.title, kLeaveLevelTitle);
        EXPECT_NE(q.text.find("level 1 with " + std::to_string(game.state.score) + " points"), std::string::npos)
            << q.text;
        if (reply == Reply::Yes) {
            EXPECT_EQ(app->screen, ScreenState::MainMenu);
        } else {
            EXPECT_EQ(app->level.game.board, game.board);
            EXPECT_EQ(app->level.game.state, game.state);
            EXPECT_EQ(app->running, reply != Reply::Close);
            if (app->running) {
                EXPECT_EQ(app->screen, ScreenState::LevelGame);
                EXPECT_TRUE(testing::CanvasPixels(platform->WindowCanvas()) == before) << "the board as it was";
                // The level goes on: the last piece is played and the level ends.
                Click(testing::kColumnOneBottom);
                Click(testing::kColumnOneBottom);
                EXPECT_TRUE(IsBoardEmpty(app->level.game.board) || app->level.game.state.level == 2);
            }
        }
        TearDown();
        SetUp();
    }
}

TEST_F(KeepWorkTest, EscapeLeavesAtOnceWhenThereIsNothingToLose) {
    const struct {
        const char* name;
        std::function<void(KeepWorkTest&)> reach;
    } cases[] = {
        {"a level just dealt", [](KeepWorkTest& t) { t.Click(testing::kLevelModeButton); }},
        {"a Level game over",
         [](KeepWorkTest& t) {
             t.Click(testing::kLevelModeButton);
             t.app->level.game.state.score = 5000;
             t.app->level.game.board = Board{};
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartToMenu();
        c.reach(*this);
        Press(Key::Escape);
        EXPECT_TRUE(platform->questions.empty());
        EXPECT_EQ(app->screen, ScreenState::MainMenu);
        TearDown();
        SetUp();
    }
}

// The window closed while the name is typed (or while the entry stays armed after Escape): the score
// is recorded as Enter would record it, and the scores file holds it.
TEST_F(KeepWorkTest, ClosingTheWindowDuringTheNameEntryKeepsTheScore) {
    const struct {
        const char* name;
        std::string typed;
        bool escapedFirst;
        std::string recordedAs;
    } cases[] = {
        {"a name typed", "Ann", false, "Ann"},
        {"nothing typed: the default name", "", false, "Wigglet"},
        {"a name typed, then Escape to the menu", "Bo", true, "Bo"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartToMenu();
        FinishPracticeIntoTheTable();
        const int score = app->text.armedScore;
        TypeText(c.typed);
        if (c.escapedFirst) Press(Key::Escape);
        platform->Push(Event{Event::Kind::Close, {}, {}, 0});
        Drain();
        EXPECT_FALSE(app->running);
        EXPECT_EQ(Stored().practiceScores.entries[0], (ScoreEntry{c.recordedAs, score, 0}));
        EXPECT_TRUE(platform->messages.empty());
        TearDown();
        SetUp();
    }
}

// The window closed during a failed level's six-second verdict, before the name entry opens: a
// score that makes the table is kept under the default name; one that does not leaves the table be.
TEST_F(KeepWorkTest, ClosingTheWindowDuringAFailedLevelsVerdictKeepsATopScore) {
    for (const bool makesTheTable : {true, false}) {
        SCOPED_TRACE(makesTheTable ? "a top-ten score" : "a score below the table");
        StartToMenu();
        Click(testing::kLevelModeButton);
        FillTable(app->scores.levelScores, makesTheTable ? -1000 : 1000);
        app->level.game.board = testing::SinglePieceBoard(DigitPiece(3));
        Click(testing::kColumnOneBottom);
        // The close arrives once the verdict shows: after the removal, within its six seconds.
        platform->afterWait = [this] {
            if (app->screen == ScreenState::LevelSummary && platform->QueueEmpty())
                platform->Push(Event{Event::Kind::Close, {}, {}, 0});
        };
        Click(testing::kColumnOneBottom);
        EXPECT_FALSE(app->running);
        const ScoreEntry best = Stored().levelScores.entries[0];
        const ScoreEntry expected = makesTheTable ? ScoreEntry{"Wigglet", -100 + ColumnBonus(1), 1} : ScoreEntry{"Old", 1000, 0};
        EXPECT_EQ(best, expected);
        TearDown();
        SetUp();
    }
}

TEST_F(KeepWorkTest, AScoreKeptAtCloseThatCannotBeSavedIsSaid) {
    StartToMenu();
    FinishPracticeIntoTheTable();
    TypeText("Cy");
    std::filesystem::remove_all(DataDirectory());
    platform->Push(Event{Event::Kind::Close, {}, {}, 0});
    Drain();
    EXPECT_FALSE(app->running);
    ASSERT_EQ(platform->messages.size(), 1u);
    EXPECT_NE(platform->messages[0].text.find("could not be saved"), std::string::npos);
}

// Both hints leave their cursor drawn on the hinted cell, the player's pointer hidden, until the
// pointer moves or a key is pressed; then the cell shows as it was and the pointer comes back.
TEST_F(KeepWorkTest, TheHintsCursorStaysOnItsCellUntilThePointerMovesOrAKeyIsPressed) {
    const struct {
        const char* name;
        bool expert;
        Event input;
    } cases[] = {
        {"Ctrl+H, then a pointer move", false, testing::MoveEvent({200, 40})},
        {"Ctrl+H, then a key", false, testing::KeyEvent(Key::Letter, 'S', true)},
        {"Ctrl+Shift+H, then a pointer move", true, testing::MoveEvent({200, 40})},
        {"Ctrl+Shift+H, then a key", true, testing::KeyEvent(Key::Letter, 'Q')},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        StartToMenu();
        Click(testing::kPracticeModeButton);
        MoveTo({590, 340});
        const auto before = testing::CanvasPixels(platform->WindowCanvas());
        Point hinted{};
        if (c.expert) {
            const Game& game = app->practice.game;
            const MoveRecord first = testing::HintPlanOnTestClock(game.board, HintStart(game, GameMode::Practice)).moves.front();
            hinted = CellCentre(first.cell);
            platform->Push(testing::KeyEvent(Key::Letter, 'H', true, false, true));
        } else {
            const Cell cell = ChooseMove(app->practice.game.board, app->practice.game.seats, kSeat1, Strategy::Greedy);
            hinted = CellCentre(cell);
            platform->Push(testing::KeyEvent(Key::Letter, 'H', true));
        }
        Drain();
        const Rect cursor = CursorArea(hinted);
        const auto shown = testing::CanvasPixels(platform->WindowCanvas());
        EXPECT_FALSE(platform->pointerShown);
        // Nothing outside the cursor's square changed.
        for (int y = 0; y < ClientHeight; ++y) {
            for (int x = 0; x < ClientWidth; ++x) {
                const auto i = static_cast<std::size_t>(y * ClientWidth + x);
                if (!cursor.Contains({x, y})) {
                    ASSERT_EQ(shown[i], before[i]) << x << "," << y;
                }
            }
        }
        platform->Push(c.input);
        Drain();
        EXPECT_TRUE(testing::CanvasPixels(platform->WindowCanvas()) == before) << "the cell as it was";
        EXPECT_TRUE(platform->pointerShown);
        // What stood there was the hint's cursor, drawn on the cell as the glide draws it.
        DrawGlideCursor(platform->WindowCanvas(), kHintPointer, hinted);
        EXPECT_TRUE(testing::CanvasPixels(platform->WindowCanvas()) == shown);
        TearDown();
        SetUp();
    }
}

}  // namespace
}  // namespace kobble
