// SPDX-License-Identifier: GPL-3.0-or-later
// Level Mode: goals table, fixed boards, qualification at the limits and the verdicts.
#include <gtest/gtest.h>

#include "rules/Deal.h"
#include "rules/Levels.h"
#include "rules_test_support.h"

namespace kobble {
namespace {

// Checks Level Mode from the goals through the deal to the verdict. StartLevel sets the level's
// goals and clears its statistics, play fills those in, and EndLevel applies the final bonus,
// judges the five goals and picks a message and sound. Random results are checked with two
// generators of equal seed, one given to the code and one used to work out the answer. The number
// and order of draws is therefore part of what these tests fix, and an extra draw would break
// them.
TEST(LevelGoalsTable, FixedLevelsAndTheFormulaAfterTen) {
    EXPECT_EQ(GoalsForLevel(1), (LevelGoals{12, 10, 2, 100, 1000}));
    EXPECT_EQ(GoalsForLevel(9), (LevelGoals{5, 25, 5, 50, 4250}));
    EXPECT_EQ(GoalsForLevel(10), (LevelGoals{4, 25, 6, 50, 3501}));
    EXPECT_EQ(GoalsForLevel(11), (LevelGoals{5, 25, 5, 50, 4500}));
    EXPECT_EQ(GoalsForLevel(12).scoreGoal, 4750);
    // From level 11 on, the score goal grows by 250 a level: 4500 + 15 * 250 = 8250 at level 26.
    EXPECT_EQ(GoalsForLevel(26), (LevelGoals{5, 25, 5, 50, 8250}));
}

TEST(LevelBoards, FixedBoardsOnOneThreeSixTenAndRandomElsewhere) {
    std::mt19937 rng(7);
    Board board;
    DealLevelBoard(board, 1, rng);
    EXPECT_EQ(BoardDigits(board).substr(0, 10), "4214431412");
    // Of the 100 digits, the first ten are the top row and those from index 90 the bottom row.
    EXPECT_EQ(BoardDigits(board).substr(90), "1112111421");
    DealLevelBoard(board, 10, rng);
    EXPECT_EQ(BoardDigits(board).substr(90), "1241223311");
    for (int level : {1, 3, 6, 10}) EXPECT_TRUE(HasFixedLevelBoard(level));
    for (int level : {2, 4, 11}) EXPECT_FALSE(HasFixedLevelBoard(level));
    Board a, b;
    std::mt19937 first(3), second(3);
    DealLevelBoard(a, 2, first);
    DealRandomBoard(b, second);
    // Level 2 has no fixed board, so it must use up the generator exactly as a plain random deal
    // does.
    EXPECT_EQ(a, b);
    EXPECT_TRUE(CheckBoardInvariants(a).ok());
    EXPECT_EQ(CountNonEmptyColumns(a), 10);
}

TEST(Deal, AnOwedBoardIsDealtAndKeepsTheScores) {
    std::mt19937 rng(5), same(5);
    Game game;
    game.state.score = 120;
    game.state.singlesCount = 1;
    // A stale count from the finished board; the deal has to set it back to 10, or later column
    // closing would start from a wrong number.
    game.state.columnCount = 3;
    DealOwedBoard(game, rng);
    Board expected;
    DealRandomBoard(expected, same);
    EXPECT_EQ(game.board, expected);
    EXPECT_EQ(game.state.columnCount, 10);
    EXPECT_EQ(game.state.score, 120);
    EXPECT_EQ(game.state.singlesCount, 1);
}

TEST(LevelStart, LevelOneResetsTheGameLaterLevelsOnlyTheLevel) {
    std::mt19937 rng(1);
    Game game;
    game.state.score = 900;
    game.state.stats.overallScore = 900;
    game.state.stats.levelScore = 300;
    game.state.singlesCount = 2;
    StartLevel(game, 2, rng);
    EXPECT_EQ(game.state.score, 900);
    EXPECT_EQ(game.state.stats.overallScore, 900);
    // Only the level's share is cleared; the running totals carry on into level 2.
    EXPECT_EQ(game.state.stats.levelScore, 0);
    EXPECT_EQ(game.state.singlesCount, 2);
    StartLevel(game, 1, rng);
    EXPECT_EQ(game.state.stats, LevelStatistics{});
    EXPECT_EQ(game.state.score, 0);
    EXPECT_EQ(game.state.goals, GoalsForLevel(1));
}

// Level 1's goals: at most 12 Singles and 100 moves, at least 10, 2 columns and 1000 points.
struct QualifyCase {
    const char* name;
    LevelStatistics stats;
    // How many of the five goals are met; a level is won only with all five.
    int goalsMet;
};

class LevelQualification : public ::testing::TestWithParam<QualifyCase> {};

TEST_P(LevelQualification, JudgesAtTheExactLimits) {
    GameState state;
    state.goals = GoalsForLevel(1);
    state.stats = GetParam().stats;
    EXPECT_EQ(GoalsMet(state), GetParam().goalsMet);
    EXPECT_EQ(IsLevelQualified(state), GetParam().goalsMet == 5);
}

// All five parameters are int, so a swapped pair still compiles. The order also differs from
// LevelGoals: score comes first here and last there.
LevelStatistics Stats(int score, int singles, int combos, int biggest, int columns) {
    LevelStatistics s;
    s.levelScore = score;
    s.levelSingles = singles;
    s.levelCombos = combos;
    s.levelBiggestCombo = biggest;
    s.levelBiggestColumnBonus = columns;
    return s;
}

// The limits themselves count as met: 12 Singles pass and 13 fail. Each case between the first and
// the last moves one value a single step past its limit, so exactly one goal is lost.
INSTANTIATE_TEST_SUITE_P(
    Cases, LevelQualification,
    ::testing::Values(QualifyCase{"AllAtLimits", Stats(1000, 12, 100, 10, 2), 5},
                      QualifyCase{"OneSingleTooMany", Stats(1000, 13, 100, 10, 2), 4},
                      QualifyCase{"OneMoveTooMany", Stats(1000, 12, 101, 10, 2), 4},
                      QualifyCase{"ScoreOneShort", Stats(999, 12, 100, 10, 2), 4},
                      QualifyCase{"ComboOneShort", Stats(1000, 12, 100, 9, 2), 4},
                      QualifyCase{"ColumnsOneShort", Stats(1000, 12, 100, 10, 1), 4},
                      QualifyCase{"AllMissed", Stats(0, 13, 101, 9, 1), 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(LevelEnd, NoSinglesDoublingCanQualify) {
    std::mt19937 rng(5);
    GameState state;
    state.goals = GoalsForLevel(1);
    // 600 points miss the goal of 1000, but with no Singles the score doubles to 1200. The
    // doubling must come before the judging, or this level would fail.
    state.stats = Stats(600, 0, 40, 12, 3);
    state.stats.overallScore = 600;
    const LevelVerdict v = EndLevel(state, rng);
    EXPECT_TRUE(v.qualified);
    EXPECT_EQ(v.verdict, Verdict::Qualified);
    EXPECT_EQ(state.stats.levelScore, 1200);
    EXPECT_EQ(state.score, 1200);
    EXPECT_EQ(v.sound, SoundEffect::Cheers);
}

TEST(LevelEnd, VerdictMessages) {
    std::mt19937 rng(11);
    // Levels 5 and 25 have messages of their own, so no list is needed to work out the answer.
    EXPECT_EQ(LevelVerdictMessage(Verdict::Qualified, 0, 5, rng), "You just completed level 5  :)");
    EXPECT_EQ(LevelVerdictMessage(Verdict::Qualified, 0, 25, rng), "You are the Kobble Master!!  :)");
    std::mt19937 a(11), b(11);
    const std::string picked = LevelVerdictMessage(Verdict::Qualified, 0, 7, a);
    const char* qualified[] = {"Well done!  Now off to the next level...",
                               "Very nicely done!  Try the next level...",
                               "Was that too easy?  Try the next level!!",
                               "Can you make it past the next level??",
                               "All goals satisfied!!  Off to the next level..."};
    // The index is one draw modulo the list's length, so adding or reordering messages changes
    // which one a seed gives.
    EXPECT_EQ(picked, qualified[b() % 5]);
    // Missing all five draws from the last list, missing two from the second.
    std::mt19937 c(4), d(4);
    const char* lastList[] = {"Nice try, but you did not qualify for the next level",
                              "You might want to try another strategy next time!",
                              "Were you trying to lose that level??",
                              "Practice makes perfect - and you need practice!!"};
    // The arguments are the goals missed, then the level: 5 missed on level 3.
    EXPECT_EQ(LevelVerdictMessage(Verdict::Failed, 5, 3, c), lastList[d() % 4]);
    std::mt19937 e(9), f(9);
    const char* secondList[] = {"Nice try, but you did not qualify for the next level",
                                "Good attempt, but two goals were not satisfied",
                                "Practice makes perfect, better luck next time!",
                                "A little more practice and you will beat that level"};
    EXPECT_EQ(LevelVerdictMessage(Verdict::Failed, 2, 3, e), secondList[f() % 4]);
}

}  // namespace
}  // namespace kobble
