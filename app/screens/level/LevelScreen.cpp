// SPDX-License-Identifier: GPL-3.0-or-later
// Level Mode: starting levels, moves, the Check button's summary, the six-second verdict and the end.
#include "app/screens/level/LevelScreen.h"

#include <array>

#include "app/core/Animations.h"
#include "app/core/App.h"
#include "app/core/BoardKeys.h"
#include "app/core/GameFlow.h"
#include "app/core/HighScoreRecord.h"
#include "app/core/ScreenMoveView.h"
#include "app/core/Sound.h"
#include "app/core/Waits.h"
#include "rules/Levels.h"

namespace kobble {
namespace {

Game* LevelGameOf(App& app) { return &app.level.game; }
GameSession& LevelSessionOf(App& app) { return app.level; }

// The score lines, the level's caption and the goals box with its Check button as it is lit.
void DrawLevelSidePanel(App& app) {
    Canvas& canvas = app.platform.WindowCanvas();
    DrawScorePanel(canvas, app.level.game, GameMode::Level);
    DrawLevelCaption(canvas, app.level.game.state.level);
    DrawGoalsBox(canvas, app.level.game.state, app.views.checkButtonLit);
}

void StartLevelOnScreen(App& app, int level) {
    app.text.active = false;
    StartLevelGame(app.level, level, app.random);
    EraseBoard(app.platform.WindowCanvas());
    ShowBoard(app, app.level);
    app.views.checkButtonLit = false;
    DrawLevelSidePanel(app);
}

void StartLevelModeGame(App& app) {
    ClearScreen(app);
    StartLevelOnScreen(app, 1);
}

// The level as a repaint or the return from the summary shows it: the Check button unlit, and the
// prompt owed afresh once the game has ended.
void PrepareLevelScreen(App& app) {
    app.views.checkButtonLit = false;
    if (IsBoardEmpty(app.level.game.board)) app.prompt = PromptView{};
}

// The board, or the prompt once the game has ended, beside the Level panel.
void DrawLevelScreen(App& app) {
    ClearScreen(app);
    if (IsBoardEmpty(app.level.game.board)) {
        RedrawPlayAgainPrompt(app.platform.WindowCanvas(), app.prompt);
    } else {
        ShowBoard(app, app.level);
    }
    DrawLevelSidePanel(app);
}

// A failed level's score is the player's even if the window closes during the verdict: one that
// makes the table is recorded under the default name (qualified levels go on, nothing to keep).
class KeepScoreIfDropped {
public:
    KeepScoreIfDropped(App& app, bool qualified) : app_(app), armed_(!qualified) {}
    ~KeepScoreIfDropped() {
        if (!armed_) return;
        const GameState& state = app_.level.game.state;
        KeepFinishedScoreAtClose(app_, ScreenState::LevelGame, state.stats.overallScore, state.level);
    }
    KeepScoreIfDropped(const KeepScoreIfDropped&) = delete;
    KeepScoreIfDropped& operator=(const KeepScoreIfDropped&) = delete;
    void Done() { armed_ = false; }

private:
    App& app_;
    bool armed_;
};

// The board was cleared: the verdict stays six seconds, then the next level or the game's end.
Sequence FinishLevel(App& app) {
    const LevelVerdict verdict = EndLevel(app.level.game.state, app.random);
    ShowLevelSummary(app, verdict.verdict, verdict.message);
    KeepScoreIfDropped keep(app, verdict.qualified);
    // Its end changes the screen under the player: nothing typed or clicked meanwhile may act on it.
    co_await Pause(app, kLevelSummaryMs, StaleInput::DropClicksAndKeys);
    keep.Done();
    EnterScreen(app, ScreenState::LevelGame);
    ClearScreen(app);
    if (verdict.qualified) {
        StartLevelOnScreen(app, app.level.game.state.level + 1);
        co_return;
    }
    const GameState& state = app.level.game.state;
    EndSinglePlayerGame(app, ScreenState::LevelGame, state.stats.overallScore, state.level);
}

bool BoardCleared(const App& app) { return IsBoardEmpty(app.level.game.board); }
bool PromptLive(const App& app) { return !app.text.active; }

bool CheckButtonClick(App& app, Point p) {
    if (!CheckButton.Contains(p)) return false;
    app.views.summaryHover = false;
    ShowLevelSummary(app, Verdict::FromGame);
    return true;
}

Sequence AfterLevelMove(App& app, MoveResult move, ScreenMoveView&) {
    if (move.boardCleared) co_await FinishLevel(app);
}

constexpr GameScreenClicks kLevelClicks{LevelSessionOf, BoardCleared, PromptLive,
                                        StartLevelModeGame, CheckButtonClick, AfterLevelMove};

void HandleLevelClick(App& app, Point p) { HandleGameScreenClick(app, p, kLevelClicks); }

// The Check button lights while the pointer is on it and the board still holds pieces.
void TrackCheckButton(App& app, Point p) {
    const bool lit = CheckButton.Contains(p) && !IsBoardEmpty(app.level.game.board);
    if (lit != app.views.checkButtonLit) {
        app.views.checkButtonLit = lit;
        DrawCheckButton(app.platform.WindowCanvas(), lit);
    }
    TrackGameScreenPointer(app, p);
}

// While the level is played, its Check button (Tab leads there, the arrows stay the board's); once
// it is over, the play-again tiles.
FocusStops LevelFocus(const App& app) {
    static constexpr std::array<FocusStop, 1> kCheck{{{CheckButton, FocusLook::Lit}}};
    return BoardCleared(app) ? PlayAgainFocus(app) : FocusStops(kCheck);
}

// A run that has earned points is not thrown away by one key: the player is asked first.
void EscapeLevelGame(App& app) {
    const GameState& state = app.level.game.state;
    if (!IsBoardEmpty(app.level.game.board) && state.score > 0) {
        const std::string question = "Leave this Level Mode game?\n\nYou are on level " + std::to_string(state.level) +
                                     " with " + std::to_string(state.score) +
                                     " points. Leaving ends the game, and its score is lost.";
        if (app.platform.AskYesNo(question, kLeaveLevelTitle) != Answer::Yes) return;
    }
    LeaveGameScreen(app);
}

// Ctrl+C: only a finished Level game shows its table; a level under way shows its goals instead.
void ScoresCleared(App& app, Command command) {
    if (command != Command::ClearScores || !IsBoardEmpty(app.level.game.board)) return;
    app.text.active = false;
    ShowFinishedGame(app, ScreenState::LevelGame);
}

// "Return to Game" and Escape on the summary opened from the running level: the level unchanged.
void ReturnToLevel(App& app) {
    app.level.summaryFromGame = false;
    EnterScreen(app, ScreenState::LevelGame);
    PrepareLevelScreen(app);
    DrawLevelScreen(app);
}

void HandleLevelSummaryClick(App& app, Point p) {
    if (app.level.summaryFromGame && ReturnToGameButton.Contains(p)) ReturnToLevel(app);
}

void HighlightReturnToGame(App& app, Point p) {
    const bool hover = app.level.summaryFromGame && ReturnToGameButton.Contains(p);
    if (hover == app.views.summaryHover) return;
    app.views.summaryHover = hover;
    DrawReturnToGame(app.platform.WindowCanvas(), hover);
}

// A repaint of the verdict (not the summary opened from the level) shows the level.
void AdvanceLevelSummary(App& app) {
    if (app.level.summaryFromGame) return;
    EnterScreen(app, ScreenState::LevelGame);
    PrepareLevelScreen(app);
}

void DrawSummaryFromGame(App& app) {
    DrawLevelSummary(app.platform.WindowCanvas(), app.level.game.state, Verdict::FromGame, {}, app.views.summaryHover);
}

// "Return to Game", while the summary was opened from the game.
constexpr std::array<FocusStop, 1> kSummaryFocus{{{ReturnToGameButton, FocusLook::Lit}}};

FocusStops SummaryFocus(const App& app) {
    return app.level.summaryFromGame ? FocusStops(kSummaryFocus) : FocusStops{};
}

}  // namespace

void ShowLevelSummary(App& app, Verdict verdict, const std::string& message) {
    EnterScreen(app, ScreenState::LevelSummary);
    app.level.summaryFromGame = verdict == Verdict::FromGame;
    DrawLevelSummary(app.platform.WindowCanvas(), app.level.game.state, verdict, message, app.views.summaryHover);
    if (verdict == Verdict::Qualified) PlayEffect(app, SoundEffect::Cheers);
}

ScreenEntry LevelGameScreen() {
    ScreenEntry screen;
    screen.gameScreen = screen.playedBoard = screen.playKeys = screen.expertHint = screen.showsPieces = true;
    screen.mode = GameMode::Level;
    screen.play = &kLevelClicks;
    screen.game = LevelGameOf;
    screen.open = StartLevelModeGame;
    screen.advance = PrepareLevelScreen;
    screen.draw = DrawLevelScreen;
    screen.click = HandleLevelClick;
    screen.pointer = TrackCheckButton;
    screen.key = HandleBoardKey;
    screen.command = ScoresCleared;
    screen.escape = EscapeLevelGame;
    screen.focus = LevelFocus;
    return screen;
}

ScreenEntry LevelSummaryScreen() {
    ScreenEntry screen;
    screen.game = LevelGameOf;
    screen.advance = AdvanceLevelSummary;
    screen.draw = DrawSummaryFromGame;
    screen.click = HandleLevelSummaryClick;
    screen.pointer = HighlightReturnToGame;
    screen.focus = SummaryFocus;
    screen.escape = ReturnToLevel;
    return screen;
}

}  // namespace kobble
