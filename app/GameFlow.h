// What the game screens share: the human's move context, the click skeleton, the play-again prompt,
// the finished one-player game and leaving a game screen.
#pragma once

#include "app/ScreenState.h"
#include "platform/Geometry.h"
#include "rules/Move.h"
#include "scores/ScoresFile.h"
#include "ui/GameScreens.h"

namespace kobble {

struct App;
class ScreenMoveView;

// The context of a human's move in the given scoring mode, paced by the FastAnimation option.
MoveContext HumanMoveContext(const App& app, ScoreMode mode, int seat = 1);

// How one game screen takes a click: while its game is over only the prompt's buttons count (and
// only when the prompt is live); otherwise a screen button of its own may take the click, and any
// other click goes to the board as the human's move, followed by the screen's own continuation.
struct GameScreenClicks {
    ScoreMode scoring;
    PanelMode panel;
    bool (*gameOver)(const App&);
    bool (*promptLive)(const App&);
    void (*startAgain)(App&);
    bool (*screenButton)(App&, Point);  // may be null; true when it took the click
    void (*afterMove)(App&, const MoveResult&, ScreenMoveView&);
};
void HandleGameScreenClick(App& app, Point p, const GameScreenClicks& screen);

// Play Another Game??: the hover reset and the title and both buttons drawn.
void ShowPlayAgainPrompt(App& app);
// The prompt's buttons again for the current hover (the title only when still owed).
void RedrawPlayAgainPrompt(App& app);

// Level (mode LevelGame) and Practice (PracticeGame) tables.
ScoreTableKind TableOf(ScreenState mode);

// The finished Level or Practice game: the prompt in the board's place and the mode's list beside
// it (Practice also the final score lines).
void ShowFinishedGame(App& app, ScreenState mode);

// The Versus and Practice repaint's board part: a board still owed by an e-mail start is dealt,
// then the prompt when the board is empty or (versus) the Versus game ended, else the board.
void RepaintBoardOrPrompt(App& app, bool versus);

// Escape from a game screen: the standard arrow and the main menu; the game is abandoned.
void LeaveGameScreen(App& app);

// The whole screen black, the start of nearly every screen change.
void ClearScreen(App& app);

}  // namespace kobble
