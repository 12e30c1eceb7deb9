// SPDX-License-Identifier: GPL-3.0-or-later
// The expert search: the optimum on small boards (against an exhaustive search through the game's own
// rules), only legal plans that clear the board and score what they claim, and the same answer twice.
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <map>
#include <optional>
#include <string>
#include <vector>
#include <random>

#include <nlohmann/json.hpp>

#include "PieceNames.h"
#include "computer/ExpertBoard.h"
#include "computer/ExpertEndgame.h"
#include "computer/ExpertSearch.h"
#include "platform/Process.h"
#include "rules/Deal.h"
#include "rules/Move.h"
#include "rules/Scoring.h"

namespace kobble {
namespace {

// The best points still to be earned from a board: with any moves, and (when the board can be cleared
// that way) without a Single. The final score is either the points plus the first, or twice the
// points plus the second; trying every Combo at every move through the game's own rules.
struct Best {
    int any = INT32_MIN;
    std::optional<int> clean;
};

Best ExhaustiveBest(const Board& board, std::map<std::string, Best>& memo) {
    if (IsBoardEmpty(board)) return {0, 0};
    const std::string key = BoardDigits(board);
    if (const auto found = memo.find(key); found != memo.end()) return found->second;
    Best best;
    std::array<std::array<bool, kBoardCells>, kBoardCells> tried{};  // one try per Combo: its cells are marked once tried
    NullMoveView quiet;
    MoveContext context;
    context.frames = 0;
    for (int column = 1; column <= kPlaySize; ++column) {
        for (int row = 1; row <= kPlaySize; ++row) {
            if (board[column][row] == Empty || tried[column][row]) continue;
            Game next;
            next.board = board;
            next.state.columnCount = CountNonEmptyColumns(board);
            SelectAt(next, {column, row});
            for (int c = 1; c <= kPlaySize; ++c)
                for (int r = 1; r <= kPlaySize; ++r)
                    if (next.board[c][r].selected()) tried[c][r] = true;
            const bool single = next.state.selectedComboSize == 1;
            ExecuteMove(next, context, quiet);
            const int points = next.state.score;
            const Best rest = ExhaustiveBest(next.board, memo);
            best.any = std::max(best.any, points + rest.any);
            if (!single && rest.clean) best.clean = std::max(best.clean.value_or(INT32_MIN), points + *rest.clean);
        }
    }
    memo[key] = best;
    return best;
}

int OptimalScore(const Board& board) {
    std::map<std::string, Best> memo;
    const Best best = ExhaustiveBest(board, memo);
    return best.clean ? std::max(best.any, 2 * *best.clean) : best.any;
}

// Pieces in the bottom-left width x height corner, in the given number of colours.
Board SmallBoard(std::mt19937& rng, int width, int height, int colours) {
    Board board;
    for (int column = 1; column <= width; ++column)
        for (int row = kPlaySize - height + 1; row <= kPlaySize; ++row)
            board[column][row] = DigitPiece(static_cast<int>(rng() % static_cast<unsigned>(colours)) + 1);
    return board;
}

#ifdef KOBBLE_BIT_INSTRUCTIONS
bool HasBitInstructions() {
    return __builtin_cpu_supports("popcnt") && __builtin_cpu_supports("bmi") && __builtin_cpu_supports("bmi2");
}
[[gnu::target("popcnt,bmi,bmi2")]] expert::Cells NthCellWithBitInstructions(expert::Cells set, int n) {
    return expert::NthCell<true>(set, n);
}
[[gnu::target("popcnt,bmi,bmi2")]] int CountWithBitInstructions(expert::Cells set) { return set.Count<true>(); }
#endif

// A trial game picks its random piece with NthCell: it must be the n-th lowest cell of the set, for
// sets of every density and either word, in the portable build and the one for the processor's bit
// instructions alike (or the two would play different games).
TEST(ExpertBoardTest, NthCellIsTheNthLowestCell) {
#ifdef KOBBLE_BIT_INSTRUCTIONS
    const bool bitInstructions = HasBitInstructions();
#endif
    std::mt19937_64 rng(7);
    for (int trial = 0; trial < 2000; ++trial) {
        const std::uint64_t density = rng();
        expert::Cells set{rng() & (trial % 3 == 0 ? density : ~std::uint64_t{0}), rng() & density};
        set = set & expert::Cells{expert::kWordCells, expert::kWordCells};
        if (trial % 7 == 0) set.low = 0;
        int n = 0;
        for (expert::Cells left = set; left.Any(); ++n) {
            const expert::Cells lowest = expert::LowestCell(left);
            ASSERT_EQ(expert::NthCell(set, n), lowest) << "trial " << trial << ", n " << n;
#ifdef KOBBLE_BIT_INSTRUCTIONS
            if (bitInstructions) {
                ASSERT_EQ(NthCellWithBitInstructions(set, n), lowest) << "trial " << trial << ", n " << n;
            }
#endif
            left = left.Without(lowest);
        }
        ASSERT_EQ(n, set.Count());
#ifdef KOBBLE_BIT_INSTRUCTIONS
        if (bitInstructions) {
            ASSERT_EQ(CountWithBitInstructions(set), n);
        }
#endif
    }
}

// The cells of `within` joined to `seed` through `within`, found one cell at a time on a grid.
expert::Cells ReferenceFill(expert::Cells seed, expert::Cells within) {
    const auto has = [](expert::Cells set, int column, int height) { return (set & expert::SingleCell(column, height)).Any(); };
    std::vector<std::pair<int, int>> todo;
    expert::Cells filled;
    for (int column = 0; column < kPlaySize; ++column)
        for (int height = 0; height < kPlaySize; ++height)
            if (has(seed, column, height)) todo.emplace_back(column, height);
    while (!todo.empty()) {
        const auto [column, height] = todo.back();
        todo.pop_back();
        if (column < 0 || column >= kPlaySize || height < 0 || height >= kPlaySize) continue;
        if (!has(within, column, height) || has(filled, column, height)) continue;
        filled |= expert::SingleCell(column, height);
        constexpr std::array<std::pair<int, int>, 4> kSteps{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}}};
        for (const auto& [dc, dh] : kSteps) todo.emplace_back(column + dc, height + dh);
    }
    return filled;
}

