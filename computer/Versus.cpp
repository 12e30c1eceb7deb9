// SPDX-License-Identifier: GPL-3.0-or-later
// Versus turn order and the end of a Versus game.
#include "computer/Versus.h"

#include "computer/ComputerMove.h"

namespace kobble {

namespace {

// Runs the turns of a Versus game until a human must move or the game ends. When play goes on to
// another seat, the start of a game and a human's finished move both hand over to PassTurn, which
// repeats PassTurnOnce while computer seats play. Each step sets currentSeat and the view's prompt
// before a computer moves. Every ending goes through EndVersusGame, which clears the prompt and
// decides the winner.
constexpr int kEmptiedRows = 7;

void EmptyUpperRows(Board& board) {
    for (int c = 1; c <= kPlaySize; ++c)
        for (int r = 1; r <= kEmptiedRows; ++r) board[c][r] = kEmpty;
}

}  // namespace

std::optional<Seat> BeginVersusTurns(Game& game, MoveView& view) {
    game.state.currentSeat = kSeat1;
    // With three players this returns seat 3, so the first PassTurnOnce starts its search over at
    // seat 1 and shows the prompt there.
    if (game.seats[kSeat1].kind.IsComputer()) return Seat(game.seats.playerCount);
    view.ShowSeatToMove(kSeat1);
    return std::nullopt;
}

VersusOutcome StartVersusTurns(Game& game, MoveView& view, bool fastAnimation) {
    const std::optional<Seat> from = BeginVersusTurns(game, view);
    return from ? PassTurn(game, *from, view, fastAnimation) : VersusOutcome{};
}

std::optional<VersusOutcome> PassTurnOnce(Game& game, Seat& seat, MoveView& view, bool fastAnimation) {
    const std::optional<Seat> next = NextSeat(game.board, game.seats, seat);
    if (!next) return EndVersusGame(game, VersusEnd::NoColourLeft, false, view);
    game.state.currentSeat = next;
    view.ShowSeatToMove(next);
    // An outcome with gameOver still false tells the caller to wait for this human.
    if (!game.seats[*next].kind.IsComputer()) return VersusOutcome{};
    const MoveResult move = ComputerMove(game, *next, view, fastAnimation);
    if (move.boardCleared) return EndVersusGame(game, VersusEnd::BoardCleared, true, view);
    // The mover is written back only after a move that left pieces, so the next call searches on
    // from it.
    seat = *next;
    return std::nullopt;
}

VersusOutcome PassTurn(Game& game, Seat seat, MoveView& view, bool fastAnimation) {
    for (;;) {
        if (const auto outcome = PassTurnOnce(game, seat, view, fastAnimation)) return *outcome;
    }
}

VersusOutcome AfterVersusMove(Game& game, const MoveResult& move, MoveView& view,
                              bool fastAnimation) {
    if (move.boardCleared) return EndVersusGame(game, VersusEnd::BoardCleared, false, view);
    return PassTurn(game, move.move.seat, view, fastAnimation);
}

VersusOutcome EndVersusGame(Game& game, VersusEnd how, bool byComputer, MoveView& view) {
    VersusOutcome outcome;
    outcome.gameOver = true;
    view.ShowSeatToMove(std::nullopt);
    if (how == VersusEnd::NoColourLeft) {
        game.state.versusGameOver = true;
        if (!IsBoardEmpty(game.board)) {
            EmptyUpperRows(game.board);
            outcome.rowsEmptied = true;
            view.DrawBoard(game.board);
        }
    } else if (byComputer) {
        game.state.versusGameOver = true;
    } else {
        // versusGameOver is not set on this path; IsVersusGameOver still reports the end because
        // the board is empty.
        game.state.lastComboColor = game.state.currentSeat ? std::optional{SeatColour(*game.state.currentSeat)} : std::nullopt;
        view.DrawScores();
    }
    outcome.winner = DecideWinner(game.seats);
    return outcome;
}

bool IsVersusGameOver(const Game& game) {
    return game.state.versusGameOver || IsBoardEmpty(game.board);
}

}  // namespace kobble
