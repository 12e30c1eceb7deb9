// SPDX-License-Identifier: GPL-3.0-or-later
// A computer seat's move, shown (Versus) or quiet (the Email Challenge's unseen turns).
#pragma once

#include "rules/Move.h"

namespace kobble {

// Clears any selection, chooses by the seat's strategy, glides the pointer there and
// executes the Combo with the 53-frame animation, scored for the seat. The caller passes
// the turn or ends the game (MoveResult::boardCleared). Nothing happens (size 0) on an
// empty board or for a seat that is not a computer.
MoveResult ComputerMove(Game& game, Seat seat, MoveView& view, bool fastAnimation);

// The same move without glide, sound, animation or drawing, appended to the history as
// the seat's latest move. Returns NextSeat after the move, also stored as currentSeat.
std::optional<Seat> ComputerMoveQuiet(Game& game, Seat seat, MoveHistory& history);

}  // namespace kobble