// The flood that finds every group of every trial game: against a plain fill, on random sets of
// every density (sparse ones are many small groups, dense ones long winding ones across both words),
// from one seed cell and from several.
TEST(ExpertBoardTest, FloodFindsWhatAPlainFillFinds) {
    std::mt19937_64 rng(23);
    for (int trial = 0; trial < 3000; ++trial) {
        expert::Cells within;
        const unsigned percent = 20 + static_cast<unsigned>(trial % 8) * 10;
        for (int column = 0; column < kPlaySize; ++column)
            for (int height = 0; height < kPlaySize; ++height)
                if (rng() % 100 < percent) within |= expert::SingleCell(column, height);
        if (!within.Any()) continue;
        expert::Cells seed = expert::NthCell(within, static_cast<int>(rng() % static_cast<unsigned>(within.Count())));
        if (trial % 3 == 0) seed |= expert::NthCell(within, static_cast<int>(rng() % static_cast<unsigned>(within.Count())));
        ASSERT_EQ(expert::Flood(seed, within), ReferenceFill(seed, within)) << "trial " << trial;
    }
}

// A trial game finds its random piece's colour from the colours' bits: it must be the colour the
// piece has, on boards of every size and colour count.
TEST(ExpertBoardTest, SameColourIsThePiecesOfTheCellsColour) {
    std::mt19937 rng(31);
    for (int trial = 0; trial < 200; ++trial) {
        const expert::FastBoard board(SmallBoard(rng, 1 + trial % kPlaySize, 1 + (trial / 3) % kPlaySize, 1 + trial % 4));
        const expert::Cells occupied = board.Occupied();
        for (int n = 0; n < occupied.Count(); ++n) {
            const expert::Cells cell = expert::NthCell(occupied, n);
            ASSERT_EQ(board.SameColour(cell), board.Colour(board.ColourAt(cell))) << "trial " << trial << ", n " << n;
        }
    }
}

