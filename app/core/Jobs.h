// SPDX-License-Identifier: GPL-3.0-or-later
// Background jobs: work on a thread of its own that a sequence waits for through the event loop.
#pragma once

#include <atomic>
#include <cstdint>
#include <functional>
#include <optional>
#include <stop_token>
#include <thread>
#include <utility>

#include "platform/Platform.h"

namespace kobble {

// What the window's thread may look at while a job runs: how far it has come and whether it has
// ended. The loop only reads it; it never waits on the job's thread.
class JobStatus {
public:
    JobStatus(const JobStatus&) = delete;
    JobStatus& operator=(const JobStatus&) = delete;

    // The work has returned: its result is there to take.
    bool Done() const { return done_.load(std::memory_order_acquire); }
    // What the work has counted so far (a search: its trial games).
    std::int64_t Progress() const { return progress_.load(std::memory_order_relaxed); }

protected:
    JobStatus() = default;
    ~JobStatus() = default;
    std::atomic<std::int64_t>& Counter() { return progress_; }
    // On the job's thread, once its result is stored: marks it done and wakes the loop.
    void Finish(Platform& platform);

private:
    std::atomic<bool> done_{false};
    std::atomic<std::int64_t> progress_{0};
};

// What a job's work is handed: the request to stop (it then returns what it has) and the counter
// it reports its progress on. Both may be read or written from any of the work's threads.
struct JobContext {
    std::stop_token stop;
    std::atomic<std::int64_t>& progress;
};

// A job: its work, with whatever budget it carries, starts at once on a thread of its own and its
// result is handed to the window's thread through Take. Cancel asks the work to stop early. Dropping
// the job (a close, or the sequence that started it given up) cancels it and joins its thread, so no
// thread outlives the sequence that owns the job.
template <typename Result>
class Job final : public JobStatus {
public:
    Job(Platform& platform, std::function<Result(JobContext)> work) {
        platform.JobStarting();
        thread_ = std::jthread([this, &platform, work = std::move(work)](std::stop_token stop) {
            result_ = work(JobContext{stop, Counter()});
            Finish(platform);
        });
    }

    void Cancel() { thread_.request_stop(); }
    // Done() only: the work's result.
    Result Take() { return std::move(*result_); }

private:
    std::optional<Result> result_;
    std::jthread thread_;  // last: stopped and joined before the result goes
};

}  // namespace kobble
