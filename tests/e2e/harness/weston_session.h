#pragma once
// The game on native Wayland: weston runs on a private Xvfb with its X11
// backend, its own runtime directory and socket, and the game is given
// that socket and no X display at all. What it shows comes through
// weston's window on the Xvfb, and XTEST input to that Xvfb reaches it
// through weston. (Weston's headless backend has no seat, and SDL cannot
// start there.)

#include <optional>
#include <string>

#include "child_process.h"
#include "screen_reading.h"
#include "temp_dir.h"
#include "support/png_io.h"
#include "x_window.h"
#include "xvfb_server.h"

namespace pompel::e2e {

class WestonSession {
public:
    // Starts Xvfb and weston on it, and waits for weston's window and
    // socket. Throws std::runtime_error (with weston's stderr) when they do
    // not come.
    WestonSession();
    ~WestonSession();
    WestonSession(const WestonSession&) = delete;
    WestonSession& operator=(const WestonSession&) = delete;

    // Starts the game on weston, with `env` on top of what puts it there.
    ChildProcess& start_game(const std::string& program, EnvChanges env = {});
    ChildProcess& game() { return *game_; }

    XDisplay* display() const { return xvfb_.display(); }
    // Weston's output, as its window on the Xvfb shows it.
    std::optional<testing::Image> output_shot() const { return screenshot(display(), output_); }
    // The pointer to a point of weston's output, entering it afresh there.
    // Weston draws its cursor into the output: a shot of a window shows it.
    void pointer_to(Point in_output) const;
    // The bottom-left corner, where no window is placed.
    static const Point out_of_the_way;
    void tap(Key key) const { tap_key(display(), key); }
    void press(Key key) const { press_key(display(), key); }
    void release(Key key) const { release_key(display(), key); }

private:
    XvfbServer xvfb_;
    TempDir dir_;  // weston's runtime directory, and its home
    std::optional<ChildProcess> weston_;
    XWindow output_ = 0;
    std::optional<ChildProcess> game_;
};

}  // namespace pompel::e2e