#ifdef KOBBLE_BIT_INSTRUCTIONS
[[gnu::target("popcnt,bmi,bmi2")]] int RemoveWithBitInstructions(expert::FastBoard& board, expert::Cells group) {
    return board.RemoveWithBitInstructions(group);
}

// Trial games remove by bit extract and deposit where the processor has them: every removal must
// leave the board, and empty the columns, that the plain removal does, or the two builds would play
// different games. Boards of every size, random groups (Singles too) to the end.
TEST(ExpertBoardTest, RemovalByBitInstructionsMatchesThePlainOne) {
    if (!HasBitInstructions()) GTEST_SKIP() << "no BMI2 on this processor";
    std::mt19937 rng(11);
    for (int trial = 0; trial < 300; ++trial) {
        const int width = 1 + trial % kPlaySize;
        const int height = 1 + (trial / kPlaySize) % kPlaySize;
        expert::FastBoard plain(SmallBoard(rng, width, height, 2 + trial % 3));
        for (int move = 0; !plain.Empty(); ++move) {
            const expert::Cells cell = expert::NthCell(plain.Occupied(), static_cast<int>(rng() % plain.Pieces()));
            const expert::Cells group = plain.GroupAt(cell);
            expert::FastBoard fast = plain;
            const int emptied = plain.Remove(group);
            ASSERT_EQ(RemoveWithBitInstructions(fast, group), emptied) << "trial " << trial << ", move " << move;
            ASSERT_EQ(fast, plain) << "trial " << trial << ", move " << move;
        }
    }
}
#endif

// The nested search leaves alone every position whose ceiling cannot beat its best line: a ceiling
// ever below what a board can still earn, or calling a board that can be cleared without a Single
// hopeless, would cut off better lines. Against the exact endgame on boards of every shape, two to
// four colours, and on the boards met on the way to clearing them.
TEST(ExpertEndgameTest, TheCeilingIsNeverBelowWhatABoardCanStillEarn) {
    std::mt19937 rng(5);
    for (int trial = 0; trial < 400; ++trial) {
        expert::Endgame endgame;
        const int width = 1 + trial % 7;
        const int height = 1 + (trial / 7) % std::max(1, 20 / width);
        expert::FastBoard board(SmallBoard(rng, width, std::min(height, kPlaySize), 2 + trial % 3));
        while (!board.Empty()) {
            expert::Endgame::Best best;
            ASSERT_TRUE(endgame.Solve(board, best));
            const expert::Ceiling ceiling = expert::PointsCeiling(board);
            EXPECT_GE(ceiling.points, best.any) << "trial " << trial;
            if (best.clean != INT_MIN) {
                EXPECT_TRUE(ceiling.clean) << "trial " << trial;
                EXPECT_GE(ceiling.points, best.clean) << "trial " << trial;
            }
            board.Remove(board.GroupAt(expert::NthCell(board.Occupied(), static_cast<int>(rng() % board.Pieces()))));
        }
    }
}

TEST(ExpertSearchTest, FindsTheOptimumOfSmallBoards) {
    std::mt19937 rng(2024);
    struct Size {
        int width, height, colours;
    };
    // Up to 20 pieces the search finishes exactly; more need its playouts first.
    for (const Size size : {Size{3, 3, 3}, Size{4, 4, 4}, Size{5, 3, 4}, Size{5, 4, 4}}) {
        for (int n = 0; n < 6; ++n) {
            const Board board = SmallBoard(rng, size.width, size.height, size.colours);
            PlayoutBudget budget(6000);
            EXPECT_EQ(FindExpertPlan(board, {}, budget).score, OptimalScore(board)) << BoardDigits(board);
        }
    }
}

