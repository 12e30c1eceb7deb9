// The shown and the silent replay of recorded moves.
#include "computer/Replay.h"

#include <algorithm>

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

}  // namespace

ReplayStatus ReplayMove(Game& game, const MoveHistory& history, ReplayState& state, int seat,
                        MoveView& view, bool fastAnimation) {
    if (seat < 1 || seat > game.seats.playerCount || seat > kMaxSeats) return ReplayStatus::Skipped;
    if (state.position < 0 || state.position >= RecordedMoves(history)) return ReplayStatus::Skipped;
    if (CountPieces(game.board)[seat] == 0) return ReplayStatus::Skipped;
    if (history.lastMoveIndex[seat - 1] < state.position) return ReplayStatus::Skipped;
    const MoveRecord& move = history.moves[state.position];
    if (move.column == 0 || move.row == 0) return ReplayStatus::Skipped;
    if (!LandsOnPiece(game.board, move)) return ReplayStatus::Invalid;

    DropSelection(game.board, view);
    view.ShowSeatToMove(seat);
    view.GlidePointer(move.column, move.row, seat);
    SelectAt(game, move.column, move.row);
    if (game.state.selectedComboSize >= 2) view.ShowSelection(game.board, true);
    ExecuteMove(game, {ScoreMode::Seats, seat, kShownMoveFrames, fastAnimation}, view);
    state.position += 1;
    return ReplayStatus::Played;
}

RebuildResult RebuildScores(Game& game, const MoveHistory& history, ReplayState& state) {
    const int seatToMove = history.seatToMove;
    if (seatToMove < 1 || seatToMove > kMaxSeats) return {false, "the seat to move is not 1..4"};
    Game rebuilt = game;
    for (PlayerSlot& slot : rebuilt.seats.slots) slot.score = 0;
    rebuilt.state.columnCount = CountNonEmptyColumns(rebuilt.board);
    ReplayState replay{-1, 1};
    const int last = std::min(history.lastMoveIndex[seatToMove - 1], RecordedMoves(history) - 1);
    NullMoveView silent;
    for (int i = 0; i <= last; ++i) {
        ClearSelection(rebuilt.board);
        replay.position = i;
        const MoveRecord& move = history.moves[i];
        if (replay.seat < 1) return {false, "move " + std::to_string(i) + " comes after the game is over"};
        if (!LandsOnPiece(rebuilt.board, move))
            return {false, "move " + std::to_string(i) + " is not on a piece"};
        SelectAt(rebuilt, move.column, move.row);
        ExecuteMove(rebuilt, {ScoreMode::Seats, replay.seat, 0, true}, silent);
        replay.seat = NextSeat(rebuilt.board, rebuilt.seats, replay.seat);
    }
    game = rebuilt;
    state = replay;
    return {};
}

}  // namespace kobble
