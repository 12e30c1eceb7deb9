// SPDX-License-Identifier: GPL-3.0-or-later
// The window's event loop: the only code that waits or takes events; it resumes the sequences.
#pragma once

namespace kobble {

struct App;
struct Event;

// One turn: the running sequence's wait, or one event and the due timers; false once the program has
// ended.
bool HandleNextEvent(App& app);
// One event to its handler.
void DispatchEvent(App& app, const Event& event);
// A sequence runs or held input waits for its handler: the loop has work before it can sleep.
bool Busy(const App& app);
// Runs until the window is gone.
void RunEventLoop(App& app);

}  // namespace kobble
