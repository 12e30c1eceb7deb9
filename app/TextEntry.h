// Typed text: each typed byte echoed, Backspace, the length limit, and Enter committing the entry.
#pragma once

namespace kobble {

struct App;

// One typed byte (Backspace is 8); nothing unless an entry is armed.
void HandleChar(App& app, unsigned char c);

// The Enter key: commits an armed entry, wherever the player is.
void HandleEnter(App& app);

}  // namespace kobble
