// SPDX-License-Identifier: GPL-3.0-or-later
// The keyboard's cell cursor on the game screens: where it stands, how the arrows move it, and its
// frame on the board. It always rests on a piece and follows the board as pieces fall and columns close.
#pragma once

#include "platform/Platform.h"
#include "rules/Board.h"
#include "ui/Layout.h"

namespace kobble {

struct App;
struct PlayAids;

// The piece nearest to a cell: the column kept when it still holds pieces (else the rightmost that
// does), the row lowered to that column's top piece when the cell has become empty. (0, 0) on an
// empty board.
Cell NearestPiece(const Board& board, Cell cell);
// One step of an arrow key from a cell with a piece, to a neighbouring piece; the cell itself when
// there is none that way.
Cell CursorStep(const Board& board, Cell cell, Key arrow);

// A fresh deal: the cursor goes back to the bottom-left piece.
void ResetBoardCursor(PlayAids& aids);
// The cursor appears (the first play key) or, shown already, is drawn again after a redraw.
void ShowBoardCursor(App& app, const Board& board);
// After the board changed: the cursor moves to the nearest piece and its frame is drawn there.
void FollowBoard(App& app, const Board& board);
// An arrow key: the cursor appears, or moves one piece that way.
void MoveBoardCursor(App& app, const Board& board, Key arrow);
// The cursor moves to a cell (the hint pointing at a move); not shown yet, it appears there with the
// first play key.
void PutBoardCursor(App& app, const Board& board, Cell cell);

}  // namespace kobble
