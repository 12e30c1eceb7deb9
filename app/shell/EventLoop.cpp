// SPDX-License-Identifier: GPL-3.0-or-later
// The window's event loop: the one place that waits or takes events. It dispatches input and timer
// ticks, and resumes the running sequence at its deadline or its job's end, sorting what arrives
// meanwhile.
#include "app/shell/EventLoop.h"

#include <algorithm>

#include "app/core/App.h"
#include "app/core/BoardKeys.h"
#include "app/core/HintMark.h"
#include "app/core/Jobs.h"
#include "app/core/KeyTable.h"
#include "app/core/ProgramEnd.h"
#include "app/core/TextEntry.h"
#include "app/core/TextFieldKeys.h"
#include "app/screens/main_menu/MainMenuScreen.h"
#include "app/shell/AddedKeys.h"
#include "app/shell/Commands.h"
#include "app/shell/Dispatch.h"

namespace kobble {
namespace {

bool IsKeyPress(Event::Kind kind) { return kind == Event::Kind::KeyDown || kind == Event::Kind::Char; }

bool IsClick(Event::Kind kind) {
    using K = Event::Kind;
    return kind == K::LeftDown || kind == K::LeftUp || kind == K::LeftDouble || kind == K::RightDown ||
           kind == K::RightUp || kind == K::RightDouble;
}

bool Dropped(const Event& event, StaleInput policy) {
    if (policy == StaleInput::Keep) return false;
    if (IsClick(event.kind) || IsBoardPlayInput(event)) return true;
    return (policy == StaleInput::DropClicksAndKeys || policy == StaleInput::EndOnInput) && IsKeyPress(event.kind);
}

// A key typed or a click completed: its press has gone the same way before it.
bool EndsInput(const Event& event) {
    return IsKeyPress(event.kind) || event.kind == Event::Kind::LeftUp || event.kind == Event::Kind::RightUp;
}

// Ctrl+X cuts while a text field is being typed in.
bool IsExitKey(const App& app, const Event& event) {
    return event.kind == Event::Kind::KeyDown && AcceleratorCommand(event.key) == Command::Exit && !TypingInField(app);
}

// The desktop's close and Ctrl+X are never held during a wait: the program ends now, and the
// running sequences are dropped.
bool EndedByInput(App& app, const Event& event) {
    if (event.kind == Event::Kind::Close) {
        CloseProgram(app);
    } else if (IsExitKey(app, event)) {
        ExitProgram(app);
    } else {
        return false;
    }
    return true;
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

// Takes what the window has queued into the held input, then sorts all of it by the wait's policy;
// false when a close or Ctrl+X among it ended the program.
bool SortArrivedInput(App& app, SequenceWait& wait) {
    std::deque<Event> arrived;
    arrived.swap(app.heldInput.events);
    while (const auto event = app.platform.PollEvent()) {
        if (EndedByInput(app, *event)) return false;
        arrived.push_back(*event);
    }
    bool spaceDropped = false;  // the space a dropped Space key types goes with it
    for (const Event& event : arrived) {
        const bool typedByDroppedSpace = spaceDropped && event.kind == Event::Kind::Char && event.ch == ' ';
        spaceDropped = false;
        if (typedByDroppedSpace || Dropped(event, wait.policy)) {
            ++wait.report.dropped;
            wait.report.cutShort =
                wait.report.cutShort || (wait.policy == StaleInput::EndOnInput && EndsInput(event));
            spaceDropped = event.kind == Event::Kind::KeyDown && event.key.key == Key::Space;
        } else {
            Hold(app.heldInput.events, event);
        }
    }
    return true;
}

std::optional<Event> TakeHeldInput(App& app) {
    if (app.heldInput.events.empty()) return std::nullopt;
    const Event next = app.heldInput.events.front();
    app.heldInput.events.pop_front();
    return next;
}

// Sleeps until the next event (held for the sorting at the next turn), the deadline or a wake.
void SleepUntil(App& app, std::uint64_t deadline) {
    if (const auto event = app.platform.WaitEvent(deadline)) {
        if (!EndedByInput(app, *event)) app.heldInput.events.push_back(*event);
    }
}

// A timed wait: what has arrived is sorted; at the deadline (or a cut) the sequence goes on, else the
// loop sleeps until the next event or the deadline.
void StepTimedWait(App& app, SequenceWait& wait) {
    if (!SortArrivedInput(app, wait)) return;
    if (wait.report.cutShort || app.platform.Now() >= wait.deadline) {
        app.sequences.Resume();
        return;
    }
    SleepUntil(app, wait.deadline);
}

// An Escape held gives the job up; the key goes with it.
bool TakeHeldEscape(App& app) {
    auto& held = app.heldInput.events;
    const auto escape = std::find_if(held.begin(), held.end(), [](const Event& e) {
        return e.kind == Event::Kind::KeyDown && e.key.key == Key::Escape;
    });
    if (escape == held.end()) return false;
    held.erase(escape);
    return true;
}

// A job's wait: the sequence goes on when the job has ended, at the deadline, or when Escape gives
// the job up; else the loop sleeps until the next event, the deadline or the job's wake.
void StepJobWait(App& app, SequenceWait& wait) {
    if (!SortArrivedInput(app, wait)) return;
    wait.report.givenUp = TakeHeldEscape(app);
    if (wait.report.givenUp || wait.job->Done() || app.platform.Now() >= wait.deadline) {
        app.sequences.Resume();
        return;
    }
    SleepUntil(app, wait.deadline);
}

// A box drawn by a sequence takes the next event itself, a close included.
void StepInputWait(App& app, SequenceWait& wait) {
    auto event = TakeHeldInput(app);
    if (!event) event = app.platform.WaitEvent(std::nullopt);
    if (!event) return;
    wait.input = event;
    app.sequences.Resume();
}

// Between two steps of a show, one waiting event (if any) is handed to it, which lets it through.
void StepLetThrough(App& app, SequenceWait& wait) {
    auto event = TakeHeldInput(app);
    if (!event) event = app.platform.PollEvent();
    if (event && EndedByInput(app, *event)) return;
    wait.input = event;
    app.sequences.Resume();
}

void StepSequence(App& app) {
    SequenceWait& wait = app.sequences.CurrentWait();
    switch (wait.kind) {
        case SequenceWait::Kind::Deadline: StepTimedWait(app, wait); break;
        case SequenceWait::Kind::Input: StepInputWait(app, wait); break;
        case SequenceWait::Kind::LetOneThrough: StepLetThrough(app, wait); break;
        case SequenceWait::Kind::Job: StepJobWait(app, wait); break;
    }
}

}  // namespace

void DispatchEvent(App& app, const Event& event) {
    // The hint's cursor stands until the player does anything; the cell beneath comes back first.
    if (event.kind != Event::Kind::Close) LiftHintMark(app);
    switch (event.kind) {
        case Event::Kind::Expose:
            RepaintScreen(app);
            break;
        case Event::Kind::LeftUp:
            HandleClick(app, event.point);
            break;
        case Event::Kind::MouseMove:
            HandlePointerMove(app, event.point);
            break;
        case Event::Kind::LeftDown:
        case Event::Kind::LeftDouble:
        case Event::Kind::RightDown:
        case Event::Kind::RightUp:
        case Event::Kind::RightDouble:
            HandleButtonPress(app, event.kind);
            break;
        case Event::Kind::Char:
            if (!IsPlayedSpace(app.aids, event.ch)) HandleChar(app, event.ch);
            break;
        case Event::Kind::KeyDown:
            if (HandleClipboardKey(app, event.key)) break;
            if (HandleAddedKey(app, event.key)) break;
            if (const auto command = AcceleratorCommand(event.key)) HandleCommand(app, *command);
            break;
        case Event::Kind::Close:
            CloseProgram(app);
            break;
    }
    // A key press on the main menu is the player's as much as a pointer move: the 30 s idle wait
    // starts again, after the key's handler, so that a box it showed was time spent, not idle.
    if (IsKeyPress(event.kind) && app.running && app.screen == ScreenState::MainMenu)
        RestartAttractTimer(app);
}

bool HandleNextEvent(App& app) {
    if (!app.running) return false;
    if (app.sequences.Running()) {
        StepSequence(app);
    } else {
        // What arrived during a sequence comes first: it came before anything still in the window's queue.
        auto event = TakeHeldInput(app);
        if (!event) event = app.platform.WaitEvent(app.timers.NextDeadline());
        if (event) DispatchEvent(app, *event);
        // Ticks are delivered between events too, so a stream of input cannot starve them; none while
        // a sequence runs (late ticks of one timer merge into one afterwards).
        for (TimerId id : app.timers.TakeDue(app.platform.Now())) {
            if (!app.running || app.sequences.Running()) break;
            HandleTimer(app, id);
        }
    }
    // The canvas holds the current frame, whatever runs: every turn of the loop shows it.
    if (app.running) app.platform.Present();
    return app.running;
}

bool Busy(const App& app) { return app.running && (app.sequences.Running() || !app.heldInput.events.empty()); }

void RunEventLoop(App& app) {
    while (HandleNextEvent(app)) {
    }
}

}  // namespace kobble
