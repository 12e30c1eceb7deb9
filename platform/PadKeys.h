// SPDX-License-Identifier: GPL-3.0-or-later
// A game controller as the keys the game already knows: the d-pad and the left stick are the arrows,
// A is Enter, B is Escape, X is Tab, Start is the Start key and Back is F1. Pure: the SDL side feeds it.
#pragma once

#include <map>
#include <optional>
#include <utility>

#include "platform/Platform.h"

namespace kobble {

enum class PadButton { A, B, X, Back, Start, Up, Down, Left, Right };
enum class PadAxis { LeftX, LeftY };

// The key press a button gives.
KeyPress PadButtonKey(PadButton button);
// The key-down event a button press gives.
Event PadButtonEvent(PadButton button);

// Stick positions run from -32768 to 32767; a push counts past StickPush and ends only back inside
// StickRest, so a stick held near the edge of the dead zone does not chatter.
inline constexpr int StickPush = 16000;
inline constexpr int StickRest = 8000;

// The left sticks of the pads plugged in: one arrow per push, however long it is held.
class PadSticks {
public:
    // The arrow a stick move gives: only when the axis is pushed out of the dead zone (or across it).
    std::optional<Event> Moved(int pad, PadAxis axis, int value);
    // A pad unplugged: its sticks start from rest when it comes back.
    void Forget(int pad);

private:
    std::map<std::pair<int, PadAxis>, int> leaning_;  // -1, 0 or +1 along each axis
};

}  // namespace kobble
