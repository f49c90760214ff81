#include "pulse_server.h"

#include <signal.h>
#include <stdexcept>

namespace pompel::e2e {

namespace {

constexpr milliseconds start_timeout(20000);

// The number of times `word` occurs in `text`.
int count_of(const std::string& text, const std::string& word) {
    int n = 0;
    for (std::size_t at = text.find(word); at != std::string::npos; at = text.find(word, at + word.size())) ++n;
    return n;
}

}  // namespace

PulseServer::PulseServer() { start(); }

void PulseServer::start() {
    if (server_) return;
    // Without an idle time of -1 the server quits by itself after some 20 s
    // with no client.
    const EnvChanges server_env{{"XDG_RUNTIME_DIR", dir_.path()}, {"HOME", dir_.path()}};
    server_.emplace("/usr/bin/pulseaudio",
                    std::vector<std::string>{"--daemonize=no", "-n", "--exit-idle-time=-1",
                                             "--load=module-null-sink", "--load=module-native-protocol-unix"},
                    server_env);
    const auto answers = [&] {
        ChildProcess info("/usr/bin/pactl", {"info"}, client_environment());
        const std::optional<ExitStatus> s = info.wait_exit(milliseconds(5000));
        return s && s->ok();
    };
    bool up = poll_until([&] { return server_->running() && answers(); }, start_timeout, milliseconds(50));
    if (up) {
        // The watcher tells of every client but itself: it listens once it
        // has heard one.
        watcher_.emplace("/usr/bin/pactl", std::vector<std::string>{"subscribe"}, client_environment());
        up = poll_until([&] { return answers() && count_of(watcher_->stdout_text(), "on client") > 0; },
                        start_timeout, milliseconds(50));
    }
    if (!up) {
        const std::string said = server_->stderr_text();
        watcher_.reset();
        server_.reset();
        throw std::runtime_error("PulseAudio did not start (is the pulseaudio package installed?): " + said);
    }
}

PulseServer::~PulseServer() {
    go_on();
    watcher_.reset();
    server_.reset();
}

EnvChanges PulseServer::client_environment() const {
    return {{"XDG_RUNTIME_DIR", dir_.path()},
            {"HOME", dir_.path()},
            {"PULSE_SERVER", "unix:" + dir_.path() + "/pulse/native"},
            {"PULSE_RUNTIME_PATH", dir_.path() + "/pulse"}};
}

void PulseServer::stop() {
    kill(server_->pid(), SIGSTOP);
    stopped_ = true;
}

void PulseServer::go_on() {
    if (!stopped_) return;
    kill(server_->pid(), SIGCONT);
    stopped_ = false;
}

void PulseServer::kill_server() {
    go_on();
    watcher_.reset();
    server_.reset();
}

int PulseServer::streams_opened() const {
    return watcher_ ? count_of(watcher_->stdout_text(), "'new' on sink-input") : 0;
}

}  // namespace pompel::e2e
