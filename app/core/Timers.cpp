// SPDX-License-Identifier: GPL-3.0-or-later
// Timer deadlines: start, stop, the next deadline and merged due ticks.
#include "app/core/Timers.h"

namespace kobble {

// Keeps one due time per timer in a map, so a second start replaces the first. NextDeadline tells
// how long nothing is due; TakeDue collects what is due and reschedules it.
void Timers::Start(TimerId id, int intervalMs, std::uint64_t now) {
    running[id] = Running{intervalMs, now + static_cast<std::uint64_t>(intervalMs)};
}

void Timers::Stop(TimerId id) { running.erase(id); }

bool Timers::IsRunning(TimerId id) const { return running.contains(id); }

std::optional<std::uint64_t> Timers::NextDeadline() const {
    std::optional<std::uint64_t> next;
    for (const auto& [id, timer] : running) {
        if (!next || timer.due < *next) next = timer.due;
    }
    return next;
}

std::vector<TimerId> Timers::TakeDue(std::uint64_t now) {
    std::vector<TimerId> due;
    for (auto& [id, timer] : running) {
        if (timer.due > now) continue;
        due.push_back(id);
        // Counted from now, not from the old due time: an interval of 1000 due at 5000 and taken
        // at 7300 ticks once, then at 8300.
        timer.due = now + static_cast<std::uint64_t>(timer.intervalMs);
    }
    return due;
}

}  // namespace kobble
