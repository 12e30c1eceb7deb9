// SPDX-License-Identifier: GPL-3.0-or-later
// The e-mail game's panel, drawn by its presenter.
#include "app/screens/email/EmailPanel.h"

#include "app/core/App.h"

namespace kobble {

EmailMoveView::EmailMoveView(App& app, PanelMode panelMode)
    : ScreenMoveView(app, app.email.challenge.game, panelMode) {}

void EmailMoveView::DrawScores() { DrawEmailPanel(app_, panelMode_); }

void DrawEmailPanel(App& app, PanelMode mode) {
    const EmailChallenge& challenge = app.email.challenge;
    const std::optional<Seat> shown = mode == PanelMode::Email ? challenge.game.state.currentSeat : app.email.shownSeat;
    DrawEmailScorePanel(app.platform.Screen(), challenge.game, challenge.playerNames, mode, shown,
                        app.screen == ScreenState::EmailTurnOver);
}

}  // namespace kobble
