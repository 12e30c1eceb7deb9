// SPDX-License-Identifier: GPL-3.0-or-later
// A scripted demo on screen: its board and title, one step per tick of the demo timer, its end.
#pragma once

#include "rules/AttractItem.h"

namespace kobble {

struct App;

// A demo on a cleared screen in the state Demo: the fixed board, the title, the steps begin.
void StartDemo(App& app, AttractItem item);
// One tick of the demo timer: the Escape line's blink, then the script's actions for the new step.
// Late ticks have merged into one, so a slow step delays the demo and never overlaps the next.
void StepDemo(App& app);
// However a demo ends, it leaves no game behind: its board is taken away, so that a game screen
// shown afterwards (Enter recording a pending high score) finds no pieces of a demo to play on.
void ClearDemoBoard(App& app);

}  // namespace kobble
