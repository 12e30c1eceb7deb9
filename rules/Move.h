// SPDX-License-Identifier: GPL-3.0-or-later
// The move sequence shared by human, computer, demo and replayed moves, and the human's two clicks.
#pragma once

#include "rules/Game.h"
#include "rules/GameMode.h"
#include "rules/MoveRecord.h"
#include "rules/MoveView.h"
#include "rules/SoundEffect.h"

namespace kobble {

// Removal animation lengths: human moves and e-mail replays, computer and demo moves.
inline constexpr int kShownMoveFrames = 44;
inline constexpr int kComputerMoveFrames = 53;

struct MoveContext {
    GameMode mode = GameMode::Practice;  // how the move is scored
    Seat seat = kSeat1;              // the mover (the modes that score by seats)
    int frames = kShownMoveFrames;   // removal animation frames
    bool fastAnimation = false;      // the FastAnimation option: 1 ms between frames
};

// What one executed move did.
struct MoveResult {
    MoveRecord move;          // the clicked cell of the Combo and the mover
    std::optional<Colour> colour;  // the Combo's colour
    int size = 0;             // n; 0 when nothing was selected and nothing happened
    int columns = 0;          // columns emptied
    bool boardCleared = false;
};

// Selects the Combo containing a piece: sets selectedCell, selectedComboSize and
// selectedComboColumns. The cell must hold an unselected piece.
void SelectAt(Game& game, Cell cell);

// The sound of a removed Combo: size class 1..7, variant "a" for the mover's own colour (always
// in Level and Practice Mode), "b" otherwise; in Level Mode a Combo reaching the Biggest Combo
// goal plays Combo7a.
SoundEffect ComboSound(int size, bool ownColour, bool levelMode, int biggestComboGoal);

// Pause after each removal frame: 1 ms when fast, else 5 - n / 10; none (0) from n = 50 on.
int RemovalPauseMs(int size, bool fastAnimation);

// Executes the selected Combo: the mode's scoring, the sound, the removal animation, removal,
// gravity, column closing and the redraws. Continuation (end of game or level, next turn)
// is the caller's: see MoveResult::boardCleared.
MoveResult ExecuteMove(Game& game, const MoveContext& context, MoveView& view);

// When a Combo is selected it is drawn back as unselected and the marks are cleared.
void DropSelection(Board& board, MoveView& view);

// The human's click on a cell, any cell of the grid or off it: a piece selects its Combo, the
// selected Combo executes, anything else clears the selection. Ignored on an empty board
// and after a Versus game ended.
struct ClickResult {
    enum Kind { Ignored, Cleared, Selected, Executed } kind = Ignored;
    MoveResult executed;  // when kind == Executed
};
ClickResult HandleBoardClick(Game& game, const MoveContext& context, MoveView& view, Cell cell);

}  // namespace kobble
