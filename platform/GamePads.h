// SPDX-License-Identifier: GPL-3.0-or-later
// The game controllers plugged in, through SDL's game controller API and its built-in mapping
// database: opened as they come, closed as they go, their input turned into key presses.
#pragma once

#include <deque>
#include <map>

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
    // A controller event: the key presses it gives are queued; true when the event was a pad's.
    bool Translate(const SDL_Event& event, std::deque<Event>& queue);

private:
    void Open(int deviceIndex);
    void Close(int pad);

    bool tried_ = false;
    bool started_ = false;
    std::map<int, _SDL_GameController*> open_;  // by SDL's joystick instance id
    PadSticks sticks_;
};

}  // namespace kobble
