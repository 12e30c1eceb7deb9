// SPDX-License-Identifier: GPL-3.0-or-later
// The program's end, owned here so that whatever is running can end it: the Quit button, Ctrl+X, the
// desktop closing the window, the event loop seeing one of them during a sequence, a box the player
// closed.
#pragma once

namespace kobble {

struct App;

// Quit button and Ctrl+X: "exit.wav" to its end, the standard arrow, the window goes.
void ExitProgram(App& app);

// The desktop closed the window: the same end without the sound. A high score whose name entry is
// still armed is recorded first; the running sequences are dropped (what one of them must keep, its
// frame keeps as it goes).
void CloseProgram(App& app);

}  // namespace kobble
