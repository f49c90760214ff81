#pragma once
// What SDL leaves out of the window's frame on X11.

struct SDL_Window;

namespace pompel {

// Asks the window manager for a frame that can be moved and closed only.
// Nothing happens when the window is not an X11 window.
void x11_fixed_frame(SDL_Window* window);

}  // namespace pompel
