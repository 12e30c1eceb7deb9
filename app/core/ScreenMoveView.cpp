// SPDX-License-Identifier: GPL-3.0-or-later
// The move sequence on the real screen: the recorded steps, then their showing with the glides,
// animations, sounds, pauses and redraws.
#include "app/core/ScreenMoveView.h"

#include <cstdlib>
#include <memory>

#include "app/core/Animations.h"
#include "app/core/App.h"
#include "app/core/BoardCursor.h"
#include "app/core/Sound.h"
#include "app/core/Waits.h"

namespace kobble {
namespace {

constexpr int kGlideStep = 5;
constexpr int kGlidePauseMs = 20;

// The distance still to go on one axis, cut to one glide step.
int GlideStep(int from, int to) {
    const int d = to - from;
    if (std::abs(d) < kGlideStep) return d;
    return d > 0 ? kGlideStep : -kGlideStep;
}

// The system pointer is hidden over the window for as long as a glide draws its own.
class PointerHidden {
public:
    explicit PointerHidden(Platform& platform) : platform_(platform) { platform_.ShowPointer(false); }
    ~PointerHidden() { platform_.ShowPointer(true); }
    PointerHidden(const PointerHidden&) = delete;
    PointerHidden& operator=(const PointerHidden&) = delete;

private:
    Platform& platform_;
};

Sequence PausedFor(App& app, int ms) { co_await Pause(app, ms, StaleInput::DropClicks); }

}  // namespace

ScreenMoveView::ScreenMoveView(App& app, const Game& game, GameMode mode) : app_(app), game_(game), mode_(mode) {}

void ScreenMoveView::GlidePointer(Cell cell, Pointer shown) {
    Play([this, cell, shown] { return Glide(cell, shown); });
}

// The glide is drawn: the moving cursor is a picture on the canvas, and the player's own pointer stays
// where the player left it (moving it would take it from the player, and Wayland desktops refuse).
// It starts from the player's pointer when that is over the window, else from the board's centre.
Sequence ScreenMoveView::Glide(Cell cell, Pointer shown) {
    SetWindowCursor(app_, PointerCursor(shown));
    const Point target = CellCentre(cell);
    const Point pointer = app_.platform.PointerPosition();
    Point at = ClientArea.Contains(pointer) ? pointer : BoardCentre;
    Canvas& canvas = app_.platform.WindowCanvas();
    const PointerHidden hidden(app_.platform);
    for (;;) {
        const int dx = GlideStep(at.x, target.x);
        const int dy = GlideStep(at.y, target.y);
        if (dx == 0 && dy == 0) co_return;
        at = {at.x + dx, at.y + dy};
        const auto beneath = canvas.Save(CursorArea(at));
        DrawGlideCursor(canvas, shown, at);
        co_await kobble::Pause(app_, kGlidePauseMs, StaleInput::DropClicks);
        canvas.Restore(*beneath);
    }
}

// The pause of each step reads the selection's size as the game had it when the move asked.
void ScreenMoveView::ShowSelection(const Board& board, bool selected) {
    const Piece value = FindSelectedPiece(board);
    if (value.IsEmpty()) return;
    auto game = std::make_shared<Game>(game_);
    game->board = board;
    const SelectionDirection direction = selected ? SelectionDirection::Select : SelectionDirection::Restore;
    Play([this, game, value, direction] { return AnimateSelection(app_, game, value, direction); });
}

void ScreenMoveView::PlaySound(SoundEffect effect) {
    Draw([this, effect] { ShowSound(effect); });
}

void ScreenMoveView::ShowSound(SoundEffect effect) { PlayEffect(app_, effect); }

void ScreenMoveView::DrawRemovalFrame(const Board& board, Piece selectedValue, int frame) {
    auto shown = std::make_shared<const Board>(board);
    Draw([this, shown, selectedValue, frame] { ShowRemovalFrame(*shown, selectedValue, frame); });
}

void ScreenMoveView::ShowRemovalFrame(const Board& board, Piece selectedValue, int frame) {
    kobble::DrawRemovalFrame(app_.platform.WindowCanvas(), board, selectedValue, frame, PieceStyleOf(app_));
    KeepSeatCursor(app_);
}

void ScreenMoveView::Pause(int ms) {
    if (ms > 0) Play([this, ms] { return PausedFor(app_, ms); });
}

// The pieces have gone and the columns closed under the pointer, with or without pauses (a Combo
// of 50 has none): clicks made meanwhile were aimed at pieces that are no longer there.
void ScreenMoveView::MoveExecuted(const MoveRecord&, int, int) {
    Play([this] { return PausedFor(app_, 0); });
}

// The still pieces only: a view changes nothing of the game, so a deal's pending intro is left to the
// screen that dealt it. The keyboard's cursor, which is no part of the game, follows the new board.
void ScreenMoveView::DrawBoard(const Board& board) {
    Draw([this, board] {
        kobble::DrawBoard(app_.platform.WindowCanvas(), board, PieceStyleOf(app_));
        FollowBoard(app_, board);
    });
}

void ScreenMoveView::DrawScores() {
    Draw([this, game = game_] { ShowScores(game); });
}

// Practice shows the same score lines as Level Mode but has no goals box.
void ScreenMoveView::ShowScores(const Game& game) {
    Canvas& canvas = app_.platform.WindowCanvas();
    DrawScorePanel(canvas, game, mode_);
    if (mode_ == GameMode::Practice && app_.practice.takeBacks.used) DrawTakeBackMark(canvas);
    if (mode_ == GameMode::Level) DrawGoalsBox(canvas, game.state, app_.views.checkButtonLit);
}

void DrawPracticePanel(Canvas& canvas, const PracticeSession& practice) {
    DrawScorePanel(canvas, practice.game, GameMode::Practice);
    if (practice.takeBacks.used) DrawTakeBackMark(canvas);
}

void ScreenMoveView::ShowSeatToMove(std::optional<Seat> seat) {
    Draw([this, seat] { SetWindowCursor(app_, SeatCursor(seat)); });
}

Sequence ScreenMoveView::Show() {
    std::vector<Step> steps;
    steps.swap(steps_);
    for (Step& step : steps) {
        if (step.draw) {
            step.draw();
        } else {
            co_await step.play();
        }
    }
}

}  // namespace kobble
