// SPDX-License-Identifier: GPL-3.0-or-later
// Sequences: a move, an animation, a wait or a scripted show written as a C++20 coroutine that
// co_awaits its waits. The event loop resumes it at each wait's deadline; nothing else waits.
#pragma once

#include <coroutine>
#include <cstdint>
#include <deque>
#include <functional>
#include <optional>
#include <utility>

#include "platform/Platform.h"

namespace kobble {

class JobStatus;

// What a wait does with the clicks and keys that arrive while it runs. Pointer moves are always
// kept, merged into the last position, so that hover stays right; repaint requests are kept.
enum class StaleInput {
    // The screen stays as the player sees it (a selection growing, a prompt, the splash): all input
    // is handled afterwards. A click during a selection's growth is the second click on that group.
    Keep,
    // The board or the screen changes under the pointer (a removal with the closing of columns, the
    // deal, a computer's turn with its glide, a replay): clicks are dropped, keys kept (Escape still
    // leaves a demo or a game).
    DropClicks,
    // The Level Summary's verdict: its end brings up a screen the player has not seen, so a click
    // or key made meanwhile would land on it. Clicks and keys are dropped.
    DropClicksAndKeys,
    // The splash of an opened game file, which the player may cut short: clicks and keys are
    // dropped, and the first key typed or click completed ends the wait.
    EndOnInput,
};

// A sequence's coroutine. Lazily started: it runs when the loop starts it as a root, or when a
// running sequence co_awaits it (then its waits are the caller's, and the caller goes on after it).
class [[nodiscard]] Sequence {
public:
    struct promise_type {
        std::coroutine_handle<> continuation;
        Sequence get_return_object() { return Sequence(Handle::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        struct Final {
            bool await_ready() noexcept { return false; }
            std::coroutine_handle<> await_suspend(std::coroutine_handle<promise_type> h) noexcept {
                const std::coroutine_handle<> next = h.promise().continuation;
                return next ? next : std::noop_coroutine();
            }
            void await_resume() noexcept {}
        };
        Final final_suspend() noexcept { return {}; }
        void return_void() {}
        // A sequence is game code: an exception escaping it is a fault, as anywhere else.
        [[noreturn]] void unhandled_exception() { std::terminate(); }
    };
    using Handle = std::coroutine_handle<promise_type>;

    Sequence() = default;
    Sequence(Sequence&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Sequence& operator=(Sequence&& other) noexcept {
        if (this != &other) {
            Reset();
            handle_ = std::exchange(other.handle_, {});
        }
        return *this;
    }
    Sequence(const Sequence&) = delete;
    Sequence& operator=(const Sequence&) = delete;
    // Dropping a sequence that has not finished destroys its frame, and with it the frames of the
    // sequences it was awaiting: their locals' destructors run, nothing more of them does.
    ~Sequence() { Reset(); }

    bool Done() const { return !handle_ || handle_.done(); }

    // co_await: the child runs now, in the caller's place.
    bool await_ready() const noexcept { return Done(); }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> caller) noexcept {
        handle_.promise().continuation = caller;
        return handle_;
    }
    void await_resume() const noexcept {}

    // Runs it up to its first wait or its end (the sequencer's start of a root).
    void Start() {
        if (!Done()) handle_.resume();
    }

private:
    explicit Sequence(Handle handle) : handle_(handle) {}
    void Reset() {
        if (handle_) handle_.destroy();
        handle_ = {};
    }
    Handle handle_;
};

// What one wait did with the input that arrived while it ran.
struct WaitReport {
    int dropped = 0;  // clicks (presses, releases, double clicks) and, by policy, keys and characters
    bool cutShort = false;  // EndOnInput: a key or a click ended the wait
    bool givenUp = false;   // a job's wait: the player gave the job up with Escape
};

// What the running sequence waits for: a deadline on the platform's clock with an input policy, the
// next input itself (a box drawn by the game takes it), a turn of the event loop that lets one held
// event through to the window's dispatch (the credits between two cards), or the end of a background
// job (or its deadline, whichever comes first).
struct SequenceWait {
    enum class Kind { Deadline, Input, LetOneThrough, Job };
    Kind kind = Kind::Deadline;
    std::uint64_t deadline = 0;
    StaleInput policy = StaleInput::Keep;
    std::coroutine_handle<> resume;
    WaitReport report;
    std::optional<Event> input;  // Kind::Input: the event handed to the sequence
    const JobStatus* job = nullptr;  // Kind::Job: the job waited for
};

// The window's sequences: one runs at a time; roots started meanwhile follow in order. The event
// loop (app/shell) is the only code that resumes them.
class Sequencer {
public:
    Sequencer() = default;
    Sequencer(const Sequencer&) = delete;
    Sequencer& operator=(const Sequencer&) = delete;

    // Starts a root sequence: at once when none runs (up to its first wait), else after the others.
    void Start(Sequence sequence);
    bool Running() const { return wait_.has_value(); }
    // The wait the running sequence is suspended on (Running() only).
    SequenceWait& CurrentWait();
    // Resumes the running sequence after its wait: it runs to its next wait or its end, and then
    // the roots that follow start.
    void Resume();
    // Drops every sequence: the window is gone. Frames are destroyed without running further; when a
    // sequence itself asked for it, its frame goes at its next wait.
    void DropAll();

    // For the awaiters: the sequence suspends on `wait`; the wait that has just ended.
    void Suspend(SequenceWait wait);
    const SequenceWait& Ended() const { return ended_; }

private:
    void RunRoots();
    void Drop();

    std::deque<Sequence> queued_;
    Sequence root_;
    std::optional<SequenceWait> wait_;
    SequenceWait ended_;
    bool inside_ = false;   // a sequence is running now
    bool dropAsked_ = false;
};

}  // namespace kobble
