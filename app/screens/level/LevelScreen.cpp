// Level Mode: starting levels, moves, the Check button's summary, the six-second verdict and the end.
#include "app/screens/level/LevelScreen.h"

#include "app/core/Animations.h"
#include "app/core/App.h"
#include "app/core/BoardKeys.h"
#include "app/core/GameFlow.h"
#include "app/core/HighScoreRecord.h"
#include "app/core/PacedWait.h"
#include "app/core/ScreenMoveView.h"
#include "app/core/Sound.h"
#include "rules/Levels.h"

namespace kobble {
namespace {

Game* LevelGameOf(App& app) { return &app.game; }

// The score lines, the level's caption and the goals box with its Check button as it is lit.
void DrawLevelSidePanel(App& app) {
    Canvas& canvas = app.platform.Screen();
    DrawScorePanel(canvas, app.game, PanelMode::Level);
    DrawLevelCaption(canvas, app.game.state.level);
    DrawGoalsBox(canvas, app.game.state, app.flags.checkButtonLit);
}

void StartLevelOnScreen(App& app, int level) {
    app.flags.textEntryActive = false;
    StartLevel(app.game, level, app.random);
    EraseBoard(app.platform.Screen());
    ShowBoard(app);
    app.flags.checkButtonLit = false;
    DrawLevelSidePanel(app);
}

void StartLevelModeGame(App& app) {
    ClearScreen(app);
    StartLevelOnScreen(app, 1);
}

// The level as a repaint or the return from the summary shows it: the Check button unlit, and the
// prompt owed afresh once the game has ended.
void PrepareLevelScreen(App& app) {
    app.flags.checkButtonLit = false;
    if (IsBoardEmpty(app.game.board)) {
        app.flags.promptHover = PromptHover::None;
        app.flags.promptTitlePending = true;
    }
}

// The board, or the prompt once the game has ended, beside the Level panel.
void DrawLevelScreen(App& app) {
    ClearScreen(app);
    if (IsBoardEmpty(app.game.board)) {
        RedrawPlayAgainPrompt(app);
    } else {
        ShowBoard(app);
    }
    DrawLevelSidePanel(app);
}

// The board was cleared: the verdict stays six seconds, then the next level or the game's end.
void FinishLevel(App& app) {
    const LevelVerdict verdict = EndLevel(app.game.state, app.random);
    ShowLevelSummary(app, verdict.verdict, verdict.message);
    // Its end changes the screen under the player: nothing typed or clicked meanwhile may act on it.
    try {
        PacedWait(app, kLevelSummaryMs, StaleInput::DropClicksAndKeys);
    } catch (const ProgramEnded&) {
        if (!verdict.qualified)
            KeepFinishedScoreAtClose(app, ScreenState::LevelGame, app.game.state.stats.overallScore,
                                     app.game.state.level);
        throw;
    }
    EnterScreen(app, ScreenState::LevelGame);
    ClearScreen(app);
    if (verdict.qualified) {
        StartLevelOnScreen(app, app.game.state.level + 1);
        return;
    }
    EndSinglePlayerGame(app, ScreenState::LevelGame, app.game.state.stats.overallScore, app.game.state.level);
}

bool BoardCleared(const App& app) { return IsBoardEmpty(app.game.board); }
bool PromptLive(const App& app) { return !app.flags.textEntryActive; }

bool CheckButtonClick(App& app, Point p) {
    if (!CheckButton.Contains(p)) return false;
    app.flags.summaryHover = false;
    ShowLevelSummary(app, 0);
    return true;
}

void AfterLevelMove(App& app, const MoveResult& move, ScreenMoveView&) {
    if (move.boardCleared) FinishLevel(app);
}

constexpr GameScreenClicks kLevelClicks{ScoreMode::Level, PanelMode::Level, BoardCleared, PromptLive,
                                        StartLevelModeGame, CheckButtonClick, AfterLevelMove};

void HandleLevelClick(App& app, Point p) { HandleGameScreenClick(app, p, kLevelClicks); }

// The Check button lights while the pointer is on it and the board still holds pieces.
void TrackCheckButton(App& app, Point p) {
    const bool lit = CheckButton.Contains(p) && !IsBoardEmpty(app.game.board);
    if (lit != app.flags.checkButtonLit) {
        app.flags.checkButtonLit = lit;
        DrawCheckButton(app.platform.Screen(), lit);
    }
    TrackGameScreenPointer(app, p);
}

// A run that has earned points is not thrown away by one key: the player is asked first.
void EscapeLevelGame(App& app) {
    const GameState& state = app.game.state;
    if (!IsBoardEmpty(app.game.board) && state.score > 0) {
        const std::string question = "Leave this Level Mode game?\n\nYou are on level " + std::to_string(state.level) +
                                     " with " + std::to_string(state.score) +
                                     " points. Leaving ends the game, and its score is lost.";
        if (app.platform.AskYesNo(question, kLeaveLevelTitle) != Answer::Yes) return;
    }
    LeaveGameScreen(app);
}

// Ctrl+C: only a finished Level game shows its table; a level under way shows its goals instead.
void ScoresCleared(App& app, Command command) {
    if (command != CmdClearScores || !IsBoardEmpty(app.game.board)) return;
    app.flags.textEntryActive = false;
    ShowFinishedGame(app, ScreenState::LevelGame);
}

// "Return to Game" and Escape on the summary opened from the running level: the level unchanged.
void ReturnToLevel(App& app) {
    app.flags.levelSummaryFromGame = false;
    EnterScreen(app, ScreenState::LevelGame);
    PrepareLevelScreen(app);
    DrawLevelScreen(app);
}

void HandleLevelSummaryClick(App& app, Point p) {
    if (app.flags.levelSummaryFromGame && ReturnToGameButton.Contains(p)) ReturnToLevel(app);
}

void HighlightReturnToGame(App& app, Point p) {
    const bool hover = app.flags.levelSummaryFromGame && ReturnToGameButton.Contains(p);
    if (hover == app.flags.summaryHover) return;
    app.flags.summaryHover = hover;
    DrawReturnToGame(app.platform.Screen(), hover);
}

// A repaint of the verdict (not the summary opened from the level) shows the level.
void AdvanceLevelSummary(App& app) {
    if (app.flags.levelSummaryFromGame) return;
    EnterScreen(app, ScreenState::LevelGame);
    PrepareLevelScreen(app);
}

void DrawSummaryFromGame(App& app) {
    DrawLevelSummary(app.platform.Screen(), app.game.state, 0, {}, app.flags.summaryHover);
}

}  // namespace

void ShowLevelSummary(App& app, int verdict, const std::string& message) {
    EnterScreen(app, ScreenState::LevelSummary);
    app.flags.levelSummaryFromGame = verdict == 0;
    DrawLevelSummary(app.platform.Screen(), app.game.state, verdict, message, app.flags.summaryHover);
    if (verdict == 1) PlayEffect(app, Sounds::Cheers);
}

ScreenEntry LevelGameScreen() {
    ScreenEntry screen;
    screen.gameScreen = screen.playedBoard = screen.playKeys = screen.expertHint = screen.showsPieces = true;
    screen.panel = PanelMode::Level;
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
    return screen;
}

ScreenEntry LevelSummaryScreen() {
    ScreenEntry screen;
    screen.game = LevelGameOf;
    screen.advance = AdvanceLevelSummary;
    screen.draw = DrawSummaryFromGame;
    screen.click = HandleLevelSummaryClick;
    screen.pointer = HighlightReturnToGame;
    screen.escape = ReturnToLevel;
    return screen;
}

}  // namespace kobble
