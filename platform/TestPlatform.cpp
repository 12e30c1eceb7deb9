// SPDX-License-Identifier: GPL-3.0-or-later
// The test platform: time moves only when the game waits, and everything shown or played is recorded.
#include "platform/TestPlatform.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <utility>

#include "platform/MessageBox.h"

namespace kobble {

TestPlatform::TestPlatform(const std::filesystem::path& resourceDir, int scale) : canvas_(scale, resourceDir) {}

void TestPlatform::Push(const Event& event) { PushAt(now, event); }

void TestPlatform::PushAt(std::uint64_t at, const Event& event) {
    // The search finds the first entry strictly later than at, so equal times keep their pushing
    // order: with entries at 5, 10 and 20, another for 10 goes between 10 and 20.
    const auto after = std::upper_bound(queue_.begin(), queue_.end(), at,
                                        [](std::uint64_t t, const Queued& q) { return t < q.at; });
    queue_.insert(after, Queued{at, event});
}

Event TestPlatform::Take() {
    const Event event = queue_.front().event;
    queue_.pop_front();
    // Event kinds outside these four carry a position; taking one of the four leaves the pointer
    // where the last mouse event put it.
    const bool mouse = event.kind != Event::Kind::Expose && event.kind != Event::Kind::KeyDown &&
                       event.kind != Event::Kind::Char && event.kind != Event::Kind::Close;
    if (mouse) pointer = event.point;
    return event;
}

std::optional<Event> TestPlatform::WaitEvent(std::optional<std::uint64_t> deadline) {
    if (beforeWait) beforeWait();
    if (reply_) return std::exchange(reply_, std::nullopt);
    const bool due = !queue_.empty() && queue_.front().at <= now;
    // A job's end gives back no event and leaves the clock where it is. An event already due skips
    // this check, so it is delivered without blocking on a running job.
    if (!due && AwaitJobEnd()) return std::nullopt;
    const std::uint64_t wakeAt = deadline.value_or(UINT64_MAX);
    // An event wins a tie with the deadline or closeAt: at now 100 with both deadline and event at
    // 150, the clock moves to 150 and the event is returned, with nothing added to waits.
    if (!queue_.empty() && queue_.front().at <= std::min(wakeAt, closeAt)) {
        // An event may be queued for a time already past; the clock must not run backwards for it.
        now = std::max(now, queue_.front().at);
        return Take();
    }
    // On a tie between deadline and closeAt the close wins. A deadline not after now returns at
    // once, with no wait recorded and no afterWait call.
    if (wakeAt < closeAt) {
        if (wakeAt > now) {
            waits.push_back(static_cast<int>(wakeAt - now));
            now = wakeAt;
            if (afterWait) afterWait();
        }
        return std::nullopt;
    }
    // Without a closeAt the clock stays put, as jumping to UINT64_MAX would ruin every later time.
    if (closeAt != UINT64_MAX) now = std::max(now, closeAt);
    Event close;
    close.kind = Event::Kind::Close;
    return close;
}

void TestPlatform::JobStarting() {
    const std::lock_guard lock(jobsMutex_);
    ++jobsRunning_;
}

void TestPlatform::Wake() {
    ++wakes;
    const std::lock_guard lock(jobsMutex_);
    jobsRunning_ = std::max(jobsRunning_ - 1, 0);
    // Stays set until a wait consumes it, so an end that comes before the wait is not lost;
    // several ends before one wait merge into a single wake-up.
    woken_ = true;
    jobEnded_.notify_all();
}

bool TestPlatform::AwaitJobEnd() {
    std::unique_lock lock(jobsMutex_);
    // The condition is woken_, not a count of zero: with two jobs running, the first end releases
    // the wait.
    if (jobsRunning_ > 0 && !jobEnded_.wait_for(lock, kJobBound, [this] { return woken_; })) {
        std::fprintf(stderr, "TestPlatform: a job ran for %lld s without ending; giving up the run\n",
                     static_cast<long long>(kJobBound.count()));
        std::abort();
    }
    return std::exchange(woken_, false);
}

std::optional<Event> TestPlatform::PollEvent() {
    if (queue_.empty() || queue_.front().at > now) return std::nullopt;
    return Take();
}

void TestPlatform::PlaySound(const std::string& fileName, bool wait) {
    sounds.push_back({fileName, wait, now});
    presentsBeforeSound.push_back(presents);
}

void TestPlatform::ShowPointer(bool shown) {
    // Only a change from shown to hidden counts; hiding twice in a row adds one.
    if (!shown && pointerShown) ++pointerHidings;
    pointerShown = shown;
}

void TestPlatform::ShowMessage(const std::string& text, const std::string& title) {
    messages.push_back({text, title});
    now += static_cast<std::uint64_t>(std::max(boxMs, 0));
}

std::optional<Event> TestPlatform::ReplyEvent(Reply reply, const std::string& text, const std::string& title) {
    Event e;
    switch (reply) {
        case Reply::Yes:
        case Reply::No: {
            // Where the box puts its buttons: laid out on a scratch canvas of the same size.
            Canvas scratch(canvas_.Scale(), canvas_.ResourceDir());
            const QuestionBoxLayout layout = DrawQuestionBox(scratch, text, title);
            const Rect button = reply == Reply::Yes ? layout.yesButton : layout.noButton;
            e.kind = Event::Kind::LeftUp;
            // The middle of the button, so a left of 100 and a right of 160 give x 130.
            e.point = {(button.left + button.right) / 2, (button.top + button.bottom) / 2};
            return e;
        }
        case Reply::Escape:
            e.kind = Event::Kind::KeyDown;
            e.key.key = Key::Escape;
            return e;
        case Reply::Close:
            e.kind = Event::Kind::Close;
            return e;
    }
    return std::nullopt;
}

Answer TestPlatform::AskYesNo(const std::string& text, const std::string& title) {
    const std::optional<Reply> scripted =
        replies.empty() ? std::nullopt : std::optional<Reply>(replies.front());
    if (scripted) replies.pop_front();
    now += static_cast<std::uint64_t>(std::max(boxMs, 0));
    // Must be set before the box runs, since WaitEvent hands it out ahead of the queue.
    if (scripted) reply_ = ReplyEvent(*scripted, text, title);
    const QuestionOutcome outcome = RunQuestionBox(*this, text, title);
    // Recorded after the box returns, so a beforeWait hook called during it does not find the
    // question here yet.
    questions.push_back({text, title});
    // A close is passed on once the box is gone, as the desktop's window does.
    if (outcome.closed) queue_.push_front({queue_.empty() ? now : std::min(now, queue_.front().at), Event{Event::Kind::Close, {}, {}, 0}});
    return outcome.answer;
}

bool TestPlatform::OpenUrl(const std::string& url) {
    urls.push_back(url);
    return openUrlSucceeds;
}

}  // namespace kobble
