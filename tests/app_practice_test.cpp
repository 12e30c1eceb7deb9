// SPDX-License-Identifier: GPL-3.0-or-later
// Practice Mode from the main menu to the high-score table: moves by clicks, the name entry with its
// echo, limit, Backspace, Enter and Escape, the prompt, Ctrl+R, and the repaint.
#include <gtest/gtest.h>

#include "GameScreenFixture.h"
#include "ui_test_support.h"
#include "platform/DataDirectory.h"
#include "rules/Scoring.h"
#include "scores/ScoresFile.h"

namespace kobble {
namespace {

using testing::kColumnOneBottom;
using testing::kNo;
using testing::kPracticeModeButton;
using testing::kYes;

class PracticeTest : public testing::FlowTest {
protected:
    // A played-out Practice game whose score must beat `tenth` to enter the table.
    void PlayPracticeGame(int tenth) {
        StartToMenu();
        FillTable(app->scores.practiceScores, tenth);
        Click(kPracticeModeButton);
        ASSERT_EQ(app->screen, ScreenState::PracticeGame);
        PlayToTheEndByColumnOne();
    }
    ScoreTables StoredScores() {
        ScoreTables stored;
        loadScores(stored, DataDirectory() / kScoresFileName);
        return stored;
    }
};

TEST_F(PracticeTest, MenuButtonDealsAFreshBoardWithTheFillIntro) {
    StartToMenu();
    app->text.active = true;
    Click(kPracticeModeButton);
    EXPECT_EQ(app->screen, ScreenState::PracticeGame);
    EXPECT_FALSE(app->text.active);
    EXPECT_FALSE(IsBoardEmpty(app->practice.game.board));
    EXPECT_EQ(app->practice.game.state.score, 0);
    EXPECT_EQ(app->practice.game.state.columnCount, kPlaySize);
}

// Only printable characters: not the scores file's end mark, nor Tab, the line feed of Ctrl+Enter,
// DEL or the C1 codes, which the tables and the web page would show as empty boxes.
TEST_F(PracticeTest, TheNameEntryTakesPrintableCharactersOnly) {
    PlayPracticeGame(INT_MIN / 2);
    TypeText("\xff" "A\t\n\x7f\x85\x01" "b");
    EXPECT_EQ(app->text.typed, "Ab");
    TypeText(" ~\xa0\xe9\xfe");  // the bytes beside them are ordinary Latin-1 characters
    EXPECT_EQ(app->text.typed, "Ab ~\xa0\xe9\xfe");
}

TEST_F(PracticeTest, AScoreBeatingTheTenthEntryOpensTheNameEntryAndEnterStoresIt) {
    PlayPracticeGame(INT_MIN / 2);
    const int score = app->practice.game.state.score;
    EXPECT_EQ(app->screen, ScreenState::HighScoreNameEntry);
    EXPECT_TRUE(app->text.active);
    EXPECT_EQ(app->text.purpose, TextEntryPurpose::PracticeScore);

    TypeText("Abcdefghijkl");  // twelve characters: the last two are dropped
    EXPECT_EQ(app->text.typed, "Abcdefghij");
    TypeText("\b");
    EXPECT_EQ(app->text.typed, "Abcdefghi");
    Press(Key::Enter);

    EXPECT_EQ(app->screen, ScreenState::PracticeGame);
    EXPECT_FALSE(app->text.active);
    EXPECT_EQ(app->text.purpose, TextEntryPurpose::None);
    EXPECT_TRUE(app->text.typed.empty());
    const ScoreEntry expected{"Abcdefghi", score, 0};
    EXPECT_EQ(app->scores.practiceScores.entries[0], expected);
    EXPECT_EQ(StoredScores().practiceScores.entries[0], expected);
    EXPECT_EQ(app->names.defaultPlayerName, "Abcdefghi");
}

TEST_F(PracticeTest, EscapeKeepsTheEntryArmedAndALaterEnterRecordsUnderTheDefaultName) {
    PlayPracticeGame(INT_MIN / 2);
    const int score = app->practice.game.state.score;
    Press(Key::Escape);
    EXPECT_EQ(app->screen, ScreenState::MainMenu);
    EXPECT_TRUE(app->text.active);
    EXPECT_EQ(app->scores.practiceScores.entries[0].name, "Old");

    Press(Key::Enter);
    const ScoreEntry expected{"Wigglet", score, 0};
    EXPECT_EQ(app->scores.practiceScores.entries[0], expected);
    EXPECT_EQ(StoredScores().practiceScores.entries[0], expected);
    EXPECT_EQ(app->screen, ScreenState::PracticeGame);
    EXPECT_FALSE(app->text.active);
}

TEST_F(PracticeTest, TextTypedOnTheMenuAfterEscapeContinuesTheName) {
    PlayPracticeGame(INT_MIN / 2);
    TypeText("Ann");
    Press(Key::Escape);
    TypeText("ie");
    Press(Key::Enter);
    EXPECT_EQ(app->scores.practiceScores.entries[0].name, "Annie");
}

TEST_F(PracticeTest, AnArmedEntryRecordsItsOwnGameAndLeavesTheBoardOfAGameStartedMeanwhile) {
    PlayPracticeGame(INT_MIN / 2);
    const int score = app->practice.game.state.score;
    Press(Key::Escape);
    Click(testing::kVersusModeButton);
    Click(testing::kStartGame);
    ASSERT_EQ(app->screen, ScreenState::VersusGame);
    const Board versusBoard = app->versus.game.board;
    platform->WindowCanvas().FillRect({0, 0, ClientWidth, ClientHeight}, {0, 0, 0});
    Press(Key::Enter);
    EXPECT_EQ(app->scores.practiceScores.entries[0].score, score);
    // The finished Practice game's screen is drawn: the prompt and the Practice list.
    EXPECT_EQ(app->screen, ScreenState::PracticeGame);
    EXPECT_TRUE(testing::AnyLit(platform->WindowCanvas(), YesButton));
    EXPECT_TRUE(testing::AnyLit(platform->WindowCanvas(), HighScoreTitleLine));
    EXPECT_EQ(app->versus.game.board, versusBoard) << "Enter records a score; it does not wipe another game's board";
}

TEST_F(PracticeTest, AScoreEqualToTheTenthEntryShowsThePromptAndLeavesTheTable) {
    // The same seed plays the same game: find its score, then make it the tenth entry's.
    PlayPracticeGame(INT_MIN / 2);
    const int score = app->practice.game.state.score;
    TearDown();
    SetUp();
    PlayPracticeGame(score);
    EXPECT_EQ(app->practice.game.state.score, score);
    EXPECT_EQ(app->screen, ScreenState::PracticeGame);
    EXPECT_FALSE(app->text.active);
    EXPECT_EQ(app->scores.practiceScores.entries[9].name, "Old");

    Click(kYes);
    EXPECT_FALSE(IsBoardEmpty(app->practice.game.board));
    EXPECT_EQ(app->practice.game.state.score, 0);
    FillTable(app->scores.practiceScores, INT_MAX);
    PlayToTheEndByColumnOne();
    Click(kNo);
    EXPECT_EQ(app->screen, ScreenState::MainMenu);
}

TEST_F(PracticeTest, AGameWithoutSinglesDoublesItsScore) {
    StartToMenu();
    Click(kPracticeModeButton);
    app->practice.game.board = testing::OneColourBoard(DigitPiece(2));
    Click(kColumnOneBottom);
    Click(kColumnOneBottom);
    EXPECT_EQ(app->practice.game.state.score, 2 * (ComboValue(100) + ColumnBonus(10)));
}

TEST_F(PracticeTest, CtrlRDealsANewBoardOnlyWhileAGameRuns) {
    StartToMenu();
    Click(kPracticeModeButton);
    Click(kColumnOneBottom);
    Click(kColumnOneBottom);
    const Board before = app->practice.game.board;
    Press(Key::Letter, 'R', true);
    EXPECT_NE(app->practice.game.board, before);
    EXPECT_EQ(app->practice.game.state.score, 0);

    app->practice.game.board = Board{};
    Press(Key::Letter, 'R', true);
    EXPECT_TRUE(IsBoardEmpty(app->practice.game.board));
}

TEST_F(PracticeTest, CtrlRDoesNothingInLevelMode) {
    StartToMenu();
    Click(testing::kLevelModeButton);
    const Board before = app->level.game.board;
    Press(Key::Letter, 'R', true);
    EXPECT_EQ(app->level.game.board, before);
}

TEST_F(PracticeTest, PromptButtonsAreIgnoredWhileAnEntryIsArmed) {
    PlayPracticeGame(INT_MIN / 2);
    Press(Key::Escape);
    Click(kPracticeModeButton);  // a new game disarms it
    app->practice.game.board = Board{};
    app->text.active = true;
    Click(kYes);
    EXPECT_TRUE(IsBoardEmpty(app->practice.game.board));
    EXPECT_EQ(app->screen, ScreenState::PracticeGame);
}

}  // namespace
}  // namespace kobble
