// SPDX-License-Identifier: GPL-3.0-or-later
// The waits of a sequence, stamped with the game's clock.
#include "app/core/Waits.h"

#include "app/core/App.h"

namespace kobble {

PauseAwaiter Pause(App& app, int ms, StaleInput policy) {
    return {app.sequences, app.platform.Now() + static_cast<std::uint64_t>(ms > 0 ? ms : 0), policy};
}

InputAwaiter NextInput(App& app) { return {app.sequences}; }

LetThroughAwaiter LetOneEventThrough(App& app) { return {app.sequences}; }

JobAwaiter JobEnd(App& app, const JobStatus& job, std::uint64_t deadline) { return {app.sequences, job, deadline}; }

void Play(App& app, Sequence sequence) { app.sequences.Start(std::move(sequence)); }

}  // namespace kobble
