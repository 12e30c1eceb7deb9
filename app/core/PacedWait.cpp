// SPDX-License-Identifier: GPL-3.0-or-later
// Paced waits: the held input, its sorting by policy, and the way out on a close request.
#include "app/core/PacedWait.h"

#include <algorithm>

#include "app/core/App.h"
#include "app/core/KeyTable.h"
#include "app/core/TextEntry.h"

namespace kobble {
namespace {

bool IsClick(Event::Kind kind) {
    using K = Event::Kind;
    return kind == K::LeftDown || kind == K::LeftUp || kind == K::LeftDouble || kind == K::RightDown ||
           kind == K::RightUp || kind == K::RightDouble;
}

bool IsKey(Event::Kind kind) { return kind == Event::Kind::KeyDown || kind == Event::Kind::Char; }

bool Dropped(const Event& event, StaleInput policy) {
    if (policy == StaleInput::Keep) return false;
    if (IsClick(event.kind) || IsBoardPlayInput(event)) return true;
    return (policy == StaleInput::DropClicksAndKeys || policy == StaleInput::EndOnInput) && IsKey(event.kind);
}

// A key typed or a click completed: its press has gone the same way before it.
bool EndsInput(const Event& event) {
    return IsKey(event.kind) || event.kind == Event::Kind::LeftUp || event.kind == Event::Kind::RightUp;
}

// Ctrl+X cuts while a text field is being typed in.
bool IsExitKey(const App& app, const Event& event) {
    return event.kind == Event::Kind::KeyDown && AcceleratorCommand(event.key) == CmdExit && !TypingInField(app);
}

// The desktop's close and Ctrl+X are never held: the program ends now and the wait unwinds.
void EndIfAsked(App& app, const Event& event) {
    if (event.kind == Event::Kind::Close) {
        CloseProgram(app);
    } else if (IsExitKey(app, event)) {
        ExitProgram(app);
    } else {
        return;
    }
    throw ProgramEnded{};
}

// Holds one event: pointer moves merge into the last position, a repaint request is held once.
void Hold(std::deque<Event>& held, const Event& event) {
    if (event.kind == Event::Kind::MouseMove && !held.empty() && held.back().kind == Event::Kind::MouseMove) {
        held.back() = event;
        return;
    }
    if (event.kind == Event::Kind::Expose &&
        std::any_of(held.begin(), held.end(), [](const Event& e) { return e.kind == Event::Kind::Expose; }))
        return;
    held.push_back(event);
}

// Takes what the window has queued into the held input, then sorts all of it by the policy.
WaitReport SortArrivedInput(App& app, StaleInput policy) {
    std::deque<Event> arrived;
    arrived.swap(app.heldInput.events);
    while (const auto event = app.platform.PollEvent()) {
        EndIfAsked(app, *event);
        arrived.push_back(*event);
    }
    WaitReport report;
    bool spaceDropped = false;  // the space a dropped Space key types goes with it
    for (const Event& event : arrived) {
        const bool typedByDroppedSpace = spaceDropped && event.kind == Event::Kind::Char && event.ch == ' ';
        spaceDropped = false;
        if (typedByDroppedSpace || Dropped(event, policy)) {
            ++report.dropped;
            report.cutShort = report.cutShort || (policy == StaleInput::EndOnInput && EndsInput(event));
            spaceDropped = event.kind == Event::Kind::KeyDown && event.key.key == Key::Space;
        } else {
            Hold(app.heldInput.events, event);
        }
    }
    report.kept = static_cast<int>(app.heldInput.events.size());
    return report;
}

}  // namespace

WaitReport PacedWait(App& app, int ms, StaleInput policy) {
    WaitReport report = SortArrivedInput(app, policy);
    for (int left = ms; left > 0 && !report.cutShort; left -= kWaitStepMs) {
        app.platform.Sleep(std::min(left, kWaitStepMs));
        const WaitReport step = SortArrivedInput(app, policy);
        report.dropped += step.dropped;
        report.kept = step.kept;
        report.cutShort = step.cutShort;
    }
    return report;
}

std::optional<Event> TakeHeldInput(App& app) {
    if (app.heldInput.events.empty()) return std::nullopt;
    const Event next = app.heldInput.events.front();
    app.heldInput.events.pop_front();
    return next;
}

}  // namespace kobble
