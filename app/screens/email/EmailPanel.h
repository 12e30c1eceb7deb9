// SPDX-License-Identifier: GPL-3.0-or-later
// The e-mail game's presenter: the move sequence on the real screen with the e-mail game's panel,
// in its playing, replay and turn-over forms.
#pragma once

#include "app/core/ScreenMoveView.h"
#include "ui/GameScreens.h"

namespace kobble {

struct App;

class EmailMoveView final : public ScreenMoveView {
public:
    // panelMode: Email, EmailReplay or EmailTurnOver.
    EmailMoveView(App& app, PanelMode panelMode);
    void DrawScores() override;
};

// The e-mail panel in the given form: the seat to move while playing, the seat last shown otherwise.
void DrawEmailPanel(App& app, PanelMode mode);

}  // namespace kobble
