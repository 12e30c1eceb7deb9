// SPDX-License-Identifier: GPL-3.0-or-later
// The test platform with sleeps that really sleep, for timing animations against their pauses.
#pragma once

#include <chrono>
#include <thread>

#include "platform/TestPlatform.h"

namespace kobble::bench {

class SleepingPlatform : public TestPlatform {
public:
    using TestPlatform::TestPlatform;
    void Sleep(int ms) override { std::this_thread::sleep_for(std::chrono::milliseconds(ms)); }
};

// The seconds that `count` real sleeps of `ms` take: the system's timer slack, which a paced
// animation cannot beat.
inline double TimeSleeps(int count, int ms) {
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < count; ++i) std::this_thread::sleep_for(std::chrono::milliseconds(ms));
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

}  // namespace kobble::bench
