// The window's event loop: waits for input or the next timer, never spinning.
#pragma once

namespace kobble {

struct App;

// Handles one event or the due timers; false once the program has ended.
bool HandleNextEvent(App& app);
// Runs until the window is gone.
void RunEventLoop(App& app);

}  // namespace kobble
