// What the three game modes share: the human's move context, the play-again prompt, the end of a
// one-player game and leaving a game screen.
#pragma once

#include "app/ScreenState.h"
#include "platform/Geometry.h"
#include "rules/Move.h"
#include "scores/ScoresFile.h"

namespace kobble {

struct App;

// The context of a human's move in the given scoring mode, paced by the FastAnimation option.
MoveContext HumanMoveContext(const App& app, ScoreMode mode, int seat = 1);

// A click while the Play Another Game?? prompt shows: Yes runs startAgain, No goes to the main menu.
void HandlePlayAgainClick(App& app, Point p, void (*startAgain)(App&));

// Level (mode LevelGame) and Practice (PracticeGame) tables.
ScoreTableKind TableOf(ScreenState mode);

// A Level or Practice game is over: a score that makes the mode's table opens the name entry,
// any other is offered to the table (which ignores it) and the finished game is shown.
void EndSinglePlayerGame(App& app, ScreenState mode, int score, int level);

// The finished Level or Practice game: the prompt in the board's place and the mode's list beside
// it (Practice also the final score lines).
void ShowFinishedGame(App& app, ScreenState mode);

// The Versus and Practice repaint's board part: a board still owed by an e-mail start is dealt,
// then the prompt when the board is empty or (versus) the Versus game ended, else the board.
void RepaintBoardOrPrompt(App& app, bool versus);

// Escape from a game screen: the standard arrow and the main menu; the game is abandoned.
void LeaveGameScreen(App& app);

}  // namespace kobble
