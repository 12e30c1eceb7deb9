// SPDX-License-Identifier: GPL-3.0-or-later
// Level Mode and Versus Mode on screen: the Check button's summary, the six-second verdict, the next
// level and the end; the player-types screen's seat editing; computer seats playing a whole game.
#include <gtest/gtest.h>

#include <algorithm>

#include "GameScreenFixture.h"
#include "app/core/GameFlow.h"
#include "app/screens/level/LevelScreen.h"
#include "computer/Versus.h"
#include "rules/Levels.h"
#include "rules/Scoring.h"
#include "scores/SettingsFile.h"
#include "ui/GameScreens.h"
#include "ui/Screen.h"
#include "platform/DataDirectory.h"

namespace kobble {
namespace {

using testing::kColumnOneBottom;
using testing::kLevelModeButton;
using testing::kStartGame;
using testing::kVersusModeButton;

// Canvas points handed to Click. The Check spot is pressed both during play, where it opens the
// summary, and on an emptied board, where the screen must stay as it is.
constexpr Point kCheck{460, 167};
constexpr Point kReturnToGame{300, 320};

// A fresh deal grows in at its next drawing: the board owed by an e-mail start, and level 1's (a new
// game); the later levels' boards just appear.
TEST(DealIntro, AnOwedBoardAndLevelOneOweTheFillIntroLaterLevelsDoNot) {
    std::mt19937 rng(5);
    GameSession owed;
    DealOwedGame(owed, rng);
    EXPECT_TRUE(owed.fillIntroPending);
    LevelSession level;
    // Level 2 is started before level 1 because both share one session: a flag raised by level 1
    // could still be standing when level 2 is checked.
    StartLevelGame(level, 2, rng);
    EXPECT_FALSE(level.fillIntroPending);
    StartLevelGame(level, 1, rng);
    EXPECT_TRUE(level.fillIntroPending);
}

class LevelTest : public testing::FlowTest {
protected:
    void OpenLevel() {
        StartToMenu();
        Click(kLevelModeButton);
        // A failed ASSERT returns from this helper only, so the calling test would carry on from
        // whatever screen it is on.
        ASSERT_EQ(app->screen, ScreenState::LevelGame);
    }
};

TEST_F(LevelTest, MenuButtonStartsLevelOneOnItsFixedBoard) {
    OpenLevel();
    EXPECT_EQ(app->level.game.state.level, 1);
    EXPECT_EQ(app->level.game.state.goals, GoalsForLevel(1));
    EXPECT_FALSE(IsBoardEmpty(app->level.game.board));
}

// "Return to Game" and Escape both leave the summary for the level exactly as it was.
TEST_F(LevelTest, CheckButtonSummaryReturnsToTheUnchangedLevel) {
    // Both ways out run the same checks, each on a fresh game, since the end of a pass tears the
    // fixture down and sets it up again. The last pass also leaves a live fixture for the
    // framework's own TearDown.
    for (const bool byEscape : {false, true}) {
        SCOPED_TRACE(byEscape ? "Escape" : "Return to Game");
        OpenLevel();
        Click(kColumnOneBottom);  // a selection that must survive the visit
        // A copy by value, taken after the selecting click and before Check. The selection is part
        // of the board, so the comparison below also fails if the visit merely drops the
        // highlight.
        const Game before = app->level.game;
        Click(kCheck);
        EXPECT_EQ(app->screen, ScreenState::LevelSummary);
        EXPECT_TRUE(app->level.summaryFromGame);
        if (byEscape) {
            Press(Key::Escape);
        } else {
            Click(kReturnToGame);
        }
        EXPECT_EQ(app->screen, ScreenState::LevelGame);
        EXPECT_FALSE(app->level.summaryFromGame);
        EXPECT_EQ(app->level.game.board, before.board);
        EXPECT_EQ(app->level.game.state, before.state);
        TearDown();
        SetUp();
    }
}

TEST_F(LevelTest, AQualifiedLevelShowsTheVerdictSixSecondsThenTheNextLevel) {
    OpenLevel();
    app->level.game.board = testing::OneColourBoard(DigitPiece(1));
    Click(kColumnOneBottom);
    // The clock is read between the two clicks because the second one plays the selected group and
    // ends the level. The verdict's whole wait happens inside that click, so level 2 is already
    // dealt when it returns.
    const std::uint64_t before = platform->now;
    Click(kColumnOneBottom);
    EXPECT_GE(platform->now - before, static_cast<std::uint64_t>(kLevelSummaryMs));
    EXPECT_EQ(app->screen, ScreenState::LevelGame);
    EXPECT_EQ(app->level.game.state.level, 2);
    EXPECT_FALSE(IsBoardEmpty(app->level.game.board));
}

TEST_F(LevelTest, AFailedLevelWithoutATopScoreEndsWithThePromptAndYesStartsAgain) {
    OpenLevel();
    app->level.game.board = testing::SinglePieceBoard(DigitPiece(3));  // one Single: the goals are missed
    Click(kColumnOneBottom);
    Click(kColumnOneBottom);
    // The prompt has no screen state of its own: the game stays on the level screen with an empty
    // board, and inactive text entry shows that no name is being asked for.
    EXPECT_EQ(app->screen, ScreenState::LevelGame);
    EXPECT_FALSE(app->text.active);
    EXPECT_TRUE(IsBoardEmpty(app->level.game.board));
    Click(kCheck);  // no summary once the board is empty
    EXPECT_EQ(app->screen, ScreenState::LevelGame);
    Click(testing::kYes);
    EXPECT_EQ(app->level.game.state.level, 1);
    EXPECT_FALSE(IsBoardEmpty(app->level.game.board));
}

TEST_F(LevelTest, ARepaintOfAFailedGameShowsThePromptBesideTheLevelPanelAndItsGoals) {
    OpenLevel();
    app->level.game.board = testing::SinglePieceBoard(DigitPiece(3));
    Click(kColumnOneBottom);
    Click(kColumnOneBottom);
    ASSERT_TRUE(IsBoardEmpty(app->level.game.board));
    Repaint();
    EXPECT_EQ(app->screen, ScreenState::LevelGame);
    // The reference picture is drawn from nothing on a separate canvas, so anything the repaint
    // leaves out, or leaves behind from the finished game, shows up as a pixel difference.
    Canvas expected(1, KOBBLE_TEST_RESOURCES);
    EraseCanvas(expected);
    DrawPlayAgainPrompt(expected, true, PromptHover::None);
    DrawScorePanel(expected, app->level.game, GameMode::Level);
    DrawLevelCaption(expected, app->level.game.state.level);
    DrawGoalsBox(expected, app->level.game.state, false);
    EXPECT_EQ(testing::CanvasPixels(platform->WindowCanvas()), testing::CanvasPixels(expected));
}

TEST_F(LevelTest, AFailedLevelWithATopScoreOpensTheLevelNameEntry) {
    OpenLevel();
    // Filling the table with -1000 lets even a failed level's negative score qualify, and puts the
    // new entry first.
    FillTable(app->scores.levelScores, -1000);
    app->level.game.board = testing::SinglePieceBoard(DigitPiece(3));
    Click(kColumnOneBottom);
    Click(kColumnOneBottom);
    EXPECT_EQ(app->screen, ScreenState::HighScoreNameEntry);
    EXPECT_EQ(app->text.purpose, TextEntryPurpose::LevelScore);
    TypeText("Lev");
    Press(Key::Enter);
    const ScoreEntry expected{"Lev", -100 + ColumnBonus(1), 1};  // a Single, one column emptied
    EXPECT_EQ(app->scores.levelScores.entries[0], expected);
    EXPECT_EQ(app->screen, ScreenState::LevelGame);
}

class PlayerTypesTest : public testing::FlowTest {
protected:
    // The seats are written before the click so that the screen opens on them. Each number is
    // converted and dereferenced unchecked, so pass only values that SeatKindFromNumber accepts;
    // these tests use -1, 0 and 1.
    void OpenPlayerTypes(int playerCount, std::array<int, 4> types) {
        StartToMenu();
        app->settings.versusSeats.playerCount = playerCount;
        for (Seat s : AllSeats()) app->settings.versusSeats[s].kind = *SeatKindFromNumber(types[s.Index()]);
        Click(kVersusModeButton);
        ASSERT_EQ(app->screen, ScreenState::PlayerTypes);
    }
};

struct SeatCase {
    const char* name;
    int playerCount;
    std::array<int, 4> types;  // human 0, computer 1 (strategies are redrawn), absent -1
    Point click;
    int expectedCount;
    std::array<bool, 4> computerAfter;  // seats expected to play as computers
    bool redraws;
    int pausesPerFrame;  // the growing piece's pause; 0 when nothing grows
};

// The player count decides first: a seat beyond it is out of the game whatever kind it still
// holds. With a count of 2, seat 3 gives false even if its kind is a computer.
bool PlaysAsComputer(const Seats& seats, Seat seat) {
    return seat.Number() <= seats.playerCount && seats[seat].kind.IsComputer();
}

TEST_F(PlayerTypesTest, SeatEditingRules) {
    // In the click points, x is 60 for a human area, 168 for seat 1's computer area, 400 for the
    // computer areas of seats 3 and 4, and 520 for not playing. A y near 130 means seat 1 or 3,
    // and 260 means seat 2 or 4. Pauses are expected only where a seat turns into a computer, not
    // where it already was one.
    const SeatCase cases[] = {
        {"seat 1 human area while human", 4, {0, 1, 1, 1}, {60, 130}, 4, {false, true, true, true}, false, 0},
        {"seat 1 computer area", 4, {0, 1, 1, 1}, {168, 137}, 4, {true, true, true, true}, true, 4},
        {"seat 2 human area", 4, {0, 1, 1, 1}, {60, 260}, 4, {false, false, true, true}, true, 0},
        {"seat 3 computer area with two players", 2, {0, 0, -1, -1}, {400, 130}, 3,
         {false, false, true, false}, true, 4},
        {"seat 3 not-playing area with two players", 2, {0, 0, -1, -1}, {520, 130}, 2,
         {false, false, false, false}, false, 0},
        {"seat 4 not-playing area with three players", 3, {0, 0, 0, -1}, {520, 260}, 3,
         {false, false, false, false}, false, 0},
        {"removing seat 3 removes seat 4", 4, {0, 1, 1, 1}, {520, 130}, 2, {false, true, false, false}, true, 0},
        {"seat 4 computer area while a computer", 4, {0, 1, 1, 1}, {400, 260}, 4, {false, true, true, true},
         true, 0},
        {"seat 4 computer area with three humans", 3, {0, 0, 0, -1}, {400, 260}, 4,
         {false, false, false, true}, true, 4},
    };
    for (const SeatCase& c : cases) {
        SCOPED_TRACE(c.name);
        OpenPlayerTypes(c.playerCount, c.types);
        // A mark in seat 1's human picture shows whether the screen was drawn again.
        constexpr Rgb kMark{1, 2, 3};
        platform->WindowCanvas().FillRect({21, 90, 23, 92}, kMark);
        // Opening the screen may have waited too; clearing the list leaves only the pauses caused
        // by the click under test.
        platform->waits.clear();
        Click(c.click);
        const Seats& seats = app->settings.versusSeats;
        EXPECT_EQ(seats.playerCount, c.expectedCount);
        for (Seat s : AllSeats())
            EXPECT_EQ(PlaysAsComputer(seats, s), c.computerAfter[s.Index()]) << "seat " << s.Number();
        EXPECT_EQ(platform->WindowCanvas().LogicalPixel(21, 90) != kMark, c.redraws);
        if (c.pausesPerFrame == 0) {
            EXPECT_TRUE(platform->waits.empty());
        } else {
            // The whole list must match: 52 waits, each of the case's value, so a 4 means
            // fifty-two fours. The parentheses matter, as braces would build a two-element list.
            EXPECT_EQ(platform->waits, std::vector<int>(52, c.pausesPerFrame));
        }
        TearDown();
        SetUp();
    }
}

TEST_F(PlayerTypesTest, NamesCountHumansAndComputersSeparately) {
    // Seats 1 to 3 are human and seat 4 is the first computer, so its name carries 1, not 4.
    OpenPlayerTypes(4, {0, 0, 0, 1});
    EXPECT_EQ(app->settings.versusSeats[kSeat3].name, " Player 3: ");
    EXPECT_EQ(app->settings.versusSeats[kSeat4].name, " Computer 1: ");
}

TEST_F(PlayerTypesTest, MainMenuButtonAndEscapeLeaveWithoutSaving) {
    OpenPlayerTypes(4, {0, 1, 1, 1});
    Click({400, 325});
    EXPECT_EQ(app->screen, ScreenState::MainMenu);
    Click(kVersusModeButton);
    Press(Key::Escape);
    EXPECT_EQ(app->screen, ScreenState::MainMenu);
}

TEST_F(PlayerTypesTest, FourComputersPlayAWholeGameWithoutInput) {
    OpenPlayerTypes(4, {0, 1, 1, 1});
    Click({168, 137});  // seat 1 becomes a computer
    // With no human seat nothing waits for input, so the entire game is played inside this click.
    Click(kStartGame);
    EXPECT_EQ(app->screen, ScreenState::VersusGame);
    EXPECT_TRUE(app->versus.game.state.versusGameOver);
    // The winner is announced: boos for a computer, silence for a tie.
    const WinnerDecision winner = DecideWinner(app->versus.game.seats);
    if (winner.tie) {
        EXPECT_NE(platform->sounds.back().file, "boos.wav");
    } else {
        EXPECT_EQ(platform->sounds.back().file, "boos.wav");
    }
    // Starting the game saved the set-up.
    Settings saved;
    // Reading the file into separate settings proves that the set-up reached the disk, not just
    // the running game. The exact strategies are drawn at random, so only their range is checked.
    loadSettings(saved, DataDirectory() / kSettingsFileName);
    EXPECT_EQ(saved.playerCount, 4);
    for (std::int32_t type : saved.seatTypes) EXPECT_TRUE(type >= 1 && type <= 4) << type;

    Click(testing::kNo);
    EXPECT_EQ(app->screen, ScreenState::MainMenu);
    EXPECT_FALSE(app->versus.game.state.versusGameOver);
}

TEST_F(PlayerTypesTest, AHumanSeatWaitsForItsClicksAndTheComputersAnswer) {
    OpenPlayerTypes(2, {0, 1, -1, -1});
    Click(kStartGame);
    ASSERT_EQ(app->versus.game.state.currentSeat, kSeat1);
    // One pass is a human turn: select, then play. The computer answers within the second click,
    // so seat 1 must be current again unless the game has ended. The limit of 200 keeps a game
    // that never finishes from hanging the test.
    for (int pair = 0; pair < 200 && !IsVersusGameOver(app->versus.game); ++pair) {
        // Stopping here with the game unfinished makes the check after the loop fail.
        if (app->versus.game.state.currentSeat != kSeat1) break;
        Click(kColumnOneBottom);
        Click(kColumnOneBottom);
    }
    EXPECT_TRUE(IsVersusGameOver(app->versus.game));
    Click(testing::kYes);
    EXPECT_FALSE(IsVersusGameOver(app->versus.game));
    EXPECT_EQ(app->versus.game.state.currentSeat, kSeat1);
}

}  // namespace
}  // namespace kobble
