// SPDX-License-Identifier: GPL-3.0-or-later
// The waits a sequence co_awaits, on the game's clock, and the start of a sequence from a handler.
#pragma once

#include <cstdint>

#include "app/core/Sequence.h"

namespace kobble {

struct App;

// co_await Pause(app, ms, policy): the loop resumes the sequence ms later on the game's clock and
// sorts what arrives meanwhile by the policy; the WaitReport says what it did. A pause of 0 still
// lets the loop sort what has arrived (the end of a board change that has no pause of its own).
struct PauseAwaiter {
    Sequencer& sequencer;
    std::uint64_t deadline;
    StaleInput policy;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) {
        sequencer.Suspend({SequenceWait::Kind::Deadline, deadline, policy, h, {}, std::nullopt});
    }
    WaitReport await_resume() const { return sequencer.Ended().report; }
};
PauseAwaiter Pause(App& app, int ms, StaleInput policy);

// co_await NextInput(app): the next event, held or new, taken by the sequence itself (a box the game
// draws); the loop still answers expose and close for it.
struct InputAwaiter {
    Sequencer& sequencer;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) {
        sequencer.Suspend({SequenceWait::Kind::Input, 0, StaleInput::Keep, h, {}, std::nullopt});
    }
    Event await_resume() const { return *sequencer.Ended().input; }
};
InputAwaiter NextInput(App& app);

// co_await LetOneEventThrough(app): the loop hands one waiting event, if any, to the window's
// dispatch, then resumes the sequence; the sequence looks at the screen to see whether to go on.
struct LetThroughAwaiter {
    Sequencer& sequencer;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) {
        sequencer.Suspend({SequenceWait::Kind::LetOneThrough, 0, StaleInput::Keep, h, {}, std::nullopt});
    }
    std::optional<Event> await_resume() const { return sequencer.Ended().input; }
};
LetThroughAwaiter LetOneEventThrough(App& app);

// co_await JobEnd(app, job, deadline): the loop resumes the sequence once the job has ended, once the
// game's clock reaches the deadline with the job still running, or once the player gives the job up
// with Escape (the key goes with it; WaitReport::givenUp). Meanwhile the screen stands as it is: an
// expose shows it at once, other input is held for afterwards, a close ends the program (and drops
// the sequence, whose job is cancelled with it). The sequence decides what the job's state means.
struct JobAwaiter {
    Sequencer& sequencer;
    const JobStatus& job;
    std::uint64_t deadline;
    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> h) {
        sequencer.Suspend({SequenceWait::Kind::Job, deadline, StaleInput::Keep, h, {}, std::nullopt, &job});
    }
    WaitReport await_resume() const { return sequencer.Ended().report; }
};
inline constexpr std::uint64_t kNoDeadline = UINT64_MAX;
JobAwaiter JobEnd(App& app, const JobStatus& job, std::uint64_t deadline = kNoDeadline);

// A handler's sequence: it runs now up to its first wait (or after the one running).
void Play(App& app, Sequence sequence);

}  // namespace kobble
