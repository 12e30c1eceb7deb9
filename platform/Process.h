// SPDX-License-Identifier: GPL-3.0-or-later
// Starting other programs with an argument vector, never through a shell.
#pragma once

#include <string>
#include <vector>

namespace kobble {

struct ProcessResult {
    bool started = false;  // false: the program could not be found or started
    int exitStatus = -1;   // exit status, or 128 + signal when killed by one
    std::string output;    // what it wrote on standard output
};

// Runs argv[0] (looked up in PATH) with argv, writes input to its standard input, collects its
// standard output and waits for it to end.
ProcessResult RunProcess(const std::vector<std::string>& argv, const std::string& input = {});

// What became of a program started and watched for a while.
struct WatchedStart {
    bool started = false;  // false: the program could not be found or started
    bool ended = false;    // it ended within the watch (else it runs on, on its own)
    int exitStatus = -1;   // when it ended: its exit status, or 128 + signal when killed by one
};

// Starts argv[0] without a shell and watches it for at most watchMs: a program that ends sooner
// reports its status; one still running is left to run on its own and is never left a zombie.
WatchedStart StartWatched(const std::vector<std::string>& argv, int watchMs);

// Starts argv[0] and does not wait for it (a browser, a mail program); false when it could not start.
// With watchMs above 0 the program is watched that long: ending in that time with a failure status
// also counts as not started (xdg-open finding no browser), while one still running counts as started.
bool StartDetached(const std::vector<std::string>& argv, int watchMs = 0);

}  // namespace kobble
