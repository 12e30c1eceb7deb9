// SPDX-License-Identifier: GPL-3.0-or-later
// Computer moves: choose, select, then the shared move sequence.
#include "computer/ComputerMove.h"

#include "computer/Strategies.h"

namespace kobble {

MoveResult ComputerMove(Game& game, Seat seat, MoveView& view, bool fastAnimation) {
    const SeatKind kind = game.seats[seat].kind;
    if (!kind.IsComputer() || IsBoardEmpty(game.board)) return {};
    DropSelection(game.board, view);
    const Cell cell = ChooseMove(game.board, game.seats, seat, kind.ComputerStrategy());
    view.GlidePointer(cell, SeatPointer(seat));
    SelectAt(game, cell);
    game.state.score = game.seats[seat].score;
    // Versus and the Email Challenge score a seat's move alike.
    return ExecuteMove(game, {GameMode::Versus, seat, kComputerMoveFrames, fastAnimation}, view);
}

std::optional<Seat> ComputerMoveQuiet(Game& game, Seat seat, MoveHistory& history) {
    NullMoveView quiet;
    const MoveResult result = ComputerMove(game, seat, quiet, true);
    if (result.size > 0) RecordMove(history, result.move);
    game.state.currentSeat = NextSeat(game.board, game.seats, seat);
    return game.state.currentSeat;
}

}  // namespace kobble
