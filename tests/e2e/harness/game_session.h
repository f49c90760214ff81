#pragma once
// The game running on its own Xvfb: the server, the game process, and its
// window once it is on the screen. Torn down in reverse: the game first.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "child_process.h"
#include "support/png_io.h"
#include "x_window.h"
#include "xvfb_server.h"

namespace pompel::e2e {

// The caption the game's window carries (the halves parted by U+3000).
inline constexpr const char* game_caption = "ぽこりん　ぺたらん";

struct SessionSetup {
    std::vector<std::string> args;        // the game's command line
    int scale = 1;                        // what --scale in args asks for
    std::string screen = "1024x768x24";   // the Xvfb screen
    EnvChanges env;                       // on top of DISPLAY and the defaults below
    int extra_fd = -1;                    // a descriptor the game inherits
    std::string x_resources;              // the screen's X resources, as xrdb sets them (none when empty)
    bool window_manager = false;          // openbox on the screen before the game starts
};

class GameSession {
public:
    // Starts Xvfb and the game and waits for the game's window to be shown.
    // Throws std::runtime_error (with the game's stderr) when it is not.
    GameSession(const std::string& program, const SessionSetup& setup);

    XDisplay* display() const { return xvfb_.display(); }
    const XvfbServer& server() const { return xvfb_; }
    XvfbServer& server() { return xvfb_; }
    XWindow window() const { return window_; }
    ChildProcess& game() { return game_; }
    int scale() const { return scale_; }
    Placement placement() const { return placement_of(display(), window_); }

    // The client area in window pixels, and brought back to image pixels.
    std::optional<testing::Image> window_shot() const { return screenshot(display(), window_); }
    std::optional<testing::Image> shot() const;
    // The first shot within `timeout` that `wanted` accepts.
    std::optional<testing::Image> wait_for_screen(const std::function<bool(const testing::Image&)>& wanted,
                                                  milliseconds timeout,
                                                  milliseconds step = milliseconds(5)) const;

    // The pointer to a client row in image pixels (the window row is that
    // times the scale), in the middle of the window across.
    void pointer_to_row(int image_y, PointerMove how) const { pointer_to_window_row(image_y * scale_, how); }
    // The pointer to a client row in window pixels.
    void pointer_to_window_row(int window_y, PointerMove how) const;
    void tap(Key key) const { tap_key(display(), key); }
    void press(Key key) const { press_key(display(), key); }
    void release(Key key) const { release_key(display(), key); }
    void close() const { request_close(display(), window_); }
    // The keyboard focus to another program's window (opened on first use),
    // and back to the game's.
    void focus_elsewhere();
    void focus_game() const { focus_window(display(), window_); }

private:
    XvfbServer xvfb_;
    std::unique_ptr<ChildProcess> window_manager_;  // when asked for
    ChildProcess game_;
    XWindow window_ = 0;
    XWindow other_window_ = 0;  // another program's, once focus_elsewhere needs it
    int scale_;
};

}  // namespace pompel::e2e
