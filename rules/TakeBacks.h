// SPDX-License-Identifier: GPL-3.0-or-later
// Taking moves back and playing them again: the game as dealt and the moves played on it since, any
// position rebuilt by playing those moves again through the move sequence.
#pragma once

#include <cstddef>
#include <vector>

#include "rules/Game.h"
#include "rules/Move.h"
#include "rules/MoveRecord.h"

namespace kobble {

struct TakeBacks {
    Game dealt;                     // the game before its first move
    std::vector<MoveRecord> moves;  // the moves played, in order; those taken back follow the first `played`
    std::size_t played = 0;         // the moves now on the board
    bool used = false;              // a move of this game was taken back
};

// The game as it stands between moves: nothing selected. Positions are kept and rebuilt in this
// form, so that going back and forth never brings back a stale selection.
Game Settled(Game game);

// A new game as dealt: nothing to take back, nothing taken back.
TakeBacks StartTakeBacks(const Game& dealt);

// A move played on the board (the cell its Combo was chosen by); the moves taken back before it are
// forgotten.
void RememberMove(TakeBacks& takeBacks, const MoveRecord& move);

// The game before its last move, exactly as it stood then; false (nothing changed) when no move is
// left to take back. context scores the moves played again (its mode; nothing is shown).
bool UndoMove(TakeBacks& takeBacks, Game& game, const MoveContext& context);

// The last move taken back, played again; false when there is none.
bool RedoMove(TakeBacks& takeBacks, Game& game, const MoveContext& context);

}  // namespace kobble
