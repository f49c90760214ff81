#include "platform/desktop/x11/x11_pointer.h"

#include <X11/extensions/XInput2.h>

#include <initializer_list>

#include "platform/desktop/x11/x11_handles.h"

namespace pompel {

namespace {

// Takes the given XInput 2 events out of what this client has selected on
// `window`, for every device, and keeps the rest of the selection.
void deselect_xi(Display* display, ::Window window, std::initializer_list<int> events) {
    int count = 0;
    XIEventMask* masks = XIGetSelectedEvents(display, window, &count);
    if (!masks) return;  // no XInput 2, or nothing selected
    for (int i = 0; i < count; ++i) {
        for (const int event : events)
            if (event < masks[i].mask_len * 8) {
                unsigned char& byte = masks[i].mask[event / 8];
                byte = static_cast<unsigned char>(byte & ~(1u << (event % 8)));
            }
    }
    XISelectEvents(display, window, masks, count);
    XFree(masks);
}

}  // namespace

std::optional<int> x11_pointer_client_y(SDL_Window* window) {
    const auto x11 = x11_handles(window);
    if (!x11) return std::nullopt;
    ::Window root = 0;
    ::Window child = 0;
    int root_x = 0;
    int root_y = 0;
    int win_x = 0;
    int win_y = 0;
    unsigned int mask = 0;
    // Relative to our own window, so win_y is already a client coordinate.
    if (!XQueryPointer(x11->display, x11->window, &root, &child, &root_x, &root_y, &win_x, &win_y, &mask))
        return std::nullopt;  // the pointer is on another screen
    return win_y;
}

void x11_stop_pointer_motion(SDL_Window* window) {
    const auto x11 = x11_handles(window);
    if (!x11) return;
    Display* display = x11->display;
    // Core motion over our window.
    constexpr long motion = PointerMotionMask | PointerMotionHintMask | ButtonMotionMask | Button1MotionMask |
                            Button2MotionMask | Button3MotionMask | Button4MotionMask | Button5MotionMask;
    x11_change_event_mask(*x11, 0, motion);
    // XInput 2 motion and touch over our window, and the raw device events
    // SDL takes from the root window wherever the pointer is: a mouse reports
    // 125 times a second or more, and each report would wake the game.
    deselect_xi(display, x11->window, {XI_Motion, XI_TouchBegin, XI_TouchUpdate, XI_TouchEnd});
    deselect_xi(display, DefaultRootWindow(display),
                {XI_RawMotion, XI_RawButtonPress, XI_RawButtonRelease, XI_RawTouchBegin, XI_RawTouchUpdate,
                 XI_RawTouchEnd});
    XFlush(display);
}

}  // namespace pompel
