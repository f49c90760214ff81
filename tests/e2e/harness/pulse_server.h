#pragma once
// A private PulseAudio for one test, with a null sink and only its own
// socket, in a runtime directory and home of its own: stopped and let go
// again as a sound server that hangs would be, and watched for the
// streams its clients open.

#include <optional>
#include <string>

#include "child_process.h"
#include "temp_dir.h"

namespace pompel::e2e {

class PulseServer {
public:
    // Starts the server and waits until it answers. Throws
    // std::runtime_error when it does not.
    PulseServer();
    ~PulseServer();
    PulseServer(const PulseServer&) = delete;
    PulseServer& operator=(const PulseServer&) = delete;

    // What a client needs to find this server and no other.
    EnvChanges client_environment() const;

    // SIGSTOP and SIGCONT: the socket still takes connections, and nothing
    // answers on them until the server goes on.
    void stop();
    void go_on();
    // Kills the server, and starts another in its place, as a user's
    // session does after a crash.
    void kill_server();
    void start();

    // Playback streams opened on the server since it (last) started, as
    // its clients' events told (`pactl subscribe`).
    int streams_opened() const;

private:
    TempDir dir_;  // its runtime directory and home
    std::optional<ChildProcess> server_;
    std::optional<ChildProcess> watcher_;
    bool stopped_ = false;
};

}  // namespace pompel::e2e
