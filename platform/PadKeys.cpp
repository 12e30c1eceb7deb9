// SPDX-License-Identifier: GPL-3.0-or-later
// A game controller's buttons and left stick, translated into key presses.
#include "platform/PadKeys.h"

#include <iterator>

namespace kobble {
namespace {

Key ArrowOf(PadAxis axis, int leaning) {
    if (axis == PadAxis::LeftX) return leaning < 0 ? Key::Left : Key::Right;
    return leaning < 0 ? Key::Up : Key::Down;
}

}  // namespace

KeyPress PadButtonKey(PadButton button) {
    KeyPress press;
    switch (button) {
        // Enter presses the focused button, plays the cursor's piece on a board in play, answers a
        // box and ends a name entry: A is the one button for all of them.
        case PadButton::A: press.key = Key::Enter; break;
        case PadButton::B: press.key = Key::Escape; break;
        // Tab leads off a board in play to the screen's own button (Level Mode's Check).
        case PadButton::X: press.key = Key::Tab; break;
        case PadButton::Back: press.key = Key::F1; break;
        case PadButton::Start: press.key = Key::Start; break;
        case PadButton::Up: press.key = Key::Up; break;
        case PadButton::Down: press.key = Key::Down; break;
        case PadButton::Left: press.key = Key::Left; break;
        case PadButton::Right: press.key = Key::Right; break;
    }
    return press;
}

Event PadButtonEvent(PadButton button) {
    Event event;
    event.kind = Event::Kind::KeyDown;
    event.key = PadButtonKey(button);
    return event;
}

std::optional<Event> PadSticks::Moved(int pad, PadAxis axis, int value) {
    int& leaning = leaning_[{pad, axis}];
    const int pushed = value >= StickPush ? 1 : value <= -StickPush ? -1 : 0;
    if (pushed == 0) {
        if (value > -StickRest && value < StickRest) leaning = 0;
        return std::nullopt;
    }
    if (pushed == leaning) return std::nullopt;
    leaning = pushed;
    Event event;
    event.kind = Event::Kind::KeyDown;
    event.key.key = ArrowOf(axis, pushed);
    return event;
}

void PadSticks::Forget(int pad) {
    for (auto it = leaning_.begin(); it != leaning_.end();) it = it->first.first == pad ? leaning_.erase(it) : std::next(it);
}

}  // namespace kobble
