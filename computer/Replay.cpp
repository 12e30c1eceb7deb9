// SPDX-License-Identifier: GPL-3.0-or-later
// The shown replay of one recorded move, and the checked replay of a whole history.
#include "computer/Replay.h"

#include <algorithm>
#include <string>

namespace kobble {

namespace {

bool LandsOnPiece(const Board& board, const MoveRecord& move) {
    if (!IsPlayCell(move.column, move.row)) return false;
    const int v = board[move.column][move.row];
    return v >= Orange && v <= Green;
}

int RecordedMoves(const MoveHistory& history) {
    return std::clamp(history.moveCount, 0, kMaxRecordedMoves);
}

// One recorded move by the seat whose turn it is, or why it could not have been played.
Result<void> PlayRecordedMove(Game& game, const MoveRecord& move, std::optional<Seat> seat, MoveView& view) {
    if (!seat) return Fail("comes after the game is over");
    if (!IsPlayCell(move.column, move.row)) return Fail("lies outside the board");
    if (move.seat != seat->Number()) return Fail("is not by the seat whose turn it was");
    if (!LandsOnPiece(game.board, move)) return Fail("is not on a piece");
    SelectAt(game, move.column, move.row);
    ExecuteMove(game, {ScoreMode::Seats, *seat, 0, true}, view);
    return {};
}

}  // namespace

ReplayStatus ReplayMove(Game& game, const MoveHistory& history, ReplayState& state, Seat seat,
                        MoveView& view, bool fastAnimation) {
    if (seat.Number() > game.seats.playerCount) return ReplayStatus::Skipped;
    if (state.position < 0 || state.position >= RecordedMoves(history)) return ReplayStatus::Skipped;
    if (PiecesOf(CountPieces(game.board), SeatColour(seat)) == 0) return ReplayStatus::Skipped;
    if (history.lastMoveIndex[seat] < state.position) return ReplayStatus::Skipped;
    const MoveRecord& move = history.moves[state.position];
    if (move.column == 0 || move.row == 0) return ReplayStatus::Skipped;
    if (!LandsOnPiece(game.board, move)) return ReplayStatus::Invalid;

    DropSelection(game.board, view);
    view.ShowSeatToMove(seat);
    view.GlidePointer(move.column, move.row, SeatPointer(seat));
    SelectAt(game, move.column, move.row);
    if (game.state.selectedComboSize >= 2) view.ShowSelection(game.board, true);
    ExecuteMove(game, {ScoreMode::Seats, seat, kShownMoveFrames, fastAnimation}, view);
    state.position += 1;
    return ReplayStatus::Played;
}

Result<ReplayedHistory> ReplayHistory(const Game& dealt, const MoveHistory& history, int upTo, MoveView& view) {
    const int recorded = RecordedMoves(history);
    upTo = std::clamp(upTo, 0, recorded);
    Game game = dealt;
    for (PlayerSlot& slot : game.seats.slots) slot.score = 0;
    ClearSelection(game.board);
    game.state.columnCount = CountNonEmptyColumns(game.board);
    ReplayedHistory replayed;
    NullMoveView aside;
    std::optional<Seat> seat = kSeat1;
    const auto keepPosition = [&] {
        replayed.position = game;
        replayed.position.state.currentSeat = seat;
    };
    for (int i = 0; i < recorded; ++i) {
        if (i == upTo) keepPosition();
        const Result<void> played = PlayRecordedMove(game, history.moves[i], seat, i < upTo ? view : aside);
        if (!played.ok()) return Fail("move " + std::to_string(i) + " " + played.reason());
        seat = NextSeat(game.board, game.seats, *seat);
    }
    if (upTo == recorded) keepPosition();
    replayed.nextSeat = seat;
    return replayed;
}

}  // namespace kobble
