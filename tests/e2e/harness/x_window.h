#pragma once
// What a test asks of the X server about the game's window, and the input
// it sends as a player (XTEST) or a window manager (client messages) would.

#include <optional>
#include <string>
#include <vector>

#include "polling.h"
#include "support/png_io.h"
#include "x_types.h"

namespace pompel::e2e {

// The client area on the screen.
struct Placement {
    int x = 0;  // root coordinates of the top-left client pixel
    int y = 0;
    int width = 0;
    int height = 0;
};

// The first viewable top-level window whose _NET_WM_NAME (or else WM_NAME)
// is `name`, once one appears within `timeout`.
std::optional<XWindow> wait_for_window(XDisplay* display, const std::string& name, milliseconds timeout);

// _NET_WM_NAME as UTF-8, or WM_NAME when it is missing.
std::string window_name(XDisplay* display, XWindow window);
Placement placement_of(XDisplay* display, XWindow window);
// WM_NORMAL_HINTS: the sizes the window manager may give the window.
struct SizeLimits {
    bool has_min = false;
    bool has_max = false;
    int min_width = 0, min_height = 0;
    int max_width = 0, max_height = 0;
};
std::optional<SizeLimits> size_limits(XDisplay* display, XWindow window);
// A property of 32-bit items (CARDINAL and the like), empty when missing.
std::vector<long> long_property(XDisplay* display, XWindow window, const char* name);

// The client area as an opaque RGB image; empty when it cannot be read
// (the window is gone, or not on the screen).
std::optional<testing::Image> screenshot(XDisplay* display, XWindow window);

// Keys pressed and released through XTEST, as a keyboard would.
void press_key(XDisplay* display, Key key);
void release_key(XDisplay* display, Key key);
void tap_key(XDisplay* display, Key key);

// The pointer moved to a root position: by XTEST, as a real mouse moves it,
// or by a warp, as xdotool and some remote desktops do.
enum class PointerMove { xtest, warp };
void move_pointer(XDisplay* display, PointerMove how, int root_x, int root_y);

// Another program's window, for the keyboard focus to go to: small, plain,
// mapped in the screen's top-left corner. It lasts as long as `display`.
XWindow open_other_window(XDisplay* display);
// Gives `window` the keyboard focus, as a window manager does on a click.
void focus_window(XDisplay* display, XWindow window);

// The close request a window manager sends when the close box is clicked.
void request_close(XDisplay* display, XWindow window);

// Sets the window's client size directly, as a window manager that ignores
// the size hints, or a tool with no window manager running, does.
void resize_window(XDisplay* display, XWindow window, int width, int height);

}  // namespace pompel::e2e
