// SPDX-License-Identifier: GPL-3.0-or-later
// The window's event loop: waits for input or the next timer, never spinning.
#pragma once

namespace kobble {

struct App;
struct Event;

// Handles one event or the due timers; false once the program has ended.
bool HandleNextEvent(App& app);
// One event to its handler (the credits let one through between their cards, by the shell's hook).
void DispatchEvent(App& app, const Event& event);
// Runs until the window is gone.
void RunEventLoop(App& app);

}  // namespace kobble
