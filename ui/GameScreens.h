// Drawing of the game screens: the board and its animations, the score panel, the Level Summary,
// the winner's text and the high-score name entry. Flow and input live in app/.
#pragma once

#include <string>

#include "platform/Geometry.h"
#include "rules/Levels.h"
#include "rules/MoveView.h"
#include "rules/Seats.h"

namespace kobble {

struct App;

// ---- board (the pictures of app.game.board) ----
enum class SpinDirection { Grow, Shrink };
enum class SelectionDirection { Select, Restore };

inline constexpr Rect YesButton{105, 110, 169, 146};
inline constexpr Rect NoButton{213, 110, 277, 146};
inline constexpr Rect CheckButton{417, 154, 509, 180};

// Pictures: the still icon of a cell value (0 the black square, 5..10 the white piece), the spin
// frame icon of a frame colour (1..4, above 4 white) and frame 1..52 (0: nothing to draw), and the
// cursor of a pointer kind (0 the arrow, 1..4 that seat's, above 4 the hint's).
int PieceIcon(int value);
int SpinFrameIcon(int colour, int frame);
int SeatCursor(int kind);

// All 100 cells; plays the diagonal dealing animation (and clears it) when fillAnimationPending.
void DrawBoard(App& app);
void DrawBoardOf(App& app, const Board& board);  // the same for a board other than app.game.board
void EraseBoard(App& app);
void EraseCell(App& app, int column, int row, bool gutters);
void DrawSpinFrame(App& app, int column, int row, int colour, int frame, SpinDirection direction);
void DrawSpinFrameAt(App& app, Point at, int colour, int frame, SpinDirection direction);
// Grows the selected Combo (cells holding value) white, or back to its colour.
void AnimateSelection(App& app, int value, SelectionDirection direction);
void AnimateSelectionOf(App& app, const Board& board, int value, SelectionDirection direction);
// The pause after each selection step: 1 ms when fast or above 30 pieces, else 5 - size / 10.
int SelectionPauseMs(int size, bool fastAnimation);
// Play Another Game??: resets the hover and draws the title and both buttons.
void ShowPlayAgainPrompt(App& app);
void DrawPlayAgainPrompt(App& app);  // for the current promptHover

// ---- score panel (mode 1 Level, 4 Practice, 2 Versus) ----
void DrawScorePanel(App& app, int mode);
void DrawHighScoreList(App& app, int table);  // 1 Level, 4 Practice
void DrawVersusNames(App& app);
void DrawGoalsBox(App& app);
void DrawCheckButton(App& app);  // bitmap 207, or 208 while checkButtonLit
void DrawLevelCaption(App& app, int level);
void DrawModeCaption(App& app, int mode);  // 2 "Versus Mode"

// ---- Level Summary: verdict 1 qualified, -1..-5 goals missed, 0 viewed from the running game.
// Sets ScreenState LevelSummary and levelSummaryFromGame; plays "cheers.wav" for a pass. ----
void ShowLevelSummary(App& app, int verdict, const std::string& message = {});
// "Return to Game" alone, orange or white by summaryHover (the pointer tracking redraws it).
void DrawReturnToGame(App& app);

// ---- Versus: the flashing winner or tie text (and its sound) ----
void ShowWinner(App& app, const WinnerDecision& decision);

// ---- the congratulations screen for a new high score: table 1 Level, 4 Practice; sets
// textEntryPurpose. The typed text is echoed in (250, 281)-(550, 330). ----
void ShowHighScoreEntryScreen(App& app, int table);
void DrawTypedText(App& app);

// ---- the move sequence's drawing, sound and pacing on the real screen ----
class ScreenMoveView : public MoveView {
public:
    // panelMode: the DrawScorePanel mode the move redraws: 1 Level (with the goals box),
    // 4 Practice, 2 Versus (its seat lines included).
    ScreenMoveView(App& app, int panelMode);
    void GlidePointer(int column, int row, int kind) override;
    void ShowSelection(const Board& board, bool selected) override;
    void PlaySound(const std::string& file) override;
    void DrawRemovalFrame(const Board& board, int selectedValue, int frame) override;
    void Pause(int ms) override;
    void DrawBoard(const Board& board) override;
    void DrawScores() override;
    void ShowSeatToMove(int seat) override;

private:
    App& app_;
    int panelMode_;
};

}  // namespace kobble
