#include "platform/desktop/x11/x11_handles.h"

#include <SDL.h>
#include <SDL_syswm.h>

namespace pompel {

std::optional<X11Handles> x11_handles(SDL_Window* window) {
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return std::nullopt;
    return X11Handles{info.info.x11.display, info.info.x11.window};
}

bool x11_change_event_mask(const X11Handles& x11, long add, long remove) {
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(x11.display, x11.window, &attributes)) return false;
    XSelectInput(x11.display, x11.window, (attributes.your_event_mask | add) & ~remove);
    return true;
}

}  // namespace pompel
