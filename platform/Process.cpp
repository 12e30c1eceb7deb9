// SPDX-License-Identifier: GPL-3.0-or-later
// posix_spawnp-based process start: arguments go to the program as they are, no shell interprets them.
#include "platform/Process.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>

// Runs other programs as child processes, either collecting their output or leaving them to run
// on. RunProcess connects two pipes to the child's standard input and output, lets Exchange move
// the data, and only then reaps the child through WaitFor. StartWatched forks an intermediate that
// spawns the program, polls for its end and sends one WatchedStart record back over a pipe.
// StartDetached reduces that record to a yes or no.
extern char** environ;

namespace kobble {
namespace {

// The pointers borrow the strings' own storage, so argv must outlive the result and stay
// unchanged. The closing null marks the end of the list for posix_spawnp.
std::vector<char*> ArgvPointers(const std::vector<std::string>& argv) {
    std::vector<char*> ptrs;
    for (const std::string& a : argv) ptrs.push_back(const_cast<char*>(a.c_str()));
    ptrs.push_back(nullptr);
    return ptrs;
}

// Blocks until the child ends, resuming when a signal interrupts the wait. A child killed by
// SIGKILL (9) gives 128 + 9 = 137; -1 means that the wait itself failed.
int WaitFor(pid_t pid) {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0) {
        if (errno != EINTR) return -1;
    }
    if (WIFEXITED(status)) return WEXITSTATUS(status);
    if (WIFSIGNALED(status)) return 128 + WTERMSIG(status);
    return -1;
}

// Feeds input and drains output together so neither pipe can fill up and stall the child.
void Exchange(int toChild, int fromChild, const std::string& input, std::string& output) {
    std::size_t written = 0;
    // With nothing to send, closing at once lets the child read end of file instead of waiting for
    // input.
    if (input.empty()) {
        close(toChild);
        toChild = -1;
    }
    char buffer[4096];
    while (fromChild >= 0) {
        pollfd fds[2] = {{fromChild, POLLIN, 0}, {toChild, POLLOUT, 0}};
        if (poll(fds, toChild >= 0 ? 2 : 1, -1) < 0) {
            if (errno == EINTR) continue;
            break;
        }
        if (toChild >= 0 && (fds[1].revents & (POLLOUT | POLLERR | POLLHUP)) != 0) {
            const ssize_t n = write(toChild, input.data() + written, input.size() - written);
            if (n > 0) written += static_cast<std::size_t>(n);
            if ((n < 0 && errno != EAGAIN && errno != EINTR) || written == input.size()) {
                close(toChild);
                toChild = -1;
            }
        }
        // A hang-up also goes through read, so output still in the pipe is collected before a read
        // of 0 ends the loop.
        if ((fds[0].revents & (POLLIN | POLLHUP | POLLERR)) != 0) {
            const ssize_t n = read(fromChild, buffer, sizeof buffer);
            if (n > 0) {
                output.append(buffer, static_cast<std::size_t>(n));
            } else if (n == 0 || errno != EINTR) {
                close(fromChild);
                fromChild = -1;
            }
        }
    }
    // The child may close its output before taking all the input.
    if (toChild >= 0) close(toChild);
}

}  // namespace

ProcessResult RunProcess(const std::vector<std::string>& argv, const std::string& input) {
    ProcessResult result;
    if (argv.empty()) return result;
    int in[2];
    int out[2];
    if (pipe2(in, O_CLOEXEC) != 0) return result;
    if (pipe2(out, O_CLOEXEC) != 0) {
        close(in[0]);
        close(in[1]);
        return result;
    }
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_adddup2(&actions, in[0], STDIN_FILENO);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    pid_t pid = 0;
    auto args = ArgvPointers(argv);
    const int rc = posix_spawnp(&pid, argv[0].c_str(), &actions, nullptr, args.data(), environ);
    posix_spawn_file_actions_destroy(&actions);
    // The child has its own copies. While out[1] stayed open here, read would never report end of
    // file and Exchange would not return.
    close(in[0]);
    close(out[1]);
    if (rc != 0) {
        close(in[1]);
        close(out[0]);
        return result;
    }
    fcntl(in[1], F_SETFL, O_NONBLOCK);  // write only what the pipe takes, so output keeps draining
    // A child that stops reading must not kill us with SIGPIPE.
    struct sigaction ignore = {}, previous = {};
    ignore.sa_handler = SIG_IGN;
    // Set after the spawn, because an ignored signal stays ignored across exec and the child would
    // inherit it. A write to a closed pipe now fails with EPIPE, on which Exchange closes its end.
    sigaction(SIGPIPE, &ignore, &previous);
    Exchange(in[1], out[0], input, result.output);
    sigaction(SIGPIPE, &previous, nullptr);
    result.started = true;
    result.exitStatus = WaitFor(pid);
    return result;
}

WatchedStart StartWatched(const std::vector<std::string>& argv, int watchMs) {
    WatchedStart result;
    if (argv.empty()) return result;
    int report[2];
    if (pipe2(report, O_CLOEXEC) != 0) return result;
    // Spawn through a short-lived intermediate so the program is reparented and never left a zombie.
    // The intermediate also does the watching, with calls that are safe after fork in a threaded
    // program, and writes what it saw on the pipe.
    const pid_t middle = fork();
    if (middle < 0) {
        close(report[0]);
        close(report[1]);
        return result;
    }
    if (middle == 0) {
        close(report[0]);
        WatchedStart seen;
        pid_t pid = 0;
        auto args = ArgvPointers(argv);
        setsid();
        seen.started = posix_spawnp(&pid, argv[0].c_str(), nullptr, nullptr, args.data(), environ) == 0;
        constexpr int kStepMs = 10;
        // With watchMs 0 the loop is skipped and ended stays false; with 25 it checks at 0, 10 and
        // 20.
        for (int waited = 0; seen.started && waited < watchMs; waited += kStepMs) {
            int status = 0;
            if (waitpid(pid, &status, WNOHANG) == pid) {
                seen.ended = true;
                seen.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
                break;
            }
            poll(nullptr, 0, kStepMs);
        }
        const ssize_t written = write(report[1], &seen, sizeof seen);
        // _exit skips the exit handlers and stdio buffers copied from the parent by fork.
        _exit(written == static_cast<ssize_t>(sizeof seen) ? 0 : 1);
    }
    close(report[1]);
    WatchedStart seen;
    ssize_t got = 0;
    // Blocks until the intermediate has finished watching, or gets 0 bytes if it died without
    // reporting.
    do {
        got = read(report[0], &seen, sizeof seen);
    } while (got < 0 && errno == EINTR);
    close(report[0]);
    // Reaps the intermediate; the record counts only if it arrived whole, otherwise result still
    // says not started.
    if (WaitFor(middle) == 0 && got == static_cast<ssize_t>(sizeof seen)) result = seen;
    return result;
}

bool StartDetached(const std::vector<std::string>& argv, int watchMs) {
    const WatchedStart run = StartWatched(argv, watchMs);
    return run.started && (!run.ended || run.exitStatus == 0);
}

}  // namespace kobble
