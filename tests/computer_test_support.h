// SPDX-License-Identifier: GPL-3.0-or-later
// Test helper for replays: a game the computer seats play to the end, recorded move by move.
#pragma once

#include <random>

#include "computer/ComputerMove.h"
#include "rules/Deal.h"
#include "rules_test_support.h"

namespace kobble::test {

// The dealt board, the game as it ended and its history, the last mover the seat to move.
struct Recorded {
    Board initial;
    Game played;
    MoveHistory history;
};

// A four-computer game recorded move by move, as the e-mail game's unseen turns do.
inline Recorded RecordGame(unsigned seed) {
    std::mt19937 rng(seed);
    Recorded r;
    r.played.seats = SeatsOf(4, {1, 2, 3, 4});
    DealRandomBoard(r.played.board, rng);
    r.initial = r.played.board;
    std::optional<Seat> seat = kSeat1;
    Seat last = kSeat1;
    while (seat && !IsBoardEmpty(r.played.board)) {
        last = *seat;
        seat = ComputerMoveQuiet(r.played, *seat, r.history);
    }
    r.history.seatToMove = last.Number();
    return r;
}

}  // namespace kobble::test
