// SPDX-License-Identifier: GPL-3.0-or-later
// The game modes' shared flow: the click skeleton, the play-again prompt, the finished game, leaving.
#include "app/core/GameFlow.h"

#include <array>

#include "app/core/Animations.h"
#include "app/core/App.h"
#include "app/core/FileReports.h"
#include "app/core/HighScoreRecord.h"
#include "app/core/ScreenMoveView.h"
#include "app/core/Waits.h"
#include "rules/Deal.h"
#include "rules/Levels.h"
#include "ui/Screen.h"

namespace kobble {

// Takes a click or play key on a game screen to the board, the screen's own button or the
// play-again prompt, and a finished one-player game on to its high score. What differs between the
// modes comes in through the callbacks of GameScreenClicks. The rules play a move first and a
// sequence shows it afterwards. app.prompt keeps the hover and whether the title is still owed; a
// repaint calls AdvanceBoardOrPrompt before DrawBoardOrPrompt.
MoveContext HumanMoveContext(const Options& options, GameMode mode, Seat seat) {
    MoveContext context;
    context.mode = mode;
    context.seat = seat;
    context.frames = kShownMoveFrames;
    context.fastAnimation = options.fastAnimation;
    return context;
}

void HandleGameScreenClick(App& app, Point p, const GameScreenClicks& screen) {
    // Once the game is over the click belongs to the prompt alone: one beside both buttons is
    // dropped and never reaches the board.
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

namespace {

// The rules play the click at once; the screen shows it, then the screen's own continuation runs.
Sequence PlayedBoardCell(App& app, const GameScreenClicks& screen, GameMode mode, Cell cell) {
    // App, screen and game are references used across the co_awaits, so they must outlive the
    // sequence; mode and cell are copies.
    Game& game = screen.session(app).game;
    // Without a seat to move the game is over and the click is ignored.
    const Seat seat = ScoresBySeats(mode) ? game.state.currentSeat.value_or(kSeat1) : kSeat1;
    ScreenMoveView view(app, game, mode);
    const MoveContext context = HumanMoveContext(app.settings.options, mode, seat);
    const ClickResult click = HandleBoardClick(game, context, view, cell);
    co_await view.Show();
    // A click that executed no move, or a move of size 0, ends after it is shown, without the
    // screen's continuation.
    if (click.kind == ClickResult::Executed && click.executed.size != 0)
        co_await screen.afterMove(app, click.executed, view);
}

}  // namespace

void PlayBoardCell(App& app, const GameScreenClicks& screen, Cell cell) {
    // The mode is read from the current screen now and passed by value, so a later change of
    // screen does not alter how this move is scored.
    Play(app, PlayedBoardCell(app, screen, ModeOfScreen(app, app.screen), cell));
}

void AnswerPlayAgain(App& app, const GameScreenClicks& screen, bool yes) {
    // The mouse path has checked only gameOver and the keyboard path only that the board is out of
    // play, so both conditions are tested here.
    if (!screen.gameOver(app) || !screen.promptLive(app)) return;
    if (yes) {
        screen.startAgain(app);
        return;
    }
    // Left set, this flag would keep PromptInPlace true for a Versus board that still holds
    // pieces.
    screen.session(app).game.state.versusGameOver = false;
    ShowMainMenu(app);
}

void ShowPlayAgainPrompt(Canvas& canvas, PromptView& prompt) {
    prompt = PromptView{};
    RedrawPlayAgainPrompt(canvas, prompt);
}

void RedrawPlayAgainPrompt(Canvas& canvas, PromptView& prompt) {
    DrawPlayAgainPrompt(canvas, prompt.titlePending, prompt.hover);
    // The title is drawn once; later hover changes repaint only the buttons.
    prompt.titlePending = false;
}

void TrackPlayAgainPrompt(Canvas& canvas, PromptView& prompt, Point p) {
    const PromptHover hover = YesButton.Contains(p)  ? PromptHover::Yes
                              : NoButton.Contains(p) ? PromptHover::No
                                                     : PromptHover::None;
    // Moves within one button draw nothing. Going from Yes to the gap changes the hover to None
    // and redraws once; further moves in the gap return here.
    if (hover == prompt.hover) return;
    prompt.hover = hover;
    RedrawPlayAgainPrompt(canvas, prompt);
}

void TrackGameScreenPointer(App& app, Point p) {
    const GameScreenClicks* play = CurrentScreen(app).play;
    if (play != nullptr && play->gameOver(app)) TrackPlayAgainPrompt(app.platform.WindowCanvas(), app.prompt, p);
    ShowCurrentCursor(app);
}

FocusStops PlayAgainFocus(const App& app) {
    static constexpr std::array<FocusStop, 2> kTiles{{{YesButton, FocusLook::Lit}, {NoButton, FocusLook::Lit}}};
    const GameScreenClicks* play = CurrentScreen(app).play;
    // The conditions match those of AnswerPlayAgain, so focus is offered only where an answer
    // would be taken.
    if (play == nullptr || !play->gameOver(app) || !play->promptLive(app)) return {};
    return kTiles;
}

void ShowFinishedGame(App& app, ScreenState gameScreen) {
    EnterScreen(app, gameScreen);
    ClearScreen(app);
    ShowPlayAgainPrompt(app.platform.WindowCanvas(), app.prompt);
    const GameMode mode = ModeOfScreen(app, gameScreen);
    const ScoreTableKind table = TableOf(mode);
    DrawHighScoreList(app.platform.WindowCanvas(), *ScreenAt(app, gameScreen).game(app), TableFor(app.scores, table),
                      table);
    if (mode == GameMode::Practice) DrawPracticePanel(app.platform.WindowCanvas(), app.practice);
}

void EndSinglePlayerGame(App& app, ScreenState gameScreen, int score, int level) {
    if (qualifies(TableFor(app.scores, TableOf(ModeOfScreen(app, gameScreen))), score)) {
        OpenHighScoreEntry(app, gameScreen, score, level);
        return;
    }
    // HandleBoardKey ignores Y, N and Space while a text entry is active, so the entry must be off
    // for the keyboard to answer the prompt.
    app.text.active = false;
    ShowFinishedGame(app, gameScreen);
}

void OpenHighScoreEntry(App& app, ScreenState gameScreen, int score, int level) {
    // Arming comes first, so the entry's score, level and purpose are set by the time its screen
    // opens.
    ArmHighScoreEntry(app, gameScreen, score, level);
    OpenScreen(app, ScreenState::HighScoreNameEntry);
}

void CommitHighScore(App& app) {
    // Read before RecordHighScore resets the purpose to None, which GameScreenOf would turn into
    // PracticeGame even for a Level score.
    const ScreenState gameScreen = GameScreenOf(app.text.purpose);
    const ScoresChange change = RecordHighScore(app);
    // A game started after Escape left the entry armed keeps its board: the finished game's screen is
    // drawn over it, as the player asked for by pressing Enter.
    ShowFinishedGame(app, gameScreen);
    // Reported last, so a message box comes up after the finished game has been drawn.
    ReportScoresChange(app, change);
}

namespace {

bool PromptInPlace(const Game& game, bool versus) {
    // An empty board brings the prompt in either mode, while a Versus game can also end with
    // pieces left.
    return IsBoardEmpty(game.board) || (versus && game.state.versusGameOver);
}

}  // namespace

void DealOwedGame(GameSession& session, std::mt19937& rng) {
    DealOwedBoard(session.game, rng);
    session.fillIntroPending = true;
}

void StartLevelGame(LevelSession& session, int level, std::mt19937& rng) {
    StartLevel(session.game, level, rng);
    // Level 1 begins a new game, whose deal grows in; the later levels' boards just appear.
    if (level == 1) session.fillIntroPending = true;
}

void AdvanceBoardOrPrompt(App& app, GameSession& session, bool versus) {
    // The owed deal must come before the prompt test below, or a board still empty would pass for
    // a finished game.
    if (app.pending.boardRefill) DealOwedGame(session, app.random);
    app.pending.boardRefill = false;
    if (PromptInPlace(session.game, versus)) app.prompt = PromptView{};
}

void DrawBoardOrPrompt(App& app, GameSession& session, bool versus) {
    // Nothing is dealt here, so AdvanceBoardOrPrompt must have run first.
    if (PromptInPlace(session.game, versus)) {
        RedrawPlayAgainPrompt(app.platform.WindowCanvas(), app.prompt);
    } else {
        ShowBoard(app, session);
    }
}

void LeaveGameScreen(App& app) {
    SetWindowCursor(app, Cursors::Arrow);
    ShowMainMenu(app);
}

}  // namespace kobble
