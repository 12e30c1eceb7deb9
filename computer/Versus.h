// SPDX-License-Identifier: GPL-3.0-or-later
// Versus turns: passing the turn through runs of computer seats, and the end of the game.
#pragma once

#include "rules/Move.h"

namespace kobble {

struct VersusOutcome {
    bool gameOver = false;
    bool rowsEmptied = false;  // no seat colour was left: rows 1..7 were emptied
    WinnerDecision winner;     // when gameOver: what ShowWinner announces
};

// Seat 1 moves first; when it is a computer the computers move at once, as if the last
// seat had just moved.
VersusOutcome StartVersusTurns(Game& game, MoveView& view, bool fastAnimation);

// After `seat` moved on a board that is not empty: the next seat with pieces is to move;
// computer seats move at once until a human is to move or the game ends.
VersusOutcome PassTurn(Game& game, Seat seat, MoveView& view, bool fastAnimation);

// The turns of a caller that shows each move before the next is played. The seat the turns pass on
// from at the start of a game (the last seat, when seat 1 is a computer), or nothing: seat 1 is a
// human and is to move.
std::optional<Seat> BeginVersusTurns(Game& game, MoveView& view);
// One step of PassTurn: the turn passes from `seat`; a computer to move makes its move and `seat`
// becomes it (nothing is returned: call again), else the outcome (a human to move, or the end).
std::optional<VersusOutcome> PassTurnOnce(Game& game, Seat& seat, MoveView& view, bool fastAnimation);

// After a human's move in Versus: the turn passes, or the cleared board ends the game.
VersusOutcome AfterVersusMove(Game& game, const MoveResult& move, MoveView& view,
                              bool fastAnimation);

enum class VersusEnd { NoColourLeft, BoardCleared };

// Ends the game: no seat colour left (rows 1..7 emptied when pieces remain), or a move
// cleared the board (byComputer: the mover was a computer). The prompt and the flashing
// winner text are the caller's to draw from the returned decision.
VersusOutcome EndVersusGame(Game& game, VersusEnd how, bool byComputer, MoveView& view);

// The game is over: ended by EndVersusGame, or the board is empty.
bool IsVersusGameOver(const Game& game);

}  // namespace kobble
