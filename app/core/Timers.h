// SPDX-License-Identifier: GPL-3.0-or-later
// The window's timers as deadlines kept by the event loop; late ticks of one timer merge into one.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace kobble {

// The window's own timer numbers; due ticks are taken in this order.
enum class TimerId {
    AttractTimer = 1,
    DemoStepTimer = 2,
    AttractTopScoresTimer = 4,
    TopScoresBlinkTimer = 5,
};
using enum TimerId;

inline constexpr int TopScoresBlinkIntervalMs = 1000;

struct Timers {
    struct Running {
        int intervalMs = 0;
        std::uint64_t due = 0;
    };
    std::map<TimerId, Running> running;

    // Starting a running timer restarts its interval.
    void Start(TimerId id, int intervalMs, std::uint64_t now);
    // Stopping a timer that is not running is harmless.
    void Stop(TimerId id);
    bool IsRunning(TimerId id) const;
    std::optional<std::uint64_t> NextDeadline() const;
    // The timers due at now, each once however many intervals have passed; each is rescheduled
    // one interval after now.
    std::vector<TimerId> TakeDue(std::uint64_t now);
};

}  // namespace kobble
