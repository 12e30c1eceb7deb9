// SPDX-License-Identifier: GPL-3.0-or-later
// The attract mode (Demo): after 30 s alone on the main menu the next item starts (the three demos,
// the top scores, the credits, and round again); Escape or a repaint leads back to the menu.
// Its state: app.attract (AttractMode); drawn by ui/DemoScreen.h (the demos) and the top scores'.
#pragma once

#include "app/core/ScreenTable.h"

namespace kobble {

ScreenEntry DemoScreen();

// The demos, the top scores for 30 s, or the credits.
void StartAttractItem(App& app, AttractItem item);

}  // namespace kobble
