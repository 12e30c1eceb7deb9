// SPDX-License-Identifier: GPL-3.0-or-later
// Board operations: cell lookup, groups, gravity, column closing, invariants.
#include <gtest/gtest.h>

#include <type_traits>

#include "PieceNames.h"
#include "rules/Move.h"
#include "rules_test_support.h"

namespace kobble {
namespace {

using test::BoardFromBottomRows;
using test::BoardFromRows;

// Checks the board's rules on small boards written as digits, 1 to 4 for the colours and 0 for
// empty. Cells are {column, row}, counted from 1, with row 10 at the bottom and a border around
// the grid. A move runs in a fixed order: SelectAt turns a group into selected pieces and notes
// its size, RemoveSelected takes the piece that FindSelectedPiece reports and lets the rest fall,
// then CloseColumns shifts the remaining columns towards column 1. The selection is stored in the
// board itself, so it has to be cleared or removed before the next one.
TEST(BoardCells, TheBorderAndCellsOffTheGridReadEmpty) {
    Board board = BoardFromRows(std::vector<std::string>(10, "1234123412"));
    EXPECT_EQ(PieceAt(board, {1, 1}), Orange);
    EXPECT_EQ(PieceAt(board, {2, 10}), Blue);
    // The first four cells are on the border and the last three beyond it, so PieceAt has to check
    // the range before it indexes.
    for (const auto& [column, row] : {std::pair{0, 5}, {11, 5}, {5, 0}, {5, 11}, {12, 5}, {-1, 5}, {5, 1000}})
        EXPECT_EQ(PieceAt(board, {column, row}), Empty) << column << "," << row;
}

TEST(BoardCells, EachColourRoundTripsThroughItsPlainAndSelectedPiece) {
    constexpr auto colours = AllColours();
    static_assert(colours.size() == kColourCount);
    static_assert(sizeof(Piece) == 1 && std::is_trivially_copyable_v<Piece>);
    for (int i = 0; i < kColourCount; ++i) {
        const Colour colour = colours[i];
        const Piece plain = Piece::Of(colour);
        EXPECT_EQ(ColourIndex(colour), i);
        EXPECT_EQ(plain.Code(), i + 1);  // the digits files and mails store
        // A selected piece's code is its plain code plus 4: plain pieces take 1 to 4 and selected
        // ones 5 to 8, which makes 9 the first code refused below.
        EXPECT_EQ(plain.Selected().Code(), i + 5);
        EXPECT_EQ(plain.colour(), colour);
        EXPECT_EQ(plain.Selected().colour(), colour);
        EXPECT_FALSE(plain.selected());
        EXPECT_TRUE(plain.Selected().selected());
        EXPECT_TRUE(plain.IsUnselectedPiece());
        EXPECT_FALSE(plain.Selected().IsUnselectedPiece());
        EXPECT_EQ(plain.Selected().Unselected(), plain);
        EXPECT_EQ(Piece::FromCode(plain.Selected().Code()), plain.Selected());
    }
    EXPECT_EQ(Piece::FromCode(0), Empty);
    EXPECT_EQ(Empty.ColourIfAny(), std::nullopt);
    // Selecting an empty cell must leave it empty; adding 4 to code 0 would turn it into a plain
    // piece.
    EXPECT_EQ(Empty.Selected(), Empty);
    EXPECT_FALSE(Empty.IsUnselectedPiece());
    for (int code : {-1, 9, 100}) EXPECT_EQ(Piece::FromCode(code), std::nullopt) << code;
}

TEST(BoardSelection, DiagonalsNeverJoinAndSizesCountEveryPiece) {
    Game game;
    // The last string is row 10, so these three are rows 8, 9 and 10.
    game.board = BoardFromBottomRows({"1200000000", "2100000000", "1110000000"});
    game.state.columnCount = 3;
    SelectAt(game, {1, 10});
    EXPECT_EQ(game.state.selectedComboSize, 4);  // row 10's three and (2, 9) above
    EXPECT_EQ(game.board[1][10], Orange.Selected());
    EXPECT_EQ(game.board[2][9], Orange.Selected());
    EXPECT_EQ(game.board[1][8], Orange);  // touches (2, 9) only diagonally
    EXPECT_EQ(FindSelectedPiece(game.board), Orange.Selected());
    EXPECT_EQ(PiecesOf(CountPieces(game.board), Colour::Orange), 5);  // selected pieces count too
    ClearSelection(game.board);
    EXPECT_EQ(FindSelectedPiece(game.board), Empty);
    SelectAt(game, {2, 8});
    EXPECT_EQ(game.state.selectedComboSize, 1);  // a Single
}

// One move and its result: the cell to select, the number of columns the move empties, and the
// bottom rows expected once the pieces have fallen and the columns have closed.
struct ClosingCase {
    const char* name;
    std::vector<std::string> bottomRows;
    Cell cell;
    int emptied;
    std::vector<std::string> expected;
};

class BoardClosing : public ::testing::TestWithParam<ClosingCase> {};

TEST_P(BoardClosing, RemovesFallsAndClosesToColumnOne) {
    const ClosingCase& c = GetParam();
    Game game;
    game.board = BoardFromBottomRows(c.bottomRows);
    // Counted before the removal, because CloseColumns takes the old number of columns and
    // subtracts those it finds emptied.
    const int before = CountNonEmptyColumns(game.board);
    game.state.columnCount = before;
    SelectAt(game, c.cell);
    // Known before anything is removed. In Columns3And6 the group spans columns 3 to 6, but 4 and
    // 5 keep a piece, so the count is 2.
    EXPECT_EQ(game.state.selectedComboColumns, c.emptied);
    RemoveSelected(game.board, FindSelectedPiece(game.board));
    const ClosedColumns closed = CloseColumns(game.board, before);
    EXPECT_EQ(closed.emptied, c.emptied);
    EXPECT_EQ(closed.columnCount, before - c.emptied);
    EXPECT_EQ(game.board, BoardFromBottomRows(c.expected));
    EXPECT_TRUE(CheckBoardInvariants(game.board).ok());
}

// Columns3And6 traced: six 1s go, the 3s in columns 4 and 5 stay, and columns 3 and 6 close, so 10
// columns become 8 and the bottom row reads 2233444400.
INSTANTIATE_TEST_SUITE_P(
    Cases, BoardClosing,
    ::testing::Values(
        ClosingCase{"Columns3And6", {"0011110000", "2213314444"}, {3, 10}, 2,
                    {"2233444400"}},
        ClosingCase{"RightmostColumn", {"1230000000", "1234000000"}, {4, 10}, 1,
                    {"1230000000", "1230000000"}},
        ClosingCase{"FallKeepsOrder", {"3000000000", "4000000000", "1200000000", "1200000000"},
                    {1, 10}, 0, {"3200000000", "4200000000"}},
        ClosingCase{"MiddleOfColumn", {"2000000000", "1000000000", "3000000000"}, {1, 9}, 0,
                    {"2000000000", "3000000000"}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(BoardClosing, LastPieceLeavesTheBoardEmpty) {
    Game game;
    game.board = BoardFromBottomRows({"3000000000"});
    game.state.columnCount = 1;
    SelectAt(game, {1, 10});
    RemoveSelected(game.board, FindSelectedPiece(game.board));
    EXPECT_EQ(CloseColumns(game.board, 1).columnCount, 0);
    EXPECT_TRUE(IsBoardEmpty(game.board));
    EXPECT_EQ(game.board, Board{});
}

TEST(BoardInvariants, RefusesHolesGapsAndBorderPieces) {
    const std::string full(100, '1');
    struct Case { std::string digits; bool ok; };
    std::string hole = full;
    // Digits run row by row from the top, so a cell's index is (row - 1) * 10 + (column - 1).
    hole[5 * 10 + 3] = '0';  // row 6, column 4, pieces above
    std::string gap(100, '0');
    for (int r = 0; r < 10; ++r) gap[r * 10 + 1] = '2';  // column 2 full, column 1 empty
    std::string topEmpty = full;
    for (int c = 0; c < 10; ++c) topEmpty[c] = '0';
    const Case cases[] = {{full, true}, {std::string(100, '0'), true}, {hole, false},
                          {gap, false}, {topEmpty, true}};
    for (const Case& c : cases) {
        const Result<Board> parsed = ParseBoardDigits(c.digits);
        // Parsing accepts holes and gaps; only CheckBoardInvariants judges the shape.
        ASSERT_TRUE(parsed.ok());
        EXPECT_EQ(CheckBoardInvariants(parsed.value()).ok(), c.ok) << c.digits;
        EXPECT_EQ(BoardDigits(parsed.value()), c.digits);
    }
    Board board;
    // Digits cover just the 100 grid cells, so a border piece has to be set directly.
    board[0][5] = Blue;
    EXPECT_FALSE(CheckBoardInvariants(board).ok());
    for (const char* bad : {"", "12", "5", "x"}) EXPECT_FALSE(ParseBoardDigits(bad).ok());
    // The length is right here, so the refusal can only come from the 5, the code of a selected
    // piece.
    EXPECT_FALSE(ParseBoardDigits(std::string(99, '1') + "5").ok());
}

}  // namespace
}  // namespace kobble
