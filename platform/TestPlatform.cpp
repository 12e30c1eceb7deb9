// The test platform: time moves only when the game waits, and everything shown or played is recorded.
#include "platform/TestPlatform.h"

#include <algorithm>

namespace kobble {

TestPlatform::TestPlatform(const std::filesystem::path& resourceDir, int scale) : canvas_(scale, resourceDir) {}

void TestPlatform::Push(const Event& event) { PushAt(now, event); }

void TestPlatform::PushAt(std::uint64_t at, const Event& event) {
    const auto after = std::upper_bound(queue_.begin(), queue_.end(), at,
                                        [](std::uint64_t t, const Queued& q) { return t < q.at; });
    queue_.insert(after, Queued{at, event});
}

void TestPlatform::Sleep(int ms) {
    Present();
    sleeps.push_back(ms);
    now += static_cast<std::uint64_t>(std::max(ms, 0));
    if (afterSleep) afterSleep();
}

Event TestPlatform::Take() {
    const Event event = queue_.front().event;
    queue_.pop_front();
    const bool mouse = event.kind != Event::Kind::Expose && event.kind != Event::Kind::KeyDown &&
                       event.kind != Event::Kind::Char && event.kind != Event::Kind::Close;
    if (mouse) pointer = event.point;
    return event;
}

std::optional<Event> TestPlatform::WaitEvent(std::optional<std::uint64_t> deadline) {
    const std::uint64_t wakeAt = deadline.value_or(UINT64_MAX);
    if (!queue_.empty() && queue_.front().at <= std::min(wakeAt, closeAt)) {
        now = std::max(now, queue_.front().at);
        return Take();
    }
    if (wakeAt < closeAt) {
        now = std::max(now, wakeAt);
        return std::nullopt;
    }
    if (closeAt != UINT64_MAX) now = std::max(now, closeAt);
    Event close;
    close.kind = Event::Kind::Close;
    return close;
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
    if (!shown && pointerShown) ++pointerHidings;
    pointerShown = shown;
}

void TestPlatform::ShowMessage(const std::string& text, const std::string& title) { messages.push_back({text, title}); }

bool TestPlatform::OpenUrl(const std::string& url) {
    urls.push_back(url);
    return openUrlSucceeds;
}

}  // namespace kobble
