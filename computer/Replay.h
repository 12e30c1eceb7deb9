// SPDX-License-Identifier: GPL-3.0-or-later
// Replaying an e-mail game's recorded moves: one shown move at a time, or the whole history checked.
#pragma once

#include "rules/Move.h"
#include "base/Result.h"

namespace kobble {

struct ReplayState {
    int position = 0;  // ReplayPosition: the next move to show (ReplayMove)
    std::optional<Seat> seat = kSeat1;  // ReplaySeat; none once the game is over
};

enum class ReplayStatus {
    Played,   // the move was replayed
    Skipped,  // nothing to replay for this seat now (out, no move at this position)
    Invalid,  // the recorded move points outside the board or at an empty cell
};

// Replays the move at state.position for the seat with the 44-frame animation when the seat
// is in the game and its latest move is not behind the position; advances the position.
// An invalid recorded move changes nothing.
ReplayStatus ReplayMove(Game& game, const MoveHistory& history, ReplayState& state, Seat seat,
                        MoveView& view, bool fastAnimation);

// A recorded game played again from its dealt board.
struct ReplayedHistory {
    // The game after the moves before upTo: the board, every seat's score, the column count; its
    // currentSeat is the seat whose turn it is there.
    Game position;
    // The seat whose turn follows the last recorded move; none when the game has ended (no seat of the
    // game has a piece left, the board may be empty).
    std::optional<Seat> nextSeat;
};

// Plays every recorded move from `dealt` (the board as dealt and the seats; every score starts at 0),
// the seats taking turns by NextSeat from seat 1, and checks each move as it plays it: the game is not
// over, the cell lies inside the board and holds a piece, and the move is by the seat whose turn it
// was. The moves before upTo (clamped to the recorded ones) make the returned position and go
// through view, without animation; the rest are played aside. Otherwise the reason, naming the first
// move that could not have been played.
Result<ReplayedHistory> ReplayHistory(const Game& dealt, const MoveHistory& history, int upTo, MoveView& view);

}  // namespace kobble
