// SPDX-License-Identifier: GPL-3.0-or-later
// The e-mail game's panel, drawn by its presenter.
#include "app/screens/email/EmailPanel.h"

#include "app/core/App.h"

namespace kobble {

// Supplies the score panel for e-mail moves shown on screen; the phase is fixed per view, and both
// the view and DrawEmailPanel draw through DrawEmailPanelOf.
EmailMoveView::EmailMoveView(App& app, EmailPanelPhase phase)
    : ScreenMoveView(app, app.email.challenge.game, GameMode::Email), phase_(phase) {}

void EmailMoveView::ShowScores(const Game& game) { DrawEmailPanelOf(app_, game, phase_); }

void DrawEmailPanelOf(App& app, const Game& game, EmailPanelPhase phase) {
    // Outside Playing the seat comes from shownSeat, so ReplayOthersMoves and PassTurnByMail set
    // it before the panel is drawn.
    const std::optional<Seat> shown = phase == EmailPanelPhase::Playing ? game.state.currentSeat : app.email.shownSeat;
    DrawEmailScorePanel(app.platform.WindowCanvas(), game, app.email.challenge.playerNames, phase, shown,
                        app.screen == ScreenState::EmailTurnOver);
}

void DrawEmailPanel(App& app, EmailPanelPhase phase) { DrawEmailPanelOf(app, app.email.challenge.game, phase); }

}  // namespace kobble
