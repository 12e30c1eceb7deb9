// Typed text: each typed byte echoed, Backspace, the length limit, and Enter committing the entry.
#pragma once

#include <cstddef>
#include <string>

namespace kobble {

struct App;

// One typed byte (Backspace is 8); nothing unless an entry is armed.
void HandleChar(App& app, unsigned char c);

// The e-mail entries' edit of the typed text: Backspace takes the last byte, a printable Latin-1
// byte is added below the limit, any other byte is dropped. True when the text changed.
bool EditTypedText(std::string& text, unsigned char c, std::size_t limit);

// The Enter key: commits an armed entry, wherever the player is.
void HandleEnter(App& app);

}  // namespace kobble
