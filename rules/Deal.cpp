// SPDX-License-Identifier: GPL-3.0-or-later
// Board dealing: the random deal and the fixed level and demo boards.
#include "rules/Deal.h"

#include <string_view>

namespace kobble {

namespace {

// Rows 1 (top) to 10, columns 1 to 10 within a row.
constexpr std::string_view kLevel1 =
    "4214431412" "1343321313" "1221242224" "2131144244" "1442122243"
    "2234423233" "3232332122" "1213324332" "1323234311" "1112111421";
constexpr std::string_view kLevel3 =
    "4114142414" "3142242324" "2432211224" "1121344134" "4342214333"
    "4212313233" "1132232443" "2433221142" "3323221142" "4124132141";
constexpr std::string_view kLevel6 =
    "2212212232" "1212424141" "2322124232" "1342121341" "2143221332"
    "1333222441" "2234412132" "1243343241" "2114432232" "1411431411";
constexpr std::string_view kLevel10 =
    "1334231444" "4143313324" "3211242133" "1422444214" "1311123113"
    "4124424434" "2412112243" "3213432224" "2143333322" "1241223311";

// Rows 6 to 10.
constexpr std::string_view kDemoBoards[kDemoCount] = {
    "1223144322" "3341112244" "4332113234" "2213422123" "1113442133",
    "1111243332" "1442243223" "1111423332" "2241243223" "1111243332",
    "3441122334" "2211223344" "3344112233" "1122334443" "1223344332",
};

// Writes only the cells its digits cover, so callers empty the board first. With firstRow 6, index
// 0 goes to column 1, row 6 and index 10 to column 1, row 7; 50 digits end at row 10.
void FillRows(Board& board, std::string_view digits, int firstRow) {
    for (size_t i = 0; i < digits.size(); ++i)
        board[static_cast<int>(i) % kPlaySize + 1][firstRow + static_cast<int>(i) / kPlaySize] =
            *Piece::FromCode(digits[i] - '0');
}

// An empty view means that the level has no fixed board; HasFixedLevelBoard tests for just that.
std::string_view FixedLevelBoard(int level) {
    switch (level) {
        case 1: return kLevel1;
        case 3: return kLevel3;
        case 6: return kLevel6;
        case 10: return kLevel10;
        default: return {};
    }
}

}  // namespace

// Sets the border as well, so it works on a board in any state. One number is drawn for each play
// cell, column by column from the top: another loop order would deal different boards from the
// same seed.
void DealRandomBoard(Board& board, std::mt19937& rng) {
    for (int c = 0; c < kBoardCells; ++c)
        for (int r = 0; r < kBoardCells; ++r)
            board[c][r] = IsPlayCell({c, r}) ? Piece::Of(AllColours()[rng() % kColourCount]) : kEmpty;
}

bool HasFixedLevelBoard(int level) { return !FixedLevelBoard(level).empty(); }

// The generator advances only for levels without a fixed board; levels 1, 3, 6 and 10 leave it
// untouched.
void DealLevelBoard(Board& board, int level, std::mt19937& rng) {
    if (!HasFixedLevelBoard(level)) {
        DealRandomBoard(board, rng);
        return;
    }
    board = Board{};
    FillRows(board, FixedLevelBoard(level), 1);
}

void DealDemoBoard(Board& board, AttractItem demo) {
    board = Board{};
    // The test also guards the table index: TopScores would give 3, past the last demo, and None
    // -1. For such items the board stays empty.
    if (IsDemo(demo)) FillRows(board, kDemoBoards[DemoIndex(demo)], 6);
}

namespace {

// Ten columns is right only beside a full deal, which puts a piece in every play cell. The board,
// the seats and versusGameOver are left to the callers.
void ResetForNewBoard(GameState& state) {
    state.columnCount = kPlaySize;
    state.score = 0;
    state.selectedComboSize = 0;
    state.selectedComboColumns = 0;
    state.singlesCount = 0;
}

}  // namespace

void NewPracticeGame(Game& game, std::mt19937& rng) {
    DealRandomBoard(game.board, rng);
    ResetForNewBoard(game.state);
}

void NewVersusGame(Game& game, std::mt19937& rng) {
    // The seats keep scores of their own, apart from the state.score that ResetForNewBoard clears.
    for (PlayerSlot& slot : game.seats.slots) slot.score = 0;
    game.state.versusGameOver = false;
    game.state.currentSeat = kSeat1;
    DealRandomBoard(game.board, rng);
    ResetForNewBoard(game.state);
}

// Touches no board: the demo's pieces come from DealDemoBoard.
void NewDemoGame(GameState& state) { ResetForNewBoard(state); }

// Unlike the new games above, this replaces the board in the middle of one: score, singlesCount
// and the selected Combo's fields keep their values, and only the column count returns to 10.
void DealOwedBoard(Game& game, std::mt19937& rng) {
    DealRandomBoard(game.board, rng);
    game.state.columnCount = kPlaySize;
}

}  // namespace kobble
