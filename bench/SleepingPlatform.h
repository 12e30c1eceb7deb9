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

}  // namespace kobble::bench
