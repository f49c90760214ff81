#pragma once
// The X display and window behind an SDL window, for the few things SDL
// leaves out on X11. Only the X11 files of the desktop seam include this.

#include <X11/Xlib.h>

#include <optional>

struct SDL_Window;

namespace pompel {

struct X11Handles {
    Display* display = nullptr;
    ::Window window = 0;
};

// Empty when the window is not an X11 window.
std::optional<X11Handles> x11_handles(SDL_Window* window);

// Changes which core events the server sends this client for the window:
// `add` is selected and `remove` taken out, the rest of SDL's selection
// kept. False when the window's attributes cannot be read.
bool x11_change_event_mask(const X11Handles& x11, long add, long remove);

}  // namespace pompel
