// The expert hint runs its bounded search on the spot, then glides like the ordinary hint.
#include "app/ExpertHint.h"

#include "app/App.h"
#include "app/BoardCursor.h"
#include "app/HintMark.h"
#include "app/ScreenMoveView.h"
#include "computer/ExpertSearch.h"
#include "computer/Hint.h"

namespace kobble {

// Searches for a strong line from the current board and moves the pointer to its first move. The
// player's selection is dropped before the search runs, and the caller waits until it ends at its
// playout or time limit. An empty record comes back when no hint applies.
MoveRecord ShowExpertHint(App& app) {
    const ScreenState state = app.flags.screenState;
    if ((state != ScreenState::LevelGame && state != ScreenState::PracticeGame) || !BoardInPlay(app)) return {};
    ScreenMoveView view(app, state == ScreenState::LevelGame ? PanelMode::Level : PanelMode::Practice);
    DropSelection(app.game.board, view);
    // Zeroed before DrawScores, so the panel is redrawn with no combo selected.
    app.game.state.selectedComboSize = app.game.state.selectedComboColumns = 0;
    view.DrawScores();
    const ExpertPlan plan = FindExpertPlan(app.game.board, {kExpertPlayouts, kExpertTimeLimitMs});
    const MoveRecord first = plan.moves.front();
    view.GlidePointer(first.column, first.row, kHintPointer);
    LeaveHintMark(app, first.column, first.row);
    return first;
}

}  // namespace kobble
