// SPDX-License-Identifier: GPL-3.0-or-later
// Appending to the recorded move history.
#include "rules/MoveRecord.h"

namespace kobble {

bool RecordMove(MoveHistory& history, const MoveRecord& move) {
    if (history.moveCount < 0 || history.moveCount >= kMaxRecordedMoves) return false;
    history.moves[history.moveCount] = move;
    history.lastMoveIndex[move.seat] = history.moveCount;
    history.moveCount += 1;
    return true;
}

}  // namespace kobble
