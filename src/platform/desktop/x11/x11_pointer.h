#pragma once
// What SDL leaves out of the pointer on X11: its position wherever it is,
// read only when asked, and no motion events to wake the game.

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

}  // namespace pompel
