// SPDX-License-Identifier: GPL-3.0-or-later
// Keyboard play on the game screens: each key acts as the mouse would (the cursor cell clicked, Yes or
// No answered), so keyboard play and mouse play run through the same code.
#pragma once

#include "platform/Platform.h"

namespace kobble {

struct App;
struct PlayAids;

// Arrows move the cell cursor; Space or Enter click the cursor's piece; Y or N answer the prompt once
// the game is over. Keys that type are left alone while a text entry is armed. True when taken.
bool HandleBoardKey(App& app, const KeyPress& key);

// The space that the desktop types for a Space key played on the board: true when this character is
// it, and so is no text. (The move may have ended the game and opened the name entry meanwhile.)
bool IsPlayedSpace(PlayAids& aids, unsigned char c);

}  // namespace kobble
