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

// Starts argv[0] and does not wait for it (a browser, a mail program); false when it could not start.
// With watchMs above 0 the program is watched that long: ending in that time with a failure status
// also counts as not started (xdg-open finding no browser), while one still running counts as started.
bool StartDetached(const std::vector<std::string>& argv, int watchMs = 0);

}  // namespace kobble
