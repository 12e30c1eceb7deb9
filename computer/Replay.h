// Replaying an e-mail game's recorded moves: one shown move at a time, or all silently.
#pragma once

#include <string>

#include "rules/Move.h"

namespace kobble {

struct ReplayState {
    int position = 0;  // ReplayPosition: the next move to show (ReplayMove)
    int seat = 1;      // ReplaySeat
};

enum class ReplayStatus {
    Played,   // the move was replayed
    Skipped,  // nothing to replay for this seat now (out, no move at this position)
    Invalid,  // the recorded move points outside the board or at an empty cell
};

// Replays the move at state.position for the seat with the 44-frame animation when the seat
// is in the game and its latest move is not behind the position; advances the position.
// An invalid recorded move changes nothing.
ReplayStatus ReplayMove(Game& game, const MoveHistory& history, ReplayState& state, int seat,
                        MoveView& view, bool fastAnimation);

struct RebuildResult {
    bool valid = true;
    std::string error;  // why the history was refused
};

// Silently replays the history from the board as dealt up to the latest move of the seat
// to move, the seats taking turns by NextSeat, and sets the seat scores. It stops at the
// end of the recorded history whatever the indexes claim. On an invalid history (a move
// outside the board or on an empty cell, a move after every colour is gone, a bad seat to
// move) nothing is changed and the reason is returned.
RebuildResult RebuildScores(Game& game, const MoveHistory& history, ReplayState& state);

}  // namespace kobble
