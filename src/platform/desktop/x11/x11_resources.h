#pragma once
// The X resource database the desktop sets on the screen's root window
// (RESOURCE_MANAGER), where it says its scale.

#include <optional>

struct SDL_Window;

namespace pompel {

// Xft.dpi from the resources of the window's display; empty where the
// window is not an X11 window or the desktop does not set it.
std::optional<double> x11_xft_dpi(SDL_Window* window);

}  // namespace pompel
