// SPDX-License-Identifier: GPL-3.0-or-later
// The state one game runs on: the board, the game record and the seats, owned by the caller.
#pragma once

#include "rules/Board.h"
#include "rules/GameState.h"
#include "rules/Seats.h"

namespace kobble {

struct Game {
    Board board;
    GameState state;
    Seats seats = DefaultSeats();
};

}  // namespace kobble
