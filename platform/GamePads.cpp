// SPDX-License-Identifier: GPL-3.0-or-later
// Game controllers through SDL: hot-plug, buttons and the left stick.
#include "platform/GamePads.h"

#include <SDL.h>

#include <optional>

namespace kobble {
namespace {

// Turns SDL controller events into key presses on the caller's queue. Translate sends device
// events to Open and Close, which keep open_, and passes buttons and stick moves through ButtonOf
// and AxisOf to Pressed, Released and Leaned. Those also tell repeat_ which arrows are held, and
// Repeat later queues what has come due, so both calls need times from one clock.
std::optional<PadButton> ButtonOf(Uint8 button) {
    switch (button) {
        case SDL_CONTROLLER_BUTTON_A: return PadButton::A;
        case SDL_CONTROLLER_BUTTON_B: return PadButton::B;
        case SDL_CONTROLLER_BUTTON_X: return PadButton::X;
        case SDL_CONTROLLER_BUTTON_BACK: return PadButton::Back;
        case SDL_CONTROLLER_BUTTON_START: return PadButton::Start;
        case SDL_CONTROLLER_BUTTON_DPAD_UP: return PadButton::Up;
        case SDL_CONTROLLER_BUTTON_DPAD_DOWN: return PadButton::Down;
        case SDL_CONTROLLER_BUTTON_DPAD_LEFT: return PadButton::Left;
        case SDL_CONTROLLER_BUTTON_DPAD_RIGHT: return PadButton::Right;
        default: return std::nullopt;
    }
}

// The right stick and the triggers give nullopt, so their motion queues nothing.
std::optional<PadAxis> AxisOf(Uint8 axis) {
    if (axis == SDL_CONTROLLER_AXIS_LEFTX) return PadAxis::LeftX;
    if (axis == SDL_CONTROLLER_AXIS_LEFTY) return PadAxis::LeftY;
    return std::nullopt;
}

bool IsArrow(PadButton button) {
    return button == PadButton::Up || button == PadButton::Down || button == PadButton::Left || button == PadButton::Right;
}

}  // namespace

// Pads are closed before their subsystem goes. SDL counts subsystem starts, so only a start that
// succeeded is paired with a quit.
GamePads::~GamePads() {
    for (auto& [id, pad] : open_) SDL_GameControllerClose(pad);
    if (started_) SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
}

// tried_ is set whatever the outcome, so a failed start is not attempted again.
void GamePads::Start() {
    if (tried_) return;
    tried_ = true;
    started_ = SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) == 0;
}

void GamePads::Open(int deviceIndex) {
    const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(deviceIndex);
    // SDL counts opens of one device, so a second open for the same id would need a second close.
    if (id < 0 || open_.count(id) != 0 || !SDL_IsGameController(deviceIndex)) return;
    if (SDL_GameController* pad = SDL_GameControllerOpen(deviceIndex)) open_[id] = pad;
}

// Forgetting the id drops its stick and repeat state too, as a pad that is gone may never send the
// release of a held arrow.
void GamePads::Close(int id) {
    const auto it = open_.find(id);
    if (it == open_.end()) return;
    SDL_GameControllerClose(it->second);
    open_.erase(it);
    sticks_.Forget(id);
    repeat_.Forget(id);
}

void GamePads::Pressed(int pad, PadButton button, std::deque<Event>& queue, std::uint64_t now) {
    const Event event = PadButtonEvent(button);
    queue.push_back(event);
    // Only arrows repeat; another button gives one press however long it is held.
    if (IsArrow(button)) repeat_.Down(pad, event.key.key, now);
}

void GamePads::Released(int pad, PadButton button) {
    if (IsArrow(button)) repeat_.Up(pad, PadButtonKey(button).key);
}

void GamePads::Leaned(int pad, PadAxis axis, int value, std::deque<Event>& queue, std::uint64_t now) {
    if (const auto arrow = sticks_.Moved(pad, axis, value)) {
        queue.push_back(*arrow);
        repeat_.Down(pad, arrow->key.key, now);
    } else if (sticks_.AtRest(pad, axis)) {
        // A centred axis no longer tells which way it leaned, so both its arrows are released.
        repeat_.Up(pad, ArrowOf(axis, -1));
        repeat_.Up(pad, ArrowOf(axis, 1));
    }
}

void GamePads::Repeat(std::deque<Event>& queue, std::uint64_t now) {
    if (const auto arrow = repeat_.Take(now)) queue.push_back(*arrow);
}

// True means only that the event was a pad's; it may have queued nothing.
bool GamePads::Translate(const SDL_Event& event, std::deque<Event>& queue, std::uint64_t now) {
    switch (event.type) {
        // Here which is a device index, while in the other controller events it is the instance id
        // that keys open_.
        case SDL_CONTROLLERDEVICEADDED: Open(event.cdevice.which); return true;
        case SDL_CONTROLLERDEVICEREMOVED: Close(event.cdevice.which); return true;
        case SDL_CONTROLLERBUTTONDOWN:
            if (open_.count(event.cbutton.which) == 0) return true;
            if (const auto button = ButtonOf(event.cbutton.button)) Pressed(event.cbutton.which, *button, queue, now);
            return true;
        case SDL_CONTROLLERBUTTONUP:
            // A release queues nothing, so it is not checked against open_.
            if (const auto button = ButtonOf(event.cbutton.button)) Released(event.cbutton.which, *button);
            return true;
        case SDL_CONTROLLERAXISMOTION:
            if (open_.count(event.caxis.which) == 0) return true;
            if (const auto axis = AxisOf(event.caxis.axis)) Leaned(event.caxis.which, *axis, event.caxis.value, queue, now);
            return true;
        case SDL_CONTROLLERDEVICEREMAPPED:
            return true;
        default: return false;
    }
}

}  // namespace kobble
