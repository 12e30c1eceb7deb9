// The window's timers as deadlines kept by the event loop; late ticks of one timer merge into one.
#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <vector>

namespace kobble {

enum TimerId : int {
    AttractTimer = 1,
    DemoStepTimer = 2,
    AttractTopScoresTimer = 4,
    TopScoresBlinkTimer = 5,
};

inline constexpr int TopScoresBlinkIntervalMs = 1000;

struct Timers {
    struct Running {
        int intervalMs = 0;
        std::uint64_t due = 0;
    };
    std::map<int, Running> running;

    // Starting a running timer restarts its interval.
    void Start(int id, int intervalMs, std::uint64_t now);
    // Stopping a timer that is not running is harmless.
    void Stop(int id);
    bool IsRunning(int id) const;
    std::optional<std::uint64_t> NextDeadline() const;
    // The timers due at now, each once however many intervals have passed; each is rescheduled
    // one interval after now.
    std::vector<int> TakeDue(std::uint64_t now);
};

}  // namespace kobble
