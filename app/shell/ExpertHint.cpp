// The expert hint runs its bounded search on the spot, then glides like the ordinary hint.
#include "app/shell/ExpertHint.h"

#include "app/core/App.h"
#include "app/core/HintMark.h"
#include "app/core/ScreenMoveView.h"
#include "app/core/ScreenTable.h"
#include "computer/ExpertSearch.h"
#include "computer/Hint.h"

namespace kobble {

MoveRecord ShowExpertHint(App& app) {
    const ScreenEntry& screen = CurrentScreen(app);
    Game* game = ShownGame(app);
    if (!screen.expertHint || game == nullptr || !BoardInPlay(app)) return {};
    ScreenMoveView view(app, *game, screen.panel);
    DropSelection(game->board, view);
    game->state.selectedComboSize = game->state.selectedComboColumns = 0;
    view.DrawScores();
    const ExpertPlan plan = FindExpertPlan(game->board, {kExpertPlayouts, kExpertTimeLimitMs});
    const MoveRecord first = plan.moves.front();
    view.GlidePointer(first.column, first.row, kHintPointer);
    LeaveHintMark(app, first.column, first.row);
    return first;
}

}  // namespace kobble
