// SPDX-License-Identifier: GPL-3.0-or-later
// The platform for tests: an offscreen canvas, events the test queues, a virtual clock and records.
#pragma once

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "platform/Platform.h"

namespace kobble {

class TestPlatform : public Platform {
public:
    struct Sound {
        std::string file;
        bool wait = false;
        std::uint64_t at = 0;  // virtual time it started
        bool operator==(const Sound&) const = default;
    };
    struct Message {
        std::string text;
        std::string title;
        bool operator==(const Message&) const = default;
    };

    // How the player answers a question box: each is given to the real box as the key or click
    // that gives it (Yes by its button, No by its button, Escape by the key, Close by the desktop).
    enum class Reply { Yes, No, Escape, Close };
    struct Question {
        std::string text;
        std::string title;
        bool operator==(const Question&) const = default;
    };

    explicit TestPlatform(const std::filesystem::path& resourceDir, int scale = 1);

    // Queues an event for now, or for a virtual time: it arrives when the clock reaches that time.
    void Push(const Event& event);
    void PushAt(std::uint64_t at, const Event& event);
    bool QueueEmpty() const { return queue_.empty(); }

    Canvas& WindowCanvas() override { return canvas_; }
    void Present() override { ++presents; }
    std::uint64_t Now() override { return now; }
    // With nothing queued before the deadline the clock jumps to it (a wait recorded in waits). With nothing queued and no
    // deadline (or once closeAt is reached) the desktop closes the window: a Close event, so that a
    // test's event loop always ends.
    std::optional<Event> WaitEvent(std::optional<std::uint64_t> deadline) override;
    std::optional<Event> PollEvent() override;
    // The clock stands still while a job runs: a wait with nothing due now blocks (on real time, at
    // most kJobBound, then the run fails loudly) until the job's end wakes it, so that a job in a
    // test always runs to its own end, however loaded the machine is.
    void JobStarting() override;
    void Wake() override;
    void PlaySound(const std::string& fileName, bool wait) override;
    void SetCursor(CursorId cursor) override { cursors.push_back(cursor); }
    Point PointerPosition() override { return pointer; }
    void ShowPointer(bool shown) override;
    void ShowMessage(const std::string& text, const std::string& title) override;
    void Verbose(const std::string& line) override { verboseLines.push_back(line); }
    // Runs the game's real question box on the next scripted reply, after boxMs of virtual time;
    // with no reply scripted the box takes the queued events, as it would on the desktop.
    Answer AskYesNo(const std::string& text, const std::string& title) override;
    void SetClipboardText(const std::string& text) override { clipboard = text; }
    std::string ClipboardText() override { return clipboard; }
    void Minimize() override { ++minimizes; }
    void Restore() override { ++restores; }
    int BitsPerPixel() override { return bitsPerPixel; }
    bool OpenUrl(const std::string& url) override;
    void CloseWindow() override { windowClosed = true; }

    // What the game did, for tests to read (and the settings tests may change).
    std::uint64_t now = 0;
    std::uint64_t closeAt = UINT64_MAX;  // virtual time at which an idle loop is closed
    std::vector<Sound> sounds;
    std::vector<int> presentsBeforeSound;  // for each sound, how many presents came before it
    std::vector<int> waits;  // each time the clock jumped to a deadline with nothing arriving: how far
    std::vector<CursorId> cursors;  // every shape set, in order
    Point pointer;             // follows mouse events taken
    bool pointerShown = true;
    int pointerHidings = 0;    // how often it was hidden
    std::vector<std::string> verboseLines;  // as KOBBLE_VERBOSE=1 would print them
    std::vector<Message> messages;  // each answered OK, boxMs after it was shown
    std::vector<Question> questions;  // every question box, in order
    std::deque<Reply> replies;        // the answers to the next question boxes, oldest first
    int boxMs = 0;                    // how long every box stays open, on the virtual clock
    std::string clipboard;            // the desktop's clipboard
    std::vector<std::string> urls;
    int presents = 0;
    int minimizes = 0;
    int restores = 0;
    bool windowClosed = false;
    int bitsPerPixel = 24;
    bool openUrlSucceeds = true;
    std::atomic<int> wakes{0};  // every job's end, counted from the job's thread
    // Called after every such jump: a test looks at the screen in the middle of a long animation.
    std::function<void()> afterWait;
    // Called as every wait for an event begins: a test looks at a modal box between its keys.
    std::function<void()> beforeWait;

    static constexpr std::chrono::seconds kJobBound{120};

private:
    struct Queued {
        std::uint64_t at;
        Event event;
    };
    Event Take();
    // True when a job's end has woken the wait (after blocking for it while a job runs).
    bool AwaitJobEnd();
    // The event a scripted reply gives the box showing now.
    std::optional<Event> ReplyEvent(Reply reply, const std::string& text, const std::string& title);

    Canvas canvas_;
    std::deque<Queued> queue_;  // ordered by time, then by pushing order
    std::optional<Event> reply_;  // a scripted reply, taken before anything queued
    std::mutex jobsMutex_;        // the jobs' threads meet the window's here
    std::condition_variable jobEnded_;
    int jobsRunning_ = 0;
    bool woken_ = false;          // a job's end not yet seen by a wait
};

}  // namespace kobble