TEST(ExpertSearchTest, PlansAreLegalClearTheBoardAndScoreWhatTheyClaim) {
    std::mt19937 rng(7);
    for (int n = 0; n < 12; ++n) {
        Board board;
        DealRandomBoard(board, rng);
        // Also from boards part-way through a game: the greedy first moves leave holes and short columns.
        for (int moves = 0; moves < n; ++moves) {
            PlayoutBudget budget(200);
            const ExpertPlan head = FindExpertPlan(board, {}, budget);
            Game game;
            game.board = board;
            game.state.columnCount = CountNonEmptyColumns(board);
            SelectAt(game, head.moves[0].cell);
            NullMoveView quiet;
            ExecuteMove(game, MoveContext{}, quiet);
            board = game.board;
        }
        PlayoutBudget budget(1500);
        const ExpertPlan plan = FindExpertPlan(board, {}, budget);
        const PlanCheck check = PlayPlan(board, plan.moves);
        EXPECT_TRUE(check.legal) << BoardDigits(board);
        EXPECT_TRUE(check.cleared) << BoardDigits(board);
        EXPECT_EQ(check.score, plan.score) << BoardDigits(board);
        EXPECT_EQ(plan.playouts, 1500);
    }
}

TEST(ExpertSearchTest, TheSameBoardGetsTheSameAnswerAndAnEmptyBoardNone) {
    std::mt19937 rng(11);
    Board board;
    DealRandomBoard(board, rng);
    PlayoutBudget once(1000), twice(1000);
    const ExpertPlan first = FindExpertPlan(board, {}, once);
    const ExpertPlan second = FindExpertPlan(board, {}, twice);
    EXPECT_EQ(first.moves, second.moves);
    EXPECT_EQ(first.score, second.score);
    PlayoutBudget budget(1000);
    EXPECT_TRUE(FindExpertPlan(Board{}, {}, budget).moves.empty());
}

TEST(ExpertSearchTest, PlayPlanStopsAtAMoveOnAnEmptyCell) {
    Board board;
    board[1][kPlaySize] = Orange;
    const PlanCheck check = PlayPlan(board, {{{1, kPlaySize}, Seat(1)}, {{1, kPlaySize}, Seat(1)}});
    EXPECT_FALSE(check.legal);
    EXPECT_FALSE(check.cleared);
}

TEST(ExpertSearchTest, KobbleToolSolvePrintsAPlanThatReplaysToItsScore) {
    std::mt19937 rng(5);
    Board board;
    DealRandomBoard(board, rng);
    const ProcessResult run =
        RunProcess({KOBBLE_TOOL_BINARY, "solve", "--board", BoardDigits(board), "--mode", "level", "--playouts", "300"});
    ASSERT_EQ(run.exitStatus, 0);
    const auto out = nlohmann::json::parse(run.output);
    std::vector<MoveRecord> moves;
    for (const auto& m : out["moves"]) moves.push_back({{m["column"].get<int>(), m["row"].get<int>()}, kSeat1});
    EXPECT_EQ(out["mode"], "level");
    EXPECT_EQ(out["playouts"], 300);
    EXPECT_EQ(out["score"].get<int>(), PlayPlan(board, moves, LevelStart(1)).score);
    PlayoutBudget budget(300);
    EXPECT_EQ(out["score"].get<int>(), FindExpertPlan(board, LevelStart(1), budget).score);
    for (const auto& bad : {std::vector<std::string>{"--board", "12"}, {"--board", BoardDigits(board), "--mode", "versus"},
                            {"--board", BoardDigits(board), "--ms", "0"}}) {
        std::vector<std::string> argv{KOBBLE_TOOL_BINARY, "solve"};
        argv.insert(argv.end(), bad.begin(), bad.end());
        EXPECT_EQ(RunProcess(argv).exitStatus, 2) << bad.back();
    }
}

}  // namespace
}  // namespace kobble
