#pragma once
// What SDL leaves out on X11: the pointer wherever it is, read only when
// asked, and a window frame without minimise and maximise buttons.

#include <optional>

struct SDL_Window;

namespace pompel {

// The pointer's y relative to the window's client area, read from the X
// server, so that both real motion and warps are seen. Empty when the window
// is not an X11 window.
std::optional<int> x11_pointer_client_y(SDL_Window* window);

// Asks the X server to send no pointer motion at all, neither over the
// window nor raw from the devices: the pointer is read when a frame asks,
// and every motion event would wake the game for nothing. Nothing happens
// when the window is not an X11 window.
void x11_stop_pointer_motion(SDL_Window* window);

// Asks the window manager for a frame that can be moved and closed only.
void x11_fixed_frame(SDL_Window* window);

}  // namespace pompel
