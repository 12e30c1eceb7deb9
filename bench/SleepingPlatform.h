// SPDX-License-Identifier: GPL-3.0-or-later
// The test platform whose waits really wait, for timing animations against their pauses, and the
// event loop run until the sequences end.
#pragma once

#include <chrono>
#include <thread>

#include "app/core/App.h"
#include "app/shell/EventLoop.h"
#include "platform/TestPlatform.h"

namespace kobble::bench {

class SleepingPlatform : public TestPlatform {
public:
    using TestPlatform::TestPlatform;
    std::optional<Event> WaitEvent(std::optional<std::uint64_t> deadline) override {
        if (deadline && *deadline > now && QueueEmpty()) std::this_thread::sleep_for(std::chrono::milliseconds(*deadline - now));
        return TestPlatform::WaitEvent(deadline);
    }
};

// Runs the event loop while a sequence runs.
inline void RunSequences(App& app) {
    while (app.sequences.Running() && HandleNextEvent(app)) {
    }
}

// The seconds that `count` real sleeps of `ms` take: the system's timer slack, which a paced
// animation cannot beat.
inline double TimeSleeps(int count, int ms) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace kobble::bench
