#include "xvfb_server.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <stdexcept>
#include <thread>

namespace pompel::e2e {

namespace {

int last_x_error = 0;

// Xlib's default handler ends the process; a test must outlive a window
// that disappears while it is being read.
int remember_x_error(Display*, XErrorEvent* event) {
    last_x_error = event->error_code;
    return 0;
}

// Reads the display number Xvfb writes once it accepts connections.
std::string read_display_number(int fd, std::chrono::milliseconds timeout) {
    std::string number;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return {};
        pollfd p{fd, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(left.count())) <= 0) return {};
        char c = 0;
        if (read(fd, &c, 1) != 1) return {};  // Xvfb ended without a display
        if (c == '\n') return number;
        number += c;
    }
}

}  // namespace

int XvfbServer::take_last_error() {
    const int e = last_x_error;
    last_x_error = 0;
    return e;
}

XvfbServer::XvfbServer(const std::string& screen, const std::string& resources) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("no pipe for Xvfb");
    pid_ = fork();
    if (pid_ < 0) throw std::runtime_error("cannot fork for Xvfb");
    if (pid_ == 0) {
        // The write end must survive exec; Xvfb's own chatter goes nowhere.
        fcntl(fds[1], F_SETFD, 0);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        dup2(null, STDERR_FILENO);
        const std::string fd = std::to_string(fds[1]);
        execlp("Xvfb", "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", screen.c_str(), "-nolisten", "tcp",
               "-noreset", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(fds[1]);
    const std::string number = read_display_number(fds[0], std::chrono::seconds(30));
    close(fds[0]);
    if (number.empty()) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        throw std::runtime_error("Xvfb did not start (is the xvfb package installed?)");
    }
    name_ = ":" + number;
    XSetErrorHandler(remember_x_error);
    display_ = XOpenDisplay(name_.c_str());
    if (!display_) {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
        throw std::runtime_error("cannot connect to Xvfb at " + name_);
    }
    if (!resources.empty()) {
        XChangeProperty(display_, DefaultRootWindow(display_), XA_RESOURCE_MANAGER, XA_STRING, 8, PropModeReplace,
                        reinterpret_cast<const unsigned char*>(resources.data()), static_cast<int>(resources.size()));
        XSync(display_, False);
    }
}

void XvfbServer::kill_now() {
    if (display_) XCloseDisplay(display_);
    display_ = nullptr;
    if (pid_ <= 0) return;
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
    pid_ = -1;
}

XvfbServer::~XvfbServer() {
    if (display_) XCloseDisplay(display_);
    if (pid_ <= 0) return;
    kill(pid_, SIGTERM);
    // Xvfb ends within milliseconds; do not leave one behind if it hangs.
    for (int i = 0; i < 2000; ++i) {
        if (waitpid(pid_, nullptr, WNOHANG) == pid_) return;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
}

}  // namespace pompel::e2e
