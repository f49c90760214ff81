#include "platform/desktop/x11/x11_window_hints.h"

#include <X11/Xatom.h>

#include "platform/desktop/x11/x11_handles.h"

namespace pompel {

namespace {

// The Motif window-manager hints, which X11 window managers read for which
// frame buttons and functions to offer.
struct MotifHints {
    unsigned long flags;
    unsigned long functions;
    unsigned long decorations;
    long input_mode;
    unsigned long status;
};
constexpr unsigned long hints_functions = 1ul << 0;
constexpr unsigned long hints_decorations = 1ul << 1;
constexpr unsigned long function_move = 1ul << 2;
constexpr unsigned long function_close = 1ul << 5;
constexpr unsigned long decor_border = 1ul << 1;
constexpr unsigned long decor_title = 1ul << 3;
constexpr unsigned long decor_menu = 1ul << 4;

}  // namespace

void x11_fixed_frame(SDL_Window* window) {
    const std::optional<X11Handles> x11 = x11_handles(window);
    if (!x11) return;
    Display* display = x11->display;
    const Atom motif = XInternAtom(display, "_MOTIF_WM_HINTS", False);
    MotifHints hints{hints_functions | hints_decorations, function_move | function_close,
                     decor_border | decor_title | decor_menu, 0, 0};
    XChangeProperty(display, x11->window, motif, motif, 32, PropModeReplace,
                    reinterpret_cast<unsigned char*>(&hints), 5);
    XFlush(display);
}

std::optional<int> x11_depth(SDL_Window* window) {
    const auto x11 = x11_handles(window);
    if (!x11) return std::nullopt;
    XWindowAttributes attributes;
    if (!XGetWindowAttributes(x11->display, x11->window, &attributes)) return std::nullopt;
    return attributes.depth;
}

}  // namespace pompel
