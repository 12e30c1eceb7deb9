// SPDX-License-Identifier: GPL-3.0-or-later
// The computer players' choice of move: the four strategies behind ChooseMove.
#pragma once

#include "rules/Board.h"
#include "rules/Seats.h"

namespace kobble {

// The cell the seat plays by the strategy; (1, 10) when no candidate is accepted. seat is the colour
// counted as own. LookAhead plays as Greedy unless the seat moving next is a computer playing Greedy
// or LookAhead (LookAheadApplies). The board must hold no selection; it is only read, so the
// board, the selection and every score are the same afterwards.
Cell ChooseMove(const Board& board, const Seats& seats, Seat seat, Strategy strategy);

// Whether LookAhead looks ahead for this seat now (see ChooseMove).
bool LookAheadApplies(const Board& board, const Seats& seats, Seat seat);

}  // namespace kobble
