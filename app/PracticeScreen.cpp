// Practice Mode: one scored board, the no-Singles doubling, the high-score entry or the prompt.
#include "app/PracticeScreen.h"

#include "app/Animations.h"
#include "app/App.h"
#include "app/GameFlow.h"
#include "app/HighScoreEntry.h"
#include "app/PracticeUndo.h"
#include "app/ScreenMoveView.h"
#include "rules/Deal.h"
#include "rules/Scoring.h"

namespace kobble {
namespace {

// Runs a Practice game from its deal to the prompt or the high-score entry. Opening the mode
// clears the screen and draws the list, then StartPracticeGame deals; later boards reuse that
// function and leave the list standing. Clicks go to the shared HandleGameScreenClick with the
// callbacks of kPracticeClicks, and a move that clears the board comes back through
// AfterPracticeMove to EndPracticeGame.
void DrawPracticeList(App& app) {
    DrawHighScoreList(app.platform.Screen(), app.game, app.scores.practiceScores, ScoreTableKind::Practice);
}

// A game with moves taken back is shown finished like one that missed the table.
void EndPracticeGame(App& app) {
    // The bonus comes first because the panel and the score handed on below both read the state it
    // works on.
    ApplyPracticeNoSinglesBonus(app.game.state);
    DrawPracticePanel(app);
    if (PracticeMovesTakenBack(app)) {
        app.flags.textEntryActive = false;
        ShowFinishedGame(app, ScreenState::PracticeGame);
        return;
    }
    EndSinglePlayerGame(app, ScreenState::PracticeGame, app.game.state.score, 0);
}

bool BoardCleared(const App& app) { return IsBoardEmpty(app.game.board); }
bool PromptLive(const App& app) { return !app.flags.textEntryActive; }

void AfterPracticeMove(App& app, const MoveResult& move, ScreenMoveView&) {
    if (move.boardCleared) EndPracticeGame(app);
}

constexpr GameScreenClicks kPracticeClicks{ScoreMode::Practice, PanelMode::Practice, BoardCleared, PromptLive,
                                           StartPracticeGame, nullptr, AfterPracticeMove};

}  // namespace

void OpenPracticeMode(App& app) {
    app.flags.screenState = ScreenState::PracticeGame;
    app.flags.hoverButton = NoMainMenuButton;
    ClearScreen(app);
    DrawPracticeList(app);
    StartPracticeGame(app);
}

void StartPracticeGame(App& app) {
    NewPracticeGame(app.game, app.random);
    // Snapshots of the old game must go, or an undo could bring its board back into the new one.
    ForgetPracticeMoves(app);
    app.flags.textEntryActive = false;
    EraseBoard(app.platform.Screen());  // the deal asked for the fill intro
    ShowBoard(app);
    DrawPracticePanel(app);
}

void RestartPracticeBoard(App& app) {
    // An empty board is a finished game, which is left to its prompt.
    if (app.flags.screenState != ScreenState::PracticeGame || IsBoardEmpty(app.game.board)) return;
    StartPracticeGame(app);
}

void HandlePracticeClick(App& app, Point p) {
    // A full copy, as the click changes app.game; RememberPracticeMove keeps it only if pieces
    // have gone.
    const Game before = app.game;
    HandleGameScreenClick(app, p, kPracticeClicks);
    RememberPracticeMove(app, before);
}

void RepaintPracticeGame(App& app) {
    ClearScreen(app);
    RepaintBoardOrPrompt(app, false);
    DrawPracticeList(app);
    if (PracticeMovesTakenBack(app)) DrawTakeBackMark(app.platform.Screen());
}

}  // namespace kobble
