// SPDX-License-Identifier: GPL-3.0-or-later
// The keys this edition adds to the accelerator table's: the shapes option, the expert hint, the
// keyboard's focus on the screen's buttons, and the current screen's own keys (keyboard play, Practice undo and redo). F1 is the table's own (the help box).
#pragma once

#include "platform/Platform.h"

namespace kobble {

struct App;

// Handles a key press that is one of the added keys here and now; false leaves it to the table.
// Keys that type (Space, Enter, letters, Backspace) are left alone while a text entry is active.
bool HandleAddedKey(App& app, const KeyPress& key);

}  // namespace kobble
