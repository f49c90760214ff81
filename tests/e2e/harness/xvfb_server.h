#pragma once
// A private X server for one test: Xvfb picks a free display number itself
// and tells it through a pipe, so parallel tests never clash.

#include <sys/types.h>

#include <string>

#include "x_types.h"

namespace pompel::e2e {

class XvfbServer {
public:
    // Starts Xvfb with one screen ("WIDTHxHEIGHTxDEPTH") and connects to it;
    // sets the screen's X resources (RESOURCE_MANAGER, as xrdb does) where
    // `resources` is not empty. Throws std::runtime_error when it does not
    // come up.
    explicit XvfbServer(const std::string& screen = "1024x768x24", const std::string& resources = "");
    ~XvfbServer();
    XvfbServer(const XvfbServer&) = delete;
    XvfbServer& operator=(const XvfbServer&) = delete;

    const std::string& display_name() const { return name_; }  // ":N"
    XDisplay* display() const { return display_; }
    pid_t pid() const { return pid_; }
    // Ends the server at once, as a crash would, after closing our own
    // connection; nothing can be asked of the display after it.
    void kill_now();
    // The last X error our connection received (0 for none), then forgets it.
    // A window that vanishes under a request is expected when the game ends.
    static int take_last_error();

private:
    pid_t pid_ = -1;
    std::string name_;
    XDisplay* display_ = nullptr;
};

}  // namespace pompel::e2e
