// Taking moves back and playing them again: the game as it stood before each move still on the board.
#pragma once

#include <vector>

#include "rules/Game.h"

namespace kobble {

struct TakeBacks {
    std::vector<Game> undo;  // the game before each move now on the board, oldest first
    std::vector<Game> redo;  // games taken back, the most recently taken back last
    bool used = false;       // a move of this game was taken back
};

// The game as it stands between moves: nothing selected. A snapshot is kept in this form, so
// that going back and forth never brings back a stale selection.
Game Settled(Game game);

// Remembers the game before a move was played; the moves taken back before it are forgotten.
void RememberMove(TakeBacks& takeBacks, const Game& before);

// The game before its last move, exactly as it stood then; false (nothing changed) when no move
// is left to take back.
bool UndoMove(TakeBacks& takeBacks, Game& game);

// The last move taken back, played again; false when there is none.
bool RedoMove(TakeBacks& takeBacks, Game& game);

}  // namespace kobble
