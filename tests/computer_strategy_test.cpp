// SPDX-License-Identifier: GPL-3.0-or-later
// The four strategies: their edge cases, and agreement with a cell-by-cell marking of the board.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "PieceNames.h"
#include "computer/Strategies.h"
#include "rules/Deal.h"
#include "rules/Move.h"
#include "rules/Scoring.h"
#include "rules_test_support.h"

namespace kobble {
namespace {

using test::BoardFromBottomRows;

using test::SeatsOf;

// --- the strategies done the long way: marking each candidate on the board itself ---

int MarkCandidate(Board& board, int c, int r) {
    board[c][r] = board[c][r].Selected();
    return MarkGroup(board, {c, r});
}

Cell MarkingGreedy(Board board, int seat) {
    Cell chosen;
    int best = -202;
    for (int r = 1; r <= 10; ++r) {
        for (int c = 1; c <= 10; ++c) {
            const int colour = board[c][r].Code();
            if (colour == Empty.Code()) continue;
            const int m = MarkCandidate(board, c, r);
            int value = m > 0 ? ComboValue(m) : -100;
            if (colour == seat) value *= 2;
            ClearSelection(board);
            if (value > best) {
                best = value;
                chosen = {c, r};
            }
        }
    }
    return chosen.column == 0 ? Cell{1, 10} : chosen;
}

Cell MarkingLargestOf(Board board, int target, int best) {
    Cell chosen;
    for (int r = 1; r <= 10; ++r) {
        for (int c = 1; c <= 10; ++c) {
            if (board[c][r].Code() != target) continue;
            const int m = MarkCandidate(board, c, r);
            ClearSelection(board);
            if (m > best) {
                best = m;
                chosen = {c, r};
            }
        }
    }
    return chosen.column == 0 ? Cell{1, 10} : chosen;
}

Cell MarkingLookAhead(Board board, const Seats& seats, int seat) {
    const int columns = CountNonEmptyColumns(board);
    Cell chosen{1, 10};
    int bestMax = 0;
    int bestOwn = 0;
    for (int r = 1; r <= 10; ++r) {
        for (int c = 1; c <= 10; ++c) {
            if (board[c][r] == Empty) continue;
            const Board saved = board;
            const int f = MarkCandidate(board, c, r);
            RemoveSelected(board, board[c][r]);
            CloseColumns(board, columns);
            ClearSelection(board);
            // The colour of the seat moving next (seat k plays colour k), -1 when none.
            const std::optional<Seat> nextSeat = NextSeat(board, seats, Seat(seat));
            const int next = nextSeat ? nextSeat->Number() : -1;
            int largest = -3;
            bool nextOwns = false;
            for (int r2 = 1; r2 <= 10; ++r2) {
                for (int c2 = 1; c2 <= 10; ++c2) {
                    const int v = board[c2][r2].Code();
                    if (v == Empty.Code()) continue;
                    const int count = MarkCandidate(board, c2, r2);  // marks stay
                    if (count > largest) {
                        largest = count;
                        nextOwns = v == next;
                    } else if (count == largest && v == next && f > 0) {
                        nextOwns = true;
                    }
                }
            }
            if (largest > bestMax || (largest == bestMax && nextOwns && f >= bestOwn)) {
                bestMax = largest;
                bestOwn = f;
                chosen = {c, r};
            }
            board = saved;
        }
    }
    return chosen;
}

// Strategy 2's colour: the most pieces, the lowest colour on a tie.
int MostCommonColour(const Board& board) {
    const PieceCounts n = CountPieces(board);
    int target = 1;
    for (int k = 2; k <= 4; ++k) if (n[k] > n[target]) target = k;
    return target;
}

// Strategy 3's colour: the fewest pieces of a colour still on the board, the lowest on a tie.
int RarestColour(const Board& board) {
    const PieceCounts n = CountPieces(board);
    int target = 1;
    while (target < 4 && n[target] == 0) ++target;
    for (int k = 2; k <= 4; ++k) if (n[k] < n[target] && n[k] >= 1) target = k;
    return target;
}

Cell MarkingChoice(const Board& board, const Seats& seats, int seat, int strategy) {
    switch (strategy) {
        case 2: return MarkingLargestOf(board, MostCommonColour(board), -200);
        case 3: return MarkingLargestOf(board, RarestColour(board), -201);
        case 4: {
            const std::optional<Seat> next = NextSeat(board, seats, Seat(seat));
            if (next && (SeatKindNumber(seats[*next].kind) == 1 || SeatKindNumber(seats[*next].kind) == 4))
                return MarkingLookAhead(board, seats, seat);
            return MarkingGreedy(board, seat);
        }
        default: return MarkingGreedy(board, seat);
    }
}

// Boards from full to nearly empty: a random deal, then some greedy moves.
std::vector<Board> SampleBoards() {
    std::vector<Board> boards;
    std::mt19937 rng(2024);
    for (int deal = 0; deal < 12; ++deal) {
        Game game;
        DealRandomBoard(game.board, rng);
        NullMoveView view;
        for (int move = 0; !IsBoardEmpty(game.board); ++move) {
            if (move % 3 == 0) boards.push_back(game.board);
            const Cell cell = ChooseMove(game.board, game.seats, Seat(1 + move % 4), kStrategies[static_cast<std::size_t>(move % 3)]);
            SelectAt(game, cell);
            ExecuteMove(game, {}, view);
        }
    }
    return boards;
}

TEST(Strategies, AgreeWithMarkingTheBoardCellByCell) {
    const Seats lookAhead = SeatsOf(4, {4, 1, 4, 1});
    const Seats threeSeats = SeatsOf(3, {4, 4, 2, -1});
    for (const Board& board : SampleBoards()) {
        for (int strategy = 1; strategy <= 4; ++strategy) {
            for (int seat = 1; seat <= 3; ++seat) {
                for (const Seats* seats : {&lookAhead, &threeSeats}) {
                    EXPECT_EQ(ChooseMove(board, *seats, Seat(seat), *StrategyFromNumber(strategy)),
                              MarkingChoice(board, *seats, seat, strategy))
                        << BoardDigits(board) << " strategy " << strategy << " seat " << seat;
                }
            }
        }
    }
}

struct EdgeCase {
    const char* name;
    std::vector<std::string> bottomRows;
    int seat;
    int strategy;
    std::array<int, 4> types;
    Cell expected;
};

class StrategyEdges : public ::testing::TestWithParam<EdgeCase> {};

TEST_P(StrategyEdges, PickTheDocumentedCell) {
    const EdgeCase& c = GetParam();
    const Board board = BoardFromBottomRows(c.bottomRows);
    EXPECT_EQ(ChooseMove(board, SeatsOf(4, c.types), Seat(c.seat), *StrategyFromNumber(c.strategy)), c.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Cases, StrategyEdges,
    ::testing::Values(
        // A pair of one's own colour (8) beats another colour's triple (4).
        EdgeCase{"GreedyOwnPairOverTriple", {"3331100000"}, 1, 1, {0, 1, 1, 1}, {4, 10}},
        // Pairs and triples both value 4: the first in scan order stays.
        EdgeCase{"GreedyPairEqualsTriple", {"2233300000"}, 1, 1, {0, 1, 1, 1}, {1, 10}},
        // A group of four (20) beats a triple.
        EdgeCase{"GreedyFourBeatsTriple", {"2223333000"}, 1, 1, {0, 1, 1, 1}, {4, 10}},
        // All Singles: the first piece not of its own colour (-100 beats -200).
        EdgeCase{"GreedyAllSingles", {"1212121212"}, 1, 1, {0, 1, 1, 1}, {2, 10}},
        // Rows are scanned from the top.
        EdgeCase{"GreedyScansRowsFirst", {"3000000000", "1200000000"}, 2, 1, {0, 1, 1, 1}, {1, 9}},
        EdgeCase{"MostCommonTieGoesLow", {"2211000000"}, 1, 2, {0, 1, 1, 1}, {3, 10}},
        EdgeCase{"MostCommonLargestGroup", {"2000000000", "2302200000"}, 1, 2, {0, 1, 1, 1}, {1, 9}},
        EdgeCase{"RarestWithoutColourOne", {"2223340000"}, 1, 3, {0, 1, 1, 1}, {6, 10}},
        EdgeCase{"RarestMayBeOwn", {"2212200000"}, 1, 3, {0, 1, 1, 1}, {3, 10}},
        // Next seat human: strategy 4 plays greedy.
        EdgeCase{"LookAheadBeforeHuman", {"1342000000"}, 1, 4, {4, 0, 4, 4}, {2, 10}},
        // Every candidate leaves only Singles and the tie rule never holds: (1, 10).
        EdgeCase{"LookAheadFallsBack", {"1342000000"}, 1, 4, {4, 4, 4, 4}, {1, 10}},
        // Removing the 3 joins the two 1s: the only candidate leaving a pair.
        EdgeCase{"LookAheadLeavesLargest", {"1312000000"}, 2, 4, {4, 4, 4, 4}, {2, 10}}),
    [](const auto& info) { return std::string(info.param.name); });

// The group marked from a cell, the cell itself not counted (as MarkGroup counts).
int GroupAt(Board board, int c, int r) { return MarkCandidate(board, c, r); }

int LargestGroupOf(const Board& board, int colour) {
    int largest = -1;
    for (int r = 1; r <= 10; ++r)
        for (int c = 1; c <= 10; ++c)
            if (board[c][r].Code() == colour) largest = std::max(largest, GroupAt(board, c, r));
    return largest;
}

// Whatever the strategy and seat, the chosen cell holds a piece, so clicking it is a move. The
// colour strategies pick their colour's largest group, whichever seat asks.
TEST(Strategies, ChooseAPieceOfTheStrategysColour) {
    const Seats seats = SeatsOf(4, {4, 1, 4, 1});  // strategy 4 looks ahead for seats 1 and 3
    std::vector<Board> boards = SampleBoards();
    boards.push_back(BoardFromBottomRows({"3000000000"}));                // one piece
    boards.push_back(BoardFromBottomRows({"1212121212"}));                // only Singles
    boards.push_back(BoardFromBottomRows({"1342000000"}));                // seat 1's look-ahead falls back
    for (const Board& board : boards) {
        for (int strategy = 1; strategy <= 4; ++strategy) {
            for (int seat = 1; seat <= 4; ++seat) {
                const Cell cell = ChooseMove(board, seats, Seat(seat), *StrategyFromNumber(strategy));
                const std::string where = BoardDigits(board) + " strategy " + std::to_string(strategy) +
                                          " seat " + std::to_string(seat);
                ASSERT_TRUE(IsPlayCell(cell)) << where;
                const int colour = board[cell].Code();
                EXPECT_NE(colour, Empty.Code()) << where;
                if (strategy != 2 && strategy != 3) continue;
                EXPECT_EQ(colour, strategy == 2 ? MostCommonColour(board) : RarestColour(board)) << where;
                EXPECT_EQ(GroupAt(board, cell.column, cell.row), LargestGroupOf(board, colour)) << where;
                EXPECT_EQ(cell, ChooseMove(board, seats, kSeat1, *StrategyFromNumber(strategy))) << where;
            }
        }
    }
}

}  // namespace
}  // namespace kobble
