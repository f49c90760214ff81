#pragma once
// What SDL leaves out of the window's frame on X11.

#include <optional>

struct SDL_Window;

namespace pompel {

// Asks the window manager for a frame that can be moved and closed only.
// Nothing happens when the window is not an X11 window.
void x11_fixed_frame(SDL_Window* window);

// The bits per pixel of the X window's visual; empty where the window is
// not an X11 window. SDL names no pixel format for a screen of 8 bits.
std::optional<int> x11_depth(SDL_Window* window);

}  // namespace pompel
