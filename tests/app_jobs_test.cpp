// SPDX-License-Identifier: GPL-3.0-or-later
// Background jobs a sequence waits for: the result handed over, the window answered meanwhile, and
// a job given up, closed or out of time ending its thread at once.
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <functional>
#include <optional>
#include <vector>

#include "AppFixture.h"
#include "app/core/Jobs.h"

namespace kobble {
namespace {

using Kind = Event::Kind;
using Clock = std::chrono::steady_clock;

// Far beyond what stopping a job takes: work still going then has missed its stop.
constexpr auto kStopBound = std::chrono::seconds(60);

// Work that runs until its job is cancelled, counting its rounds; -1 when the bound passed instead.
int UntilStopped(JobContext job) {
    const auto end = Clock::now() + kStopBound;
    while (!job.stop.stop_requested()) {
        if (Clock::now() > end) return -1;
        job.progress.fetch_add(1, std::memory_order_relaxed);
    }
    return 1;
}

class JobsTest : public testing::AppTest {
protected:
    // What the sequence saw of its job when the wait ended.
    struct Seen {
        WaitReport report;
        bool done = false;
        std::optional<int> result;
    };

    // Waits for the job until the deadline; a job still running is cancelled and waited for again.
    Sequence WaitFor(std::function<int(JobContext)> work, std::uint64_t deadline) {
        Job<int> job(app->platform, std::move(work));
        seen.report = co_await JobEnd(*app, job, deadline);
        seen.done = job.Done();
        if (seen.report.givenUp) co_return;
        if (!seen.done) {
            job.Cancel();
            co_await JobEnd(*app, job);
        }
        seen.result = job.Take();
    }

    // Runs the loop while the sequence runs; each wait for an event begins with the next of `script`
    // arriving, and the presents made before it are noted.
    void RunScript(std::vector<Event> script) {
        platform->beforeWait = [this, script, next = std::size_t{0}]() mutable {
            presentsAtWait.push_back(platform->presents);
            if (next < script.size()) platform->Push(script[next++]);
        };
        while (app->sequences.Running() && HandleNextEvent(*app)) {
        }
        platform->beforeWait = nullptr;
    }

    Seen seen;
    std::vector<int> presentsAtWait;
};

TEST_F(JobsTest, AJobThatEndsHandsItsResultToTheSequenceAndTakesNoTimeOfTheTestClock) {
    const std::uint64_t start = platform->now;
    Play(*app, WaitFor([](JobContext job) {
        job.progress.fetch_add(7);
        return 42;
    }, start + 1000));
    while (app->sequences.Running() && HandleNextEvent(*app)) {
    }
    EXPECT_TRUE(seen.done);
    EXPECT_FALSE(seen.report.givenUp);
    EXPECT_EQ(seen.result, 42);
    EXPECT_EQ(platform->now, start) << "the clock stood while the job ran";
    EXPECT_EQ(platform->wakes.load(), 1);
}

// Input while the job runs: an expose shows the frame at once, a click waits for afterwards,
// Escape gives the job up and goes with it, a close ends the program. Either way the job's thread
// is stopped and joined with the sequence.
TEST_F(JobsTest, WhileAJobRunsTheWindowIsAnsweredAndEscapeOrACloseStopsIt) {
    const Event expose = testing::ExposeEvent();
    struct Case {
        const char* name;
        std::vector<Event> script;
        bool givenUp;     // the sequence went on, told so
        bool running;     // the program goes on
        std::vector<Kind> held;
    } cases[] = {
        {"Escape", {expose, testing::ClickEvent({5, 5}), testing::KeyEvent(Key::Escape)}, true, true,
         {Kind::Expose, Kind::LeftUp}},
        {"a close", {expose, Event{Kind::Close, {}, {}, 0}}, false, false, {Kind::Expose}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        std::atomic<int> outcome{0};
        Play(*app, WaitFor([&outcome](JobContext job) { return outcome = UntilStopped(job); }, kNoDeadline));
        const auto before = Clock::now();
        RunScript(c.script);
        EXPECT_LT(Clock::now() - before, kStopBound / 2) << "stopped at once";
        EXPECT_EQ(outcome, 1) << "the work saw its stop and returned";
        EXPECT_FALSE(app->sequences.Running());
        EXPECT_EQ(seen.report.givenUp, c.givenUp);
        EXPECT_FALSE(seen.result) << "nothing handed over";
        EXPECT_EQ(app->running, c.running);
        ASSERT_GE(presentsAtWait.size(), 2u);
        EXPECT_GT(presentsAtWait[1], presentsAtWait[0]) << "the expose was shown with the job running";
        std::vector<Kind> held;
        for (const Event& e : app->heldInput.events) held.push_back(e.kind);
        EXPECT_EQ(held, c.held);
        TearDown();
        SetUp();
        seen = {};
        presentsAtWait.clear();
    }
}

// On the real clock the deadline can pass with the job still running: the sequence cancels it and
// takes what the work hands back.
TEST_F(JobsTest, AtItsDeadlineAJobStillRunningIsCancelledAndHandsBackWhatItHas) {
    Play(*app, WaitFor(UntilStopped, platform->now));
    while (app->sequences.Running() && HandleNextEvent(*app)) {
    }
    EXPECT_FALSE(seen.done);
    EXPECT_FALSE(seen.report.givenUp);
    EXPECT_EQ(seen.result, 1) << "the work's result after its stop";
}

}  // namespace
}  // namespace kobble
