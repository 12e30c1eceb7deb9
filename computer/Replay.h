// SPDX-License-Identifier: GPL-3.0-or-later
// The one replay of an e-mail game's recorded moves: every step checked as it is played, then shown.
#pragma once

#include <optional>
#include <vector>

#include "rules/Move.h"
#include "base/Result.h"

namespace kobble {

// One recorded move as the replay played it.
struct ReplayStep {
    int index = 0;        // its place in the history
    Seat mover = kSeat1;  // the seat whose turn it was, the one the history names
    MoveRecord move;      // the clicked cell, as recorded
    // The game once the move is played: board, every seat's score, the column count; its
    // currentSeat is the seat whose turn follows (none once no seat of the game has a piece left).
    Game after;
};

// A recorded game played again from its dealt board.
struct ReplayedHistory {
    Game dealt;  // the board as dealt, the seats, every score 0; currentSeat the first to move
    std::vector<ReplayStep> steps;
    // The game before the move at index (clamped to the steps): the dealt game, or the step before's.
    const Game& PositionBefore(int index) const;
    // The seat whose turn follows the last recorded move; none when the game has ended.
    std::optional<Seat> NextSeat() const;
};

// Plays every recorded move from `dealt` (the board and the seats; scores start at 0). The first to
// move is seat 1, or the first seat after it whose colour is on the board; after each move the turn
// passes by NextSeat. Each move must be one the game itself would have recorded there: the game not
// over, by the seat whose turn it was, on a piece inside the board, and for a computer seat the very
// cell its strategy chooses. Otherwise the reason, naming the first move that could not have been played.
Result<ReplayedHistory> ReplayHistory(const Game& dealt, const MoveHistory& history);

// Shows a checked step on the game it was played from: the mover's pointer glides to the cell, the
// Combo is selected and removed with the 44-frame animation, scored for the mover. The shown game
// then holds the step's board and scores.
void ShowReplayStep(Game& shown, const ReplayStep& step, MoveView& view, bool fastAnimation);

}  // namespace kobble
