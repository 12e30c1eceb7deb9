// SPDX-License-Identifier: GPL-3.0-or-later
// A game controller as the keys the game already knows: the d-pad and the left stick are the arrows,
// A is Enter, B is Escape, X is Tab, Start is the Start key and Back is F1. Pure: the SDL side feeds it.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <utility>

#include "platform/Platform.h"

namespace kobble {

enum class PadButton { A, B, X, Back, Start, Up, Down, Left, Right };
enum class PadAxis { LeftX, LeftY };

// The arrow a stick leaning along an axis gives (leaning -1 or +1).
Key ArrowOf(PadAxis axis, int leaning);
// The key press a button gives.
KeyPress PadButtonKey(PadButton button);
// The key-down event a button press gives.
Event PadButtonEvent(PadButton button);

// Stick positions run from -32768 to 32767; a push counts past StickPush and ends only back inside
// StickRest, so a stick held near the edge of the dead zone does not chatter.
inline constexpr int StickPush = 16000;
inline constexpr int StickRest = 8000;

// The left sticks of the pads plugged in: one arrow per push, however long it is held (PadRepeat
// repeats a held one).
class PadSticks {
public:
    // The arrow a stick move gives: only when the axis is pushed out of the dead zone (or across it).
    std::optional<Event> Moved(int pad, PadAxis axis, int value);
    // True once the axis is back inside the dead zone's rest.
    bool AtRest(int pad, PadAxis axis) const;
    // A pad unplugged: its sticks start from rest when it comes back.
    void Forget(int pad);

private:
    std::map<std::pair<int, PadAxis>, int> leaning_;  // -1, 0 or +1 along each axis
};

// A held arrow repeats as a held key does on a desktop: the first repeat after RepeatDelayMs, then one
// every RepeatEveryMs (30 a second). Only the arrow pressed last repeats, as on a keyboard.
inline constexpr std::uint64_t RepeatDelayMs = 500;
inline constexpr std::uint64_t RepeatEveryMs = 33;

class PadRepeat {
public:
    // An arrow pressed (a d-pad button or a stick push) at the time now.
    void Down(int pad, Key arrow, std::uint64_t now);
    // An arrow let go: it repeats no more.
    void Up(int pad, Key arrow);
    // A pad unplugged: whatever it held stops.
    void Forget(int pad);
    // When the next repeat is due, if an arrow is held.
    std::optional<std::uint64_t> Due() const;
    // The repeat due by now, if any. One at most: a game that was busy gets no burst of arrows.
    std::optional<Event> Take(std::uint64_t now);

private:
    struct Held {
        int pad;
        Key arrow;
        std::uint64_t due;
    };
    std::optional<Held> held_;
};

}  // namespace kobble
