// The e-mail game's panel, drawn by its presenter.
#include "app/screens/email/EmailPanel.h"

#include "app/core/App.h"

namespace kobble {

void EmailMoveView::DrawScores() { DrawEmailPanel(app_, panelMode_); }

void DrawEmailPanel(App& app, PanelMode mode) {
    const int shown = mode == PanelMode::Email ? app.game.state.currentSeat : app.email.shownSeat;
    DrawEmailScorePanel(app.platform.Screen(), app.game, app.email.challenge.playerNames, mode, shown,
                        app.flags.screenState == ScreenState::EmailTurnOver);
}

}  // namespace kobble
