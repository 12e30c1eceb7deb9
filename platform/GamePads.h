// SPDX-License-Identifier: GPL-3.0-or-later
// The game controllers plugged in, through SDL's game controller API and its built-in mapping
// database: opened as they come, closed as they go, their input turned into key presses.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <optional>

#include "platform/PadKeys.h"

// SDL's own types, declared here so that only platform/*.cpp sees SDL.
union SDL_Event;
struct _SDL_GameController;

namespace kobble {

class GamePads {
public:
    GamePads() = default;
    ~GamePads();
    GamePads(const GamePads&) = delete;
    GamePads& operator=(const GamePads&) = delete;

    // Starts SDL's game controller subsystem once; the pads already plugged in then arrive as added.
    // Without it (no joystick support on this system) nothing changes: the keyboard plays.
    void Start();
    // A controller event at the time now: the key presses it gives are queued; true when the event
    // was a pad's.
    bool Translate(const SDL_Event& event, std::deque<Event>& queue, std::uint64_t now);
    // When a held arrow next repeats, if one is held.
    std::optional<std::uint64_t> RepeatDue() const { return repeat_.Due(); }
    // The held arrow's repeat, queued when it is due by now.
    void Repeat(std::deque<Event>& queue, std::uint64_t now);

private:
    void Open(int deviceIndex);
    void Close(int pad);
    void Pressed(int pad, PadButton button, std::deque<Event>& queue, std::uint64_t now);
    void Released(int pad, PadButton button);
    void Leaned(int pad, PadAxis axis, int value, std::deque<Event>& queue, std::uint64_t now);

    bool tried_ = false;
    bool started_ = false;
    std::map<int, _SDL_GameController*> open_;  // by SDL's joystick instance id
    PadSticks sticks_;
    PadRepeat repeat_;
};

}  // namespace kobble
