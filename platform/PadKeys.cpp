// SPDX-License-Identifier: GPL-3.0-or-later
// A game controller's buttons and left stick, translated into key presses.
#include "platform/PadKeys.h"

#include <iterator>

namespace kobble {
namespace {

Event KeyDownOf(Key key) {
    Event event;
    event.kind = Event::Kind::KeyDown;
    event.key.key = key;
    return event;
}

}  // namespace

Key ArrowOf(PadAxis axis, int leaning) {
    if (axis == PadAxis::LeftX) return leaning < 0 ? Key::Left : Key::Right;
    return leaning < 0 ? Key::Up : Key::Down;
}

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

Event PadButtonEvent(PadButton button) { return KeyDownOf(PadButtonKey(button).key); }

std::optional<Event> PadSticks::Moved(int pad, PadAxis axis, int value) {
    int& leaning = leaning_[{pad, axis}];
    const int pushed = value >= StickPush ? 1 : value <= -StickPush ? -1 : 0;
    if (pushed == 0) {
        if (value > -StickRest && value < StickRest) leaning = 0;
        return std::nullopt;
    }
    if (pushed == leaning) return std::nullopt;
    leaning = pushed;
    return KeyDownOf(ArrowOf(axis, pushed));
}

bool PadSticks::AtRest(int pad, PadAxis axis) const {
    const auto it = leaning_.find({pad, axis});
    return it == leaning_.end() || it->second == 0;
}

void PadSticks::Forget(int pad) {
    for (auto it = leaning_.begin(); it != leaning_.end();) it = it->first.first == pad ? leaning_.erase(it) : std::next(it);
}

void PadRepeat::Down(int pad, Key arrow, std::uint64_t now) { held_ = Held{pad, arrow, now + RepeatDelayMs}; }

void PadRepeat::Up(int pad, Key arrow) {
    if (held_ && held_->pad == pad && held_->arrow == arrow) held_.reset();
}

void PadRepeat::Forget(int pad) {
    if (held_ && held_->pad == pad) held_.reset();
}

std::optional<std::uint64_t> PadRepeat::Due() const {
    if (!held_) return std::nullopt;
    return held_->due;
}

std::optional<Event> PadRepeat::Take(std::uint64_t now) {
    if (!held_ || now < held_->due) return std::nullopt;
    held_->due = now + RepeatEveryMs;
    return KeyDownOf(held_->arrow);
}

}  // namespace kobble
