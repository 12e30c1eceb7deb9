// SPDX-License-Identifier: GPL-3.0-or-later
// What the game screens share: the human's move context, the click skeleton and the cell click the
// keyboard plays, the play-again prompt, the finished one-player game with its high score, and
// leaving a game screen.
#pragma once

#include <random>

#include "app/core/AppState.h"
#include "app/core/ScreenState.h"
#include "app/core/ScreenTable.h"
#include "base/Geometry.h"
#include "rules/Move.h"
#include "scores/ScoresFile.h"
#include "ui/GameScreens.h"
#include "ui/Layout.h"

namespace kobble {

struct App;
class ScreenMoveView;

// The context of a human's move in the given mode, paced by the FastAnimation option.
MoveContext HumanMoveContext(const Options& options, GameMode mode, Seat seat = kSeat1);

void HandleGameScreenClick(App& app, Point p, const GameScreenClicks& screen);
// The board's part of a click on the current screen: the human's move on a cell (the mouse's or the
// keyboard's cursor), scored as the screen's mode, shown as a sequence with the screen's continuation.
void PlayBoardCell(App& app, const GameScreenClicks& screen, Cell cell);
// The prompt's Yes (another game) or No (the main menu), once the game is over and while it is live.
void AnswerPlayAgain(App& app, const GameScreenClicks& screen, bool yes);

// Play Another Game??: the hover reset and the title and both buttons drawn.
void ShowPlayAgainPrompt(Canvas& canvas, PromptView& prompt);
// The prompt's buttons again for the current hover (the title only when still owed).
void RedrawPlayAgainPrompt(Canvas& canvas, PromptView& prompt);
// The prompt's buttons follow the pointer (only while the prompt stands).
void TrackPlayAgainPrompt(Canvas& canvas, PromptView& prompt, Point p);
// A pointer move on a game screen: the prompt's hover while it stands, then the current cursor.
void TrackGameScreenPointer(App& app, Point p);
// The keyboard's focus on a game screen: the prompt's Yes and No while the prompt takes clicks.
FocusStops PlayAgainFocus(const App& app);

// The finished Level or Practice game: the prompt in the board's place and the mode's list beside
// it (Practice also the final score lines).
void ShowFinishedGame(App& app, ScreenState gameScreen);

// A Level or Practice game is over: a score that makes the mode's table opens the name entry, any
// other is offered to the table (which ignores it) and the finished game is shown.
void EndSinglePlayerGame(App& app, ScreenState gameScreen, int score, int level);
// The congratulations screen and the name entry. The score and level are kept with the armed entry,
// so that an Enter after Escape (the player may have started another game meanwhile) still records
// the score that earned the place.
void OpenHighScoreEntry(App& app, ScreenState gameScreen, int score, int level);
// Enter on an armed entry: the name (or the default one) goes into the table with the kept score,
// and the finished game is shown.
void CommitHighScore(App& app);

// A Versus or Practice screen that still owes its first board: a fresh deal, which grows in at its
// next drawing; scores and counters stay as they are.
void DealOwedGame(GameSession& session, std::mt19937& rng);
// Level `level` of the session's game (the rules' start), with the intro level 1's deal owes.
void StartLevelGame(LevelSession& session, int level, std::mt19937& rng);

// The Versus and Practice repaint's board part: a board still owed by an e-mail start is dealt, and
// the prompt is owed afresh when the board is empty or (versus) the Versus game ended...
void AdvanceBoardOrPrompt(App& app, GameSession& session, bool versus);
// ...then that prompt is drawn, or else the board.
void DrawBoardOrPrompt(App& app, GameSession& session, bool versus);

// Escape from a game screen: the standard arrow and the main menu; the game is abandoned.
void LeaveGameScreen(App& app);

}  // namespace kobble
