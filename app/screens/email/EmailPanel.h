// SPDX-License-Identifier: GPL-3.0-or-later
// The e-mail game's presenter: the move sequence on the real screen with the e-mail game's panel,
// in its playing, replay and turn-over forms.
#pragma once

#include "app/core/ScreenMoveView.h"
#include "ui/EmailScreens.h"

namespace kobble {

struct App;

class EmailMoveView final : public ScreenMoveView {
public:
    EmailMoveView(App& app, EmailPanelPhase phase);

protected:
    void ShowScores(const Game& game) override;

private:
    EmailPanelPhase phase_;
};

// The e-mail panel of the game as it stands, in the given form: the seat to move while playing, the
// seat last shown otherwise.
void DrawEmailPanel(App& app, EmailPanelPhase phase);
// The same for the game as a move left it.
void DrawEmailPanelOf(App& app, const Game& game, EmailPanelPhase phase);

}  // namespace kobble
