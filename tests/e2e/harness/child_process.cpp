#include "child_process.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/mman.h>
#include <sys/wait.h>
#include <unistd.h>

#include <stdexcept>

extern char** environ;

namespace pompel::e2e {

namespace {

std::vector<std::string> changed_environment(const EnvChanges& changes) {
    std::vector<std::string> env;
    for (char** e = environ; *e; ++e) {
        const std::string entry = *e;
        const std::string name = entry.substr(0, entry.find('='));
        if (!changes.count(name)) env.push_back(entry);
    }
    for (const auto& [name, value] : changes)
        if (value) env.push_back(name + "=" + *value);
    return env;
}

std::vector<char*> pointers_to(std::vector<std::string>& strings) {
    std::vector<char*> p;
    for (std::string& s : strings) p.push_back(s.data());
    p.push_back(nullptr);
    return p;
}

std::string contents_of(int fd) {
    std::string text;
    char buffer[4096];
    off_t at = 0;
    for (;;) {
        const ssize_t n = pread(fd, buffer, sizeof buffer, at);
        if (n <= 0) return text;
        text.append(buffer, static_cast<std::size_t>(n));
        at += n;
    }
}

}  // namespace

std::string describe(const ExitStatus& status) {
    if (status.exited) return "exit status " + std::to_string(status.code);
    return "killed by signal " + std::to_string(status.signal);
}

ChildProcess::ChildProcess(const std::string& program, const std::vector<std::string>& args, const EnvChanges& env,
                           int extra_fd) {
    out_fd_ = memfd_create("child-stdout", MFD_CLOEXEC);
    err_fd_ = memfd_create("child-stderr", MFD_CLOEXEC);
    if (out_fd_ < 0 || err_fd_ < 0) throw std::runtime_error("no memory file for the child's output");
    // Built before fork: the child should only exec.
    std::vector<std::string> argv_strings{program};
    argv_strings.insert(argv_strings.end(), args.begin(), args.end());
    std::vector<std::string> env_strings = changed_environment(env);
    std::vector<char*> argv = pointers_to(argv_strings);
    std::vector<char*> envp = pointers_to(env_strings);

    started_ = Clock::now();
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("cannot fork");
    if (pid_ == 0) {
        dup2(out_fd_, STDOUT_FILENO);
        dup2(err_fd_, STDERR_FILENO);
        if (extra_fd >= 0) fcntl(extra_fd, F_SETFD, 0);
        execve(program.c_str(), argv.data(), envp.data());
        _exit(127);
    }
}

ChildProcess::~ChildProcess() {
    if (pid_ > 0 && !status_) {
        kill(pid_, SIGKILL);
        reap(0);
    }
    if (out_fd_ >= 0) close(out_fd_);
    if (err_fd_ >= 0) close(err_fd_);
}

bool ChildProcess::reap(int options) {
    int raw = 0;
    if (waitpid(pid_, &raw, options) != pid_) return false;
    ended_ = Clock::now();
    ExitStatus s;
    s.exited = WIFEXITED(raw);
    s.code = s.exited ? WEXITSTATUS(raw) : 0;
    s.signal = WIFSIGNALED(raw) ? WTERMSIG(raw) : 0;
    status_ = s;
    return true;
}

std::optional<ExitStatus> ChildProcess::wait_exit(milliseconds timeout) {
    if (!status_) poll_until([&] { return reap(WNOHANG); }, timeout, milliseconds(1));
    return status_;
}

bool ChildProcess::running() { return !status_ && !reap(WNOHANG); }

std::string ChildProcess::stdout_text() const { return contents_of(out_fd_); }
std::string ChildProcess::stderr_text() const { return contents_of(err_fd_); }

std::vector<std::string> lines_of(const std::string& text) {
    std::vector<std::string> lines;
    std::size_t at = 0;
    while (at < text.size()) {
        const std::size_t end = text.find('\n', at);
        if (end == std::string::npos) {
            lines.push_back(text.substr(at));
            break;
        }
        lines.push_back(text.substr(at, end - at));
        at = end + 1;
    }
    return lines;
}

}  // namespace pompel::e2e
