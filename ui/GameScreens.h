// SPDX-License-Identifier: GPL-3.0-or-later
// Drawing of the game screens: the board and the frames of its animations, the score panel, the Level
// Summary, the winner's text and the high-score name entry. Each function draws from the data it is
// given and changes nothing else; the flow, the pacing and the sounds live in app/.
#pragma once

#include <string>

#include "platform/Canvas.h"
#include "rules/Game.h"
#include "rules/GameMode.h"
#include "rules/Levels.h"
#include "rules/MoveView.h"
#include "rules/Seats.h"
#include "scores/ScoreTable.h"
#include "scores/ScoresFile.h"
#include "ui/Layout.h"
#include "ui/PieceStyle.h"

namespace kobble {

// ---- the board ----
enum class SpinDirection { Grow, Shrink };
enum class SelectionDirection { Select, Restore };

inline constexpr int LastSpinFrame = 52;
inline constexpr int FillSteps = 52;       // the dealing animation
inline constexpr int SelectionSteps = 43;  // a selection growing white or back to its colour

// Pictures: the still icon of a piece (Empty the black square, a selected piece white), the spin
// frame icon of a piece (a selected one white) and frame 1..52 (0: nothing to draw), the shape
// mark of a piece's colour, selected or not, and frame (0: none), and the
// cursor of a seat (0: the arrow) and of a gliding pointer.
std::optional<PictureId> PieceIcon(Piece piece);
std::optional<PictureId> SpinFrameIcon(Piece piece, int frame);
std::optional<PictureId> ShapeMarkIcon(Piece piece, int frame);
CursorId SeatCursor(std::optional<Seat> seat);
CursorId PointerCursor(Pointer pointer);

// The cursor of a gliding pointer drawn by a glide, its hot spot at the point (the arrow has no picture
// of its own and draws nothing).
void DrawGlideCursor(Canvas& canvas, Pointer pointer, Point at);

// All 100 cells as still pictures.
void DrawBoard(Canvas& canvas, const Board& board, PieceStyle style = PieceStyle::Spirals);
// Step 1..FillSteps of the dealing animation: the pieces of one diagonal grow from nothing while the
// others stand from the first step on.
void DrawFillStep(Canvas& canvas, const Board& board, bool mainDiagonal, int step,
                  PieceStyle style = PieceStyle::Spirals);
void EraseBoard(Canvas& canvas);
void EraseCell(Canvas& canvas, Cell cell, bool gutters);
void DrawSpinFrame(Canvas& canvas, Cell cell, Piece piece, int frame, SpinDirection direction,
                   PieceStyle style = PieceStyle::Spirals);
void DrawSpinFrameAt(Canvas& canvas, Point at, Piece piece, int frame, SpinDirection direction,
                     PieceStyle style = PieceStyle::Spirals);
// Step 1..SelectionSteps of the selected Combo (cells holding the selected piece) growing white, or back.
void DrawSelectionStep(Canvas& canvas, const Board& board, Piece selected, SelectionDirection direction, int step,
                       PieceStyle style = PieceStyle::Spirals);
// One frame of a removal: every cell holding the selected piece shrinks as its colour's spin frame.
void DrawRemovalFrame(Canvas& canvas, const Board& board, Piece selected, int frame,
                      PieceStyle style = PieceStyle::Spirals);
// The keyboard's cell cursor: a frame in the gutters around the cell, clear of every piece, or (shown
// false) the same frame blackened again.
void DrawBoardCursor(Canvas& canvas, Cell cell, bool shown);
// The keyboard's focus on a choice without a lit state of its own: the board cursor's frame just
// outside the area, lying within FocusFrameArea.
constexpr Rect FocusFrameArea(Rect area) {
    return {area.left - BoardCursorWidth, area.top - BoardCursorWidth, area.right + BoardCursorWidth,
            area.bottom + BoardCursorWidth};
}
void DrawFocusFrame(Canvas& canvas, Rect area);

// Play Another Game??: the title (when withTitle) and both buttons, the one under the pointer white.
enum class PromptHover { None, Yes, No };
void DrawPlayAgainPrompt(Canvas& canvas, bool withTitle, PromptHover hover);

// ---- score panel ----
// Versus adds the seats' lines; the other modes show the one score (the e-mail game draws its own
// panel, ui/EmailScreens.h).
void DrawScorePanel(Canvas& canvas, const Game& game, GameMode mode);
// Beside the score line: the mark of a Practice game in which moves were taken back.
void DrawTakeBackMark(Canvas& canvas);
// The table's title and ten rows, then the Level score lines below them.
void DrawHighScoreList(Canvas& canvas, const Game& game, const ScoreTable& table, ScoreTableKind kind);
void DrawVersusNames(Canvas& canvas, const Game& game);
void DrawGoalsBox(Canvas& canvas, const GameState& state, bool checkButtonLit);
void DrawCheckButton(Canvas& canvas, bool lit);
void DrawLevelCaption(Canvas& canvas, int level);
void DrawModeCaption(Canvas& canvas, GameMode mode);  // "Versus Mode" or "Kobble Email"

// ---- Level Summary: qualified, failed, or viewed from the running game ----
void DrawLevelSummary(Canvas& canvas, const GameState& state, Verdict verdict, const std::string& message,
                      bool returnLit);
// "Return to Game" alone, white while the pointer is on it, else orange.
void DrawReturnToGame(Canvas& canvas, bool lit);

// ---- Versus: the winner's or the tie's text, in its colour or (shown false) blackened ----
void DrawWinnerText(Canvas& canvas, const WinnerDecision& decision, bool shown);

// ---- the congratulations screen for a new high score, with the name typed so far ----
void DrawHighScoreEntryScreen(Canvas& canvas, const GameState& state, ScoreTableKind table,
                              const std::string& typedText);
void DrawTypedText(Canvas& canvas, const std::string& typedText);
// Drawing the text in black over itself takes it away before a shorter text is drawn.
void EraseTypedText(Canvas& canvas, const std::string& typedText);

}  // namespace kobble
