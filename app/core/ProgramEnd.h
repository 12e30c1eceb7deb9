// SPDX-License-Identifier: GPL-3.0-or-later
// The program's end, owned here so that whatever is running can end it: the Quit button, Ctrl+X, the
// desktop closing the window, a wait that sees one of them, a box the player closed.
#pragma once

namespace kobble {

struct App;

// Thrown by a wait once the program has ended: it unwinds whatever animation or game flow was
// waiting, and the event loop stops. Nothing is saved on the way out beyond what the game has saved.
struct ProgramEnded {};

// Quit button and Ctrl+X: "exit.wav" to its end, the standard arrow, the window goes.
void ExitProgram(App& app);

// The desktop closed the window: the same end without the sound. A high score whose name entry is
// still armed is recorded first.
void CloseProgram(App& app);

}  // namespace kobble
