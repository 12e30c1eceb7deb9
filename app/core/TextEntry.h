// SPDX-License-Identifier: GPL-3.0-or-later
// Typed text: the one buffer, routed to the field that its purpose names, wherever the player is.
#pragma once

#include <cstddef>
#include <optional>
#include <string>

#include "app/core/App.h"
#include "app/core/ScreenState.h"

namespace kobble {

// The screen that owns the text field of a purpose (none for None).
std::optional<ScreenState> FieldScreen(TextEntryPurpose purpose);

// One typed byte (Backspace is 8) for the armed entry's field; nothing unless an entry is armed.
void HandleChar(App& app, unsigned char c);

// The e-mail entries' edit of the typed text: Backspace takes the last byte, a printable Latin-1
// byte is added below the limit, any other byte is dropped. True when the text changed.
bool EditTypedText(std::string& text, unsigned char c, std::size_t limit);

// The Enter key: commits an armed entry, wherever the player is.
void HandleEnter(App& app);

// A text field is being typed in on the screen shown: the high-score name, an e-mail address row of
// the set-up screen, the e-mail player name. (The chat box is modal and takes its own keys.)
bool TypingInField(const App& app);

}  // namespace kobble
