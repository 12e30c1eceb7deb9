// SPDX-License-Identifier: GPL-3.0-or-later
// The e-mail game's panel, drawn by its presenter.
#include "app/screens/email/EmailPanel.h"

#include "app/core/App.h"

namespace kobble {

EmailMoveView::EmailMoveView(App& app, PanelMode panelMode)
    : ScreenMoveView(app, app.email.challenge.game, panelMode) {}

void EmailMoveView::ShowScores(const Game& game) { DrawEmailPanelOf(app_, game, panelMode_); }

void DrawEmailPanelOf(App& app, const Game& game, PanelMode mode) {
    const std::optional<Seat> shown = mode == PanelMode::Email ? game.state.currentSeat : app.email.shownSeat;
    DrawEmailScorePanel(app.platform.WindowCanvas(), game, app.email.challenge.playerNames, mode, shown,
                        app.screen == ScreenState::EmailTurnOver);
}

void DrawEmailPanel(App& app, PanelMode mode) { DrawEmailPanelOf(app, app.email.challenge.game, mode); }

}  // namespace kobble
