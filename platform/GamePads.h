// SPDX-License-Identifier: GPL-3.0-or-later
// The game controllers plugged in, through SDL's game controller API and its built-in mapping
// database: opened as they come, closed as they go, their input turned into key presses.
#pragma once

#include <SDL.h>

#include <deque>
#include <map>

#include "platform/PadKeys.h"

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
    void Close(SDL_JoystickID pad);

    bool tried_ = false;
    bool started_ = false;
    std::map<SDL_JoystickID, SDL_GameController*> open_;
    PadSticks sticks_;
};

}  // namespace kobble
