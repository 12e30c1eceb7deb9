// SPDX-License-Identifier: GPL-3.0-or-later
// POSIX clocks: the thread's CPU clock and the monotonic clock.
#include "platform/SearchClocks.h"

#include <time.h>

namespace kobble {
namespace {

std::int64_t Read(clockid_t clock) {
    timespec t{};
    clock_gettime(clock, &t);
    return static_cast<std::int64_t>(t.tv_sec) * 1000000 + t.tv_nsec / 1000;
}

}  // namespace

std::int64_t ThreadCpuMicroseconds() { return Read(CLOCK_THREAD_CPUTIME_ID); }
std::int64_t WallMicroseconds() { return Read(CLOCK_MONOTONIC); }

}  // namespace kobble
