#pragma once
// A program run as a child process: its own arguments and environment, its
// stdout and stderr kept in memory files to read after it ends, and its exit
// watched without blocking.

#include <sys/types.h>

#include <chrono>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "polling.h"

namespace pompel::e2e {

// Changes to the inherited environment: a value sets the variable, an empty
// optional removes it.
using EnvChanges = std::map<std::string, std::optional<std::string>>;

// How a child ended: its exit status, or the signal that killed it.
struct ExitStatus {
    bool exited = false;
    int code = 0;    // when exited
    int signal = 0;  // otherwise
    bool ok() const { return exited && code == 0; }
};
std::string describe(const ExitStatus& status);

class ChildProcess {
public:
    // Starts `program` with `args` (without argv[0]). Throws
    // std::runtime_error when it cannot be started. `extra_fd`, when not -1,
    // is passed on to the child under the same number.
    ChildProcess(const std::string& program, const std::vector<std::string>& args, const EnvChanges& env,
                 int extra_fd = -1);
    // Kills the child if it still runs.
    ~ChildProcess();
    ChildProcess(const ChildProcess&) = delete;
    ChildProcess& operator=(const ChildProcess&) = delete;

    pid_t pid() const { return pid_; }
    Clock::time_point started() const { return started_; }

    // The exit status once the child has ended within `timeout`; also
    // records when it was seen to end.
    std::optional<ExitStatus> wait_exit(milliseconds timeout);
    bool running();
    Clock::time_point ended() const { return ended_; }

    std::string stdout_text() const;
    std::string stderr_text() const;

private:
    bool reap(int options);

    pid_t pid_ = -1;
    int out_fd_ = -1;
    int err_fd_ = -1;
    Clock::time_point started_;
    Clock::time_point ended_;
    std::optional<ExitStatus> status_;
};

// The lines of a text, without their line ends.
std::vector<std::string> lines_of(const std::string& text);

}  // namespace pompel::e2e
