// SPDX-License-Identifier: GPL-3.0-or-later
// How long the expert search may go on. The search never reads a clock: it asks its budget after
// every trial game, on the thread it runs on, and the budget answers from whatever the caller
// counts by (trial games, the caller's clock, or a hand-over to another thread).
#pragma once

#include <cstdint>
#include <functional>
#include <utility>

namespace kobble {

class SearchBudget {
public:
    virtual ~SearchBudget() = default;
    // Called once on the search's thread when it begins.
    virtual void Begin() {}
    // Called after every trial game with the number played so far; false ends the search.
    virtual bool Continue(std::int64_t playouts) = 0;
    // Called once on the search's thread when it has ended, whether its budget ended it or not.
    virtual void End() {}
};

// A fixed number of trial games: the same board then gets the same answer on every machine.
class PlayoutBudget final : public SearchBudget {
public:
    explicit PlayoutBudget(std::int64_t playouts) : limit_(playouts) {}
    bool Continue(std::int64_t playouts) override { return playouts < limit_; }

private:
    std::int64_t limit_;
};

// Microseconds on a clock of the caller's, read on the search's thread (a thread's own CPU clock
// then measures that thread alone).
using SearchClock = std::function<std::int64_t()>;

// A span of the caller's clock, and at most `playouts` trial games as well.
class ClockBudget final : public SearchBudget {
public:
    ClockBudget(SearchClock clock, std::int64_t ms, std::int64_t playouts = INT64_MAX)
        : clock_(std::move(clock)), span_(ms * 1000), limit_(playouts) {}
    void Begin() override { end_ = clock_() + span_; }
    bool Continue(std::int64_t playouts) override {
        // The clock may cost a system call: it is read every few games (each takes microseconds).
        if (playouts >= limit_) return false;
        return playouts % kReadEvery != 0 || clock_() < end_;
    }

private:
    static constexpr int kReadEvery = 8;
    SearchClock clock_;
    std::int64_t span_;
    std::int64_t limit_;
    std::int64_t end_ = 0;
};

}  // namespace kobble
