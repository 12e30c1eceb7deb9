// SPDX-License-Identifier: GPL-3.0-or-later
// Ctrl+C, Ctrl+V and Ctrl+X in a text field: copy, paste and cut through the desktop's clipboard,
// rather than the accelerators they are everywhere else (clear the scores, the version box, exit).
#pragma once

#include <cstddef>
#include <string>

#include "platform/Platform.h"

namespace kobble {

struct App;

enum class ClipboardKey { None, Copy, Paste, Cut };

// Ctrl+C, Ctrl+V or Ctrl+X (no other modifier), or None.
ClipboardKey ClipboardKeyOf(const KeyPress& key);

// The clipboard keys while a field is being typed in; false leaves the key to the accelerators.
// Pasted text goes through the field's own typing, so its characters and limit hold; control
// characters (line ends, tabs) are left out.
bool HandleClipboardKey(App& app, const KeyPress& key);

// The same keys on a text that a box edits itself (the chat message): true when the text changed.
bool EditWithClipboard(Platform& platform, ClipboardKey key, std::string& text, std::size_t limit);

}  // namespace kobble
