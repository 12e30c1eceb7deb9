// The game modes' shared flow: the click skeleton, the play-again prompt, the finished game, leaving.
#include "app/core/GameFlow.h"

#include "app/core/Animations.h"
#include "app/core/App.h"
#include "app/core/FileReports.h"
#include "app/core/HighScoreRecord.h"
#include "app/core/ScreenMoveView.h"
#include "rules/Deal.h"
#include "ui/Screen.h"

namespace kobble {

MoveContext HumanMoveContext(const App& app, ScoreMode mode, int seat) {
    MoveContext context;
    context.mode = mode;
    context.seat = seat;
    context.frames = kShownMoveFrames;
    context.fastAnimation = app.options.fastAnimation;
    return context;
}

void HandleGameScreenClick(App& app, Point p, const GameScreenClicks& screen) {
    if (screen.gameOver(app)) {
        if (YesButton.Contains(p)) {
            AnswerPlayAgain(app, screen, true);
        } else if (NoButton.Contains(p)) {
            AnswerPlayAgain(app, screen, false);
        }
        return;
    }
    if (screen.screenButton != nullptr && screen.screenButton(app, p)) return;
    PlayBoardCell(app, screen, CellAt(p));
}

void PlayBoardCell(App& app, const GameScreenClicks& screen, CellIndex cell) {
    const int seat = screen.scoring == ScoreMode::Seats ? app.game.state.currentSeat : 1;
    ScreenMoveView view(app, screen.panel);
    const ClickResult click =
        HandleBoardClick(app.game, HumanMoveContext(app, screen.scoring, seat), view, cell.column, cell.row);
    if (click.kind == ClickResult::Executed && click.executed.size != 0) screen.afterMove(app, click.executed, view);
}

void AnswerPlayAgain(App& app, const GameScreenClicks& screen, bool yes) {
    if (!screen.gameOver(app) || !screen.promptLive(app)) return;
    if (yes) {
        screen.startAgain(app);
        return;
    }
    app.game.state.versusGameOver = false;
    ShowMainMenu(app);
}

void ShowPlayAgainPrompt(App& app) {
    app.flags.promptHover = PromptHover::None;
    app.flags.promptTitlePending = true;
    RedrawPlayAgainPrompt(app);
}

void RedrawPlayAgainPrompt(App& app) {
    DrawPlayAgainPrompt(app.platform.Screen(), app.flags.promptTitlePending, app.flags.promptHover);
    app.flags.promptTitlePending = false;
}

void TrackPlayAgainPrompt(App& app, Point p) {
    const PromptHover hover = YesButton.Contains(p)  ? PromptHover::Yes
                              : NoButton.Contains(p) ? PromptHover::No
                                                     : PromptHover::None;
    if (hover == app.flags.promptHover) return;
    app.flags.promptHover = hover;
    RedrawPlayAgainPrompt(app);
}

void TrackGameScreenPointer(App& app, Point p) {
    const GameScreenClicks* play = CurrentScreen(app).play;
    if (play != nullptr && play->gameOver(app)) TrackPlayAgainPrompt(app, p);
    app.platform.SetCursor(app.flags.currentCursor);
}

void ShowFinishedGame(App& app, ScreenState mode) {
    EnterScreen(app, mode);
    ClearScreen(app);
    ShowPlayAgainPrompt(app);
    const ScoreTableKind table = TableOf(mode);
    DrawHighScoreList(app.platform.Screen(), app.game, TableFor(app.scores, table), table);
    if (mode == ScreenState::PracticeGame) DrawPracticePanel(app);
}

void EndSinglePlayerGame(App& app, ScreenState mode, int score, int level) {
    if (qualifies(TableFor(app.scores, TableOf(mode)), score)) {
        OpenHighScoreEntry(app, mode, score, level);
        return;
    }
    app.flags.textEntryActive = false;
    ShowFinishedGame(app, mode);
}

void OpenHighScoreEntry(App& app, ScreenState mode, int score, int level) {
    ArmHighScoreEntry(app, mode, score, level);
    OpenScreen(app, ScreenState::HighScoreNameEntry);
}

void CommitHighScore(App& app) {
    const ScreenState mode = ModeOf(app.flags.textEntryPurpose);
    const ScoresChange change = RecordHighScore(app);
    // A game started after Escape left the entry armed keeps its board: the finished game's screen is
    // drawn over it, as the player asked for by pressing Enter.
    ShowFinishedGame(app, mode);
    ReportScoresChange(app, change);
}

namespace {

bool PromptInPlace(const App& app, bool versus) {
    return IsBoardEmpty(app.game.board) || (versus && app.game.state.versusGameOver);
}

}  // namespace

void AdvanceBoardOrPrompt(App& app, bool versus) {
    if (app.flags.boardRefillPending) DealOwedBoard(app.game, app.random);
    app.flags.boardRefillPending = false;
    if (PromptInPlace(app, versus)) {
        app.flags.promptHover = PromptHover::None;
        app.flags.promptTitlePending = true;
    }
}

void DrawBoardOrPrompt(App& app, bool versus) {
    if (PromptInPlace(app, versus)) {
        RedrawPlayAgainPrompt(app);
    } else {
        ShowBoard(app);
    }
}

void LeaveGameScreen(App& app) {
    SetWindowCursor(app, Cursors::Arrow);
    ShowMainMenu(app);
}

}  // namespace kobble
