// The keys this edition adds to the accelerator table's: keyboard play on the game screens, Practice
// undo and redo, the expert hint and the shapes option. F1 is the table's own (the help box).
#pragma once

#include "platform/Platform.h"

namespace kobble {

struct App;

// Handles a key press that is one of the added keys here and now; false leaves it to the table.
// Keys that type (Space, Enter, letters, Backspace) are left alone while a text entry is active.
bool HandleAddedKey(App& app, const KeyPress& key);

// The keyboard's clicks: arrows, Space and Enter. Like clicks, they aim at cells, so those pressed
// while the board changes are dropped with the clicks.
bool IsBoardPlayInput(const Event& event);

// The space that the desktop types for a Space key played on the board: true when this character is
// it, and so is no text. (The move may have ended the game and opened the name entry meanwhile.)
bool IsPlayedSpace(App& app, unsigned char c);

}  // namespace kobble
