#include <SDL.h>
#include <SDL_syswm.h>

#include "platform/x11_window.h"

namespace pompel {

std::optional<int> x11_pointer_client_y(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
    ::Window root = 0;
    ::Window child = 0;
    int root_x = 0;
    int root_y = 0;
    int win_x = 0;
    int win_y = 0;
    unsigned int mask = 0;
    // Relative to our own window, so win_y is already a client coordinate.
    if (!XQueryPointer(info.info.x11.display, info.info.x11.window, &root, &child, &root_x, &root_y,
                       &win_x, &win_y, &mask))
        return std::nullopt;  // the pointer is on another screen
    return win_y;
}

}  // namespace pompel
