// The move sequence on the real screen: pointer glides, animations, sounds, pauses and redraws.
#include <cstdlib>

#include "app/App.h"
#include "ui/GameScreens.h"
#include "ui/Screen.h"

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

void SetPointerShape(App& app, int kind) {
    app.flags.currentCursor = SeatCursor(kind);
    app.platform.SetCursor(app.flags.currentCursor);
}

}  // namespace

ScreenMoveView::ScreenMoveView(App& app, int panelMode) : app_(app), panelMode_(panelMode) {}

void ScreenMoveView::GlidePointer(int column, int row, int kind) {
    SetPointerShape(app_, kind);
    const Point target{34 * column - 16, 34 * row - 16};
    Point at = app_.platform.PointerPosition();
    for (;;) {
        const int dx = GlideStep(at.x, target.x);
        const int dy = GlideStep(at.y, target.y);
        if (dx == 0 && dy == 0) return;
        at = {at.x + dx, at.y + dy};
        app_.platform.WarpPointer(at);
        app_.platform.Sleep(kGlidePauseMs);
    }
}

void ScreenMoveView::ShowSelection(const Board& board, bool selected) {
    const int value = FindSelectedValue(board);
    if (value == 0) return;
    AnimateSelectionOf(app_, board, value, selected ? SelectionDirection::Select : SelectionDirection::Restore);
}

void ScreenMoveView::PlaySound(const std::string& file) { PlayEffect(app_, file); }

void ScreenMoveView::DrawRemovalFrame(const Board& board, int selectedValue, int frame) {
    for (int row = 1; row <= kPlaySize; ++row) {
        for (int column = 1; column <= kPlaySize; ++column) {
            if (board[column][row] == selectedValue)
                DrawSpinFrame(app_, column, row, selectedValue - kSelectedOffset, frame, SpinDirection::Shrink);
        }
    }
}

void ScreenMoveView::Pause(int ms) {
    if (ms > 0) app_.platform.Sleep(ms);
}

void ScreenMoveView::DrawBoard(const Board& board) { DrawBoardOf(app_, board); }

void ScreenMoveView::DrawScores() {
    // Practice (4) shows the same score lines as Level Mode (1) but has no goals box.
    DrawScorePanel(app_, panelMode_);
    if (panelMode_ == 1) DrawGoalsBox(app_);
}

void ScreenMoveView::ShowSeatToMove(int seat) { SetPointerShape(app_, seat); }

}  // namespace kobble
