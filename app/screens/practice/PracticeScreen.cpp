// SPDX-License-Identifier: GPL-3.0-or-later
// Practice Mode: one scored board, the no-Singles doubling, the high-score entry or the prompt.
#include "app/screens/practice/PracticeScreen.h"

#include "app/core/Animations.h"
#include "app/core/App.h"
#include "app/core/BoardKeys.h"
#include "app/core/KeyTable.h"
#include "app/core/GameFlow.h"
#include "app/core/ScreenMoveView.h"
#include "app/screens/practice/PracticeUndo.h"
#include "rules/Deal.h"
#include "rules/Scoring.h"

namespace kobble {
namespace {

Game* PracticeGameOf(App& app) { return &app.practice.game; }
GameSession& PracticeSessionOf(App& app) { return app.practice; }

void DrawPracticeList(App& app) {
    DrawHighScoreList(app.platform.WindowCanvas(), app.practice.game, app.scores.practiceScores, ScoreTableKind::Practice);
}

// A game with moves taken back is shown finished like one that missed the table.
void EndPracticeGame(App& app) {
    ApplyPracticeNoSinglesBonus(app.practice.game.state);
    DrawPracticePanel(app.platform.WindowCanvas(), app.practice);
    if (app.practice.takeBacks.used) {
        app.text.active = false;
        ShowFinishedGame(app, ScreenState::PracticeGame);
        return;
    }
    EndSinglePlayerGame(app, ScreenState::PracticeGame, app.practice.game.state.score, 0);
}

bool BoardCleared(const App& app) { return IsBoardEmpty(app.practice.game.board); }
bool PromptLive(const App& app) { return !app.text.active; }

// A new Practice board: the prompt's Yes, Ctrl+R during a game, the main menu's button.
void StartPracticeGame(App& app) {
    NewPracticeGame(app.practice.game, app.random);
    app.practice.fillIntroPending = true;
    app.text.active = false;
    EraseBoard(app.platform.WindowCanvas());  // the deal grows in on black
    ShowBoard(app, app.practice);
    ForgetPracticeMoves(app);
    DrawPracticePanel(app.platform.WindowCanvas(), app.practice);
}

Sequence AfterPracticeMove(App& app, MoveResult move, ScreenMoveView&) {
    RememberPracticeMove(app, move.move);
    if (move.boardCleared) EndPracticeGame(app);
    co_return;
}

constexpr GameScreenClicks kPracticeClicks{PracticeSessionOf, BoardCleared,
                                           PromptLive, StartPracticeGame, nullptr, AfterPracticeMove};

// The main menu's Practice Mode button: the screen with the Practice list, then a new game.
void OpenPracticeMode(App& app) {
    ClearScreen(app);
    DrawPracticeList(app);
    StartPracticeGame(app);
}

void HandlePracticeClick(App& app, Point p) { HandleGameScreenClick(app, p, kPracticeClicks); }

// Backspace and Ctrl+Y take a move back and play it again; the other keys play the board.
bool HandlePracticeKey(App& app, const KeyPress& key) {
    if (!app.text.active && Plain(key) && key.key == Key::Backspace) {
        UndoPracticeMove(app);
        return true;
    }
    if (!app.text.active && CtrlOnly(key) && IsLetter(key, 'Y')) {
        RedoPracticeMove(app);
        return true;
    }
    return HandleBoardKey(app, key);
}

void AdvancePracticeGame(App& app) { AdvanceBoardOrPrompt(app, app.practice, false); }

void DrawPracticeGame(App& app) {
    ClearScreen(app);
    DrawBoardOrPrompt(app, app.practice, false);
    DrawPracticeList(app);
    if (app.practice.takeBacks.used) DrawTakeBackMark(app.platform.WindowCanvas());
}

// A Practice game under way keeps its board; a finished one shows its prompt again.
void ShowClearedPracticeTable(App& app) {
    app.text.active = false;
    if (IsBoardEmpty(app.practice.game.board)) {
        ShowFinishedGame(app, ScreenState::PracticeGame);
        return;
    }
    ClearScreen(app);
    ShowBoard(app, app.practice);
    DrawHighScoreList(app.platform.WindowCanvas(), app.practice.game, app.scores.practiceScores, ScoreTableKind::Practice);
}

// Ctrl+R restarts only a game being played; Ctrl+C shows the emptied table.
void PracticeCommand(App& app, Command command) {
    if (command == Command::NewPracticeBoard && !IsBoardEmpty(app.practice.game.board)) StartPracticeGame(app);
    if (command == Command::ClearScores) ShowClearedPracticeTable(app);
}

}  // namespace

ScreenEntry PracticeGameScreen() {
    ScreenEntry screen;
    screen.gameScreen = screen.playedBoard = screen.playKeys = screen.expertHint = screen.showsPieces = true;
    screen.mode = GameMode::Practice;
    screen.play = &kPracticeClicks;
    screen.game = PracticeGameOf;
    screen.open = OpenPracticeMode;
    screen.advance = AdvancePracticeGame;
    screen.draw = DrawPracticeGame;
    screen.click = HandlePracticeClick;
    screen.pointer = TrackGameScreenPointer;
    screen.focus = PlayAgainFocus;
    screen.key = HandlePracticeKey;
    screen.command = PracticeCommand;
    screen.escape = LeaveGameScreen;
    return screen;
}

}  // namespace kobble
