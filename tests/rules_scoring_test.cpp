// SPDX-License-Identifier: GPL-3.0-or-later
// Scoring: combo values, column bonuses, the per-mode totals and the no-Singles doubling.
#include <gtest/gtest.h>

#include <climits>

#include "PieceNames.h"
#include "rules/Levels.h"
#include "rules/Move.h"
#include "rules/Scoring.h"
#include "rules_test_support.h"

namespace kobble {
namespace {

using test::BoardFromBottomRows;

TEST(Scoring, ComboValueAndColumnBonusTables) {
    const int sizes[] = {2, 3, 4, 5, 6, 7, 8, 9, 10, 15, 20, 25, 30, 50};
    const int values[] = {4, 20, 44, 76, 116, 164, 220, 284, 356, 836, 1516, 2396, 3476, 9796};
    for (size_t i = 0; i < std::size(sizes); ++i) EXPECT_EQ(ComboValue(sizes[i]), values[i]);
    EXPECT_EQ(ComboValue(1), 4);  // the summed form: a group count of 1 (a pair) is worth 4
    const int bonuses[] = {0, 25, 75, 150, 250, 375, 525, 700, 900, 1125, 1375};
    for (int k = 0; k <= 10; ++k) EXPECT_EQ(ColumnBonus(k), bonuses[k]) << k;
}

// A move's own points, without its Column Bonus: the Combo value, a Single's penalty.
TEST(Scoring, MovePointsOfEachSize) {
    const struct {
        int size, points;
    } cases[] = {{1, -100}, {2, 4}, {3, 20}, {4, 44}, {10, 356}, {100, 39596}};
    for (const auto& c : cases) EXPECT_EQ(MovePoints(c.size), c.points) << c.size;
}

// The score at the end of a game or level: doubled when it had no Single, negative ones too.
TEST(Scoring, FinalScoreDoublesOnlyWithoutSingles) {
    const struct {
        int points, singles, final;
    } cases[] = {{500, 0, 1000}, {500, 1, 500}, {500, 7, 500}, {-300, 0, -600}, {-300, 2, -300}, {0, 0, 0}};
    for (const auto& c : cases) EXPECT_EQ(FinalScore(c.points, c.singles), c.final) << c.points << " " << c.singles;
}

// Levels compare by the goals they meet, and only on equal goals by their score.
TEST(Scoring, LevelTalliesOrderGoalsFirstThenScore) {
    const struct {
        LevelTally lower, higher;
    } cases[] = {
        {{0, 5000}, {1, -500}},
        {{5, 100}, {5, 200}},
        {{3, -200}, {3, -100}},
        {{2, INT_MAX}, {3, INT_MIN}},
        {{0, -1}, {0, 0}},
    };
    for (const auto& c : cases) {
        EXPECT_LT(c.lower, c.higher) << c.lower.goalsMet << "/" << c.lower.score;
        EXPECT_GT(c.higher, c.lower);
        EXPECT_NE(c.lower, c.higher);
    }
    EXPECT_EQ((LevelTally{4, -7}), (LevelTally{4, -7}));
}

// One move on a small board in each mode; the figures of the move only.
struct MoveCase {
    const char* name;
    GameMode mode;
    std::vector<std::string> bottomRows;
    Cell cell;
    Seat seat;
    int score;      // GameState::score afterwards (Practice, Level), or the seat's score
    int singles;
};

class ScoringMove : public ::testing::TestWithParam<MoveCase> {};

TEST_P(ScoringMove, ScoresTheModesWay) {
    const MoveCase& c = GetParam();
    Game game;
    game.board = BoardFromBottomRows(c.bottomRows);
    game.state.columnCount = CountNonEmptyColumns(game.board);
    game.state.goals = GoalsForLevel(1);
    SelectAt(game, c.cell);
    NullMoveView view;
    ExecuteMove(game, {c.mode, c.seat, kShownMoveFrames, false}, view);
    if (ScoresBySeats(c.mode)) {
        EXPECT_EQ(game.seats[c.seat].score, c.score);
    } else {
        EXPECT_EQ(game.state.score, c.score);
    }
    EXPECT_EQ(game.state.singlesCount, c.singles);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, ScoringMove,
    ::testing::Values(
        MoveCase{"PracticeSingleAloneInColumn", GameMode::Practice, {"3100000000"}, {2, 10}, kSeat1, -75, 1},
        MoveCase{"PracticePair", GameMode::Practice, {"3110000000", "2220000000"}, {2, 9}, kSeat1, 4, 0},
        MoveCase{"PracticeThreeColumns", GameMode::Practice, {"1114000000"}, {1, 10}, kSeat1, 20 + 150, 0},
        MoveCase{"LevelTriple", GameMode::Level, {"1112000000", "2222000000"}, {1, 9}, kSeat1, 20, 0},
        MoveCase{"VersusOwnSingleColumn", GameMode::Versus, {"1200000000"}, {1, 10}, kSeat1, -200 + 25, 0},
        MoveCase{"VersusOtherSingle", GameMode::Versus, {"1200000000", "1300000000"}, {2, 9}, kSeat1, -100, 0},
        MoveCase{"VersusOwnPair", GameMode::Versus, {"2200000000", "3300000000"}, {1, 9}, kSeat2, 8, 0},
        MoveCase{"VersusOwnTriple", GameMode::Versus, {"3330000000", "4440000000"}, {1, 9}, kSeat3, 40, 0},
        MoveCase{"VersusOtherTriple", GameMode::Versus, {"3330000000", "4440000000"}, {1, 9}, kSeat1, 20, 0},
        MoveCase{"EmailOwnSingleColumn", GameMode::Email, {"1200000000"}, {1, 10}, kSeat1, -200 + 25, 0},
        MoveCase{"EmailOtherTriple", GameMode::Email, {"3330000000", "4440000000"}, {1, 9}, kSeat1, 20, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(Scoring, LevelStatisticsFollowEveryMove) {
    Game game;
    game.board = BoardFromBottomRows({"2000000000", "1100000000", "3114000000"});
    game.state.columnCount = 4;
    NullMoveView view;
    const MoveContext level{GameMode::Level, kSeat1, kShownMoveFrames, false};
    SelectAt(game, {4, 10});  // a Single emptying column 4
    ExecuteMove(game, level, view);
    SelectAt(game, {1, 9});   // four Orange pieces emptying columns 2 and 3
    ExecuteMove(game, level, view);
    const LevelStatistics& s = game.state.stats;
    EXPECT_EQ(s.levelSingles, 1);
    EXPECT_EQ(s.levelCombos, 2);
    EXPECT_EQ(s.levelBiggestCombo, 4);
    EXPECT_EQ(s.levelBiggestColumnBonus, 2);
    EXPECT_EQ(s.levelScore, -100 + 25 + 44 + 75);
    EXPECT_EQ(s.overallScore, s.levelScore);
    EXPECT_EQ(game.state.score, s.overallScore);  // score takes the bonus through the closing
    EXPECT_EQ(s.overallBiggestColumnBonus, 2);
}

TEST(Scoring, NoSinglesBonuses) {
    GameState practice;
    practice.score = 500;
    ApplyPracticeNoSinglesBonus(practice);
    EXPECT_EQ(practice.score, 1000);
    practice.singlesCount = 1;
    ApplyPracticeNoSinglesBonus(practice);
    EXPECT_EQ(practice.score, 1000);

    GameState level;
    level.stats.overallScore = 1700;  // 1200 from earlier levels, 500 from this one
    level.stats.levelScore = 500;
    ApplyLevelNoSinglesBonus(level);
    EXPECT_EQ(level.stats.levelScore, 1000);
    EXPECT_EQ(level.stats.overallScore, 2200);
    EXPECT_EQ(level.score, 2200);
    level.stats.levelSingles = 1;
    ApplyLevelNoSinglesBonus(level);
    EXPECT_EQ(level.stats.levelScore, 1000);
    EXPECT_EQ(level.score, 2200);
}

TEST(Scoring, ManySinglesGoBelowZero) {
    Game game;
    game.board = BoardFromBottomRows({"1212121212"});
    game.state.columnCount = 10;
    NullMoveView view;
    for (int column : {10, 9}) {
        SelectAt(game, {column, 10});
        ExecuteMove(game, {}, view);
    }
    EXPECT_EQ(game.state.score, 2 * (-100 + 25));
}

}  // namespace
}  // namespace kobble
