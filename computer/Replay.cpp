// SPDX-License-Identifier: GPL-3.0-or-later
// The checked replay of a whole history, and the shown form of each of its steps.
#include "computer/Replay.h"

#include <algorithm>
#include <string>

#include "computer/Strategies.h"

namespace kobble {

namespace {

// Seat 1 moves first while its colour is on the board; else the turn order gives the first.
std::optional<Seat> FirstToMove(const Game& game) {
    return NextSeat(game.board, game.seats, Seat(game.seats.playerCount));
}

// Why a recorded move could not have been made by the seat whose turn it was, if it could not.
Result<void> CheckRecordedMove(const Game& game, const MoveRecord& move, std::optional<Seat> seat) {
    if (!seat) return Fail("comes after the game is over");
    if (!IsPlayCell(move.cell)) return Fail("lies outside the board");
    if (move.seat != *seat) return Fail("is not by the seat whose turn it was");
    if (!game.board[move.cell].IsUnselectedPiece()) return Fail("is not on a piece");
    const SeatKind kind = game.seats[*seat].kind;
    if (kind.IsComputer()) {
        const Cell chosen = ChooseMove(game.board, game.seats, *seat, kind.ComputerStrategy());
        if (chosen != move.cell) return Fail("is not the computer's own move");
    }
    return {};
}

// The selected Combo removed for the mover, and the turn passed on.
void PlayStep(Game& game, Seat mover, const MoveContext& context, MoveView& view) {
    ExecuteMove(game, context, view);
    game.state.currentSeat = NextSeat(game.board, game.seats, mover);
}

}  // namespace

const Game& ReplayedHistory::PositionBefore(int index) const {
    const int at = std::clamp(index, 0, static_cast<int>(steps.size()));
    return at == 0 ? dealt : steps[static_cast<std::size_t>(at - 1)].after;
}

std::optional<Seat> ReplayedHistory::NextSeat() const { return PositionBefore(kMaxRecordedMoves).state.currentSeat; }

Result<ReplayedHistory> ReplayHistory(const Game& dealt, const MoveHistory& history) {
    if (history.moveCount < 0 || history.moveCount > kMaxRecordedMoves) return Fail("the move count is outside 0..100");
    ReplayedHistory replayed;
    Game game = dealt;
    for (PlayerSlot& slot : game.seats.slots) slot.score = 0;
    ClearSelection(game.board);
    game.state.columnCount = CountNonEmptyColumns(game.board);
    game.state.currentSeat = FirstToMove(game);
    replayed.dealt = game;
    NullMoveView silent;
    for (int i = 0; i < history.moveCount; ++i) {
        const MoveRecord& move = history.moves[static_cast<std::size_t>(i)];
        const std::optional<Seat> seat = game.state.currentSeat;
        if (Result<void> checked = CheckRecordedMove(game, move, seat); !checked.ok())
            return Fail("move " + std::to_string(i) + " " + checked.reason());
        SelectAt(game, move.cell);
        PlayStep(game, *seat, {GameMode::Email, *seat, 0, true}, silent);
        replayed.steps.push_back({i, *seat, move, game});
    }
    return replayed;
}

void ShowReplayStep(Game& shown, const ReplayStep& step, MoveView& view, bool fastAnimation) {
    DropSelection(shown.board, view);
    view.ShowSeatToMove(step.mover);
    view.GlidePointer(step.move.cell, SeatPointer(step.mover));
    SelectAt(shown, step.move.cell);
    if (shown.state.selectedComboSize >= 2) view.ShowSelection(shown.board, true);
    PlayStep(shown, step.mover, {GameMode::Email, step.mover, kShownMoveFrames, fastAnimation}, view);
}

}  // namespace kobble
