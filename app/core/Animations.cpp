// SPDX-License-Identifier: GPL-3.0-or-later
// Pacing of the screen's animations: each step is drawn by ui/ and then shown or paused here.
#include "app/core/Animations.h"

#include "app/core/App.h"
#include "app/core/BoardCursor.h"
#include "app/core/ScreenTable.h"
#include "app/core/Sound.h"
#include "app/core/Waits.h"
#include "ui/PlayerTypes.h"

namespace kobble {
namespace {

constexpr int kWinnerFlashes = 6;
constexpr int kWinnerFlashPauseMs = 150;

// The pieces came in under the pointer: clicks made meanwhile were aimed at no board.
Sequence DropClicksOnTheDeal(App& app) { co_await Pause(app, 0, StaleInput::DropClicks); }

// Every piece on one diagonal grows from nothing while the others appear at once.
void PlayFillAnimation(App& app, const Board& board) {
    const bool mainDiagonal = app.random() % 2 == 0;
    for (int step = 1; step <= FillSteps; ++step) {
        DrawFillStep(app.platform.WindowCanvas(), board, mainDiagonal, step, PieceStyleOf(app));
        KeepSeatCursor(app);
        // No pause between steps, but each is shown: the canvas reaches the window only when presented.
        app.platform.Present();
    }
    Play(app, DropClicksOnTheDeal(app));
}

}  // namespace

void SetWindowCursor(App& app, CursorId cursor) {
    app.currentCursor = cursor;
    app.platform.SetCursor(cursor);
}

void ShowCurrentCursor(App& app) { app.platform.SetCursor(app.currentCursor); }

void ShowCurrentCursorAt(App& app, Point) { ShowCurrentCursor(app); }

void KeepSeatCursor(App& app) {
    if (CurrentScreen(app).seatCursor) app.platform.SetCursor(app.currentCursor);
}

PieceStyle PieceStyleOf(const App& app) { return app.site.shapes ? PieceStyle::Shapes : PieceStyle::Spirals; }

void ShowBoard(App& app, GameSession& session) {
    if (session.fillIntroPending) {
        PlayFillAnimation(app, session.game.board);
        session.fillIntroPending = false;
        ResetBoardCursor(app.aids);
    } else {
        DrawBoard(app.platform.WindowCanvas(), session.game.board, PieceStyleOf(app));
    }
    if (app.aids.boardCursorShown) ShowBoardCursor(app, session.game.board);
}

int SelectionPauseMs(int size, bool fastAnimation) {
    if (fastAnimation || size > 30) return 1;
    return 5 - size / 10;
}

Sequence AnimateSelection(App& app, std::shared_ptr<const Game> game, Piece value, SelectionDirection direction) {
    for (int step = 1; step <= SelectionSteps; ++step) {
        DrawSelectionStep(app.platform.WindowCanvas(), game->board, value, direction, step, PieceStyleOf(app));
        KeepSeatCursor(app);
        co_await Pause(app, SelectionPauseMs(game->state.selectedComboSize, app.settings.options.fastAnimation),
                       StaleInput::Keep);
    }
}

Sequence AnimateComputerPiece(App& app, Seat seat, std::optional<Seat> secondSeat) {
    const int pauseMs = secondSeat ? 3 : 4;
    for (int frame = 0; frame <= ComputerPieceFrames; ++frame) {
        for (std::optional<Seat> s : {std::optional<Seat>(seat), secondSeat}) {
            if (s) DrawComputerPieceFrame(app.platform.WindowCanvas(), *s, frame, PieceStyleOf(app));
        }
        if (frame > 0) co_await Pause(app, pauseMs, StaleInput::Keep);
    }
}

Sequence ShowWinner(App& app, WinnerDecision decision) {
    if (!decision.tie && decision.sound) PlayEffect(app, *decision.sound);
    DrawWinnerText(app.platform.WindowCanvas(), decision, true);
    for (int i = 1; i <= kWinnerFlashes; ++i) {
        co_await Pause(app, kWinnerFlashPauseMs, StaleInput::Keep);
        DrawWinnerText(app.platform.WindowCanvas(), decision, i % 2 == 0);
    }
}

}  // namespace kobble
