#include "x_window.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#include <X11/keysym.h>
#include <X11/extensions/XTest.h>

#include <cstdint>

namespace pompel::e2e {

namespace {

KeySym keysym_of(Key key) {
    switch (key) {
        case Key::space: return XK_space;
        case Key::escape: return XK_Escape;
        case Key::grip_x: return XK_x;
        case Key::hand_back_z: return XK_z;
        case Key::f11: return XK_F11;
        case Key::alt: return XK_Alt_L;
        case Key::enter: return XK_Return;
    }
    return NoSymbol;
}

std::optional<std::string> string_property(Display* display, Window window, Atom property, Atom type) {
    Atom actual = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    if (XGetWindowProperty(display, window, property, 0, 1024, False, type, &actual, &format, &count, &after,
                           &data) != Success ||
        !data)
        return std::nullopt;
    std::string text(reinterpret_cast<char*>(data), count);
    XFree(data);
    if (actual != type || format != 8) return std::nullopt;
    return text;
}

bool viewable(Display* display, Window window) {
    XWindowAttributes attributes;
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable;
}

std::optional<Window> find_named(Display* display, Window parent, const std::string& name) {
    Window root = 0;
    Window up = 0;
    Window* children = nullptr;
    unsigned int count = 0;
    if (!XQueryTree(display, parent, &root, &up, &children, &count)) return std::nullopt;
    std::optional<Window> found;
    for (unsigned int i = 0; i < count && !found; ++i) {
        if (window_name(display, children[i]) == name && viewable(display, children[i])) found = children[i];
        // A window manager would put our window inside its frame.
        if (!found) found = find_named(display, children[i], name);
    }
    if (children) XFree(children);
    return found;
}

}  // namespace

std::optional<Window> wait_for_window(Display* display, const std::string& name, milliseconds timeout) {
    std::optional<Window> window;
    poll_until([&] { return (window = find_named(display, DefaultRootWindow(display), name)).has_value(); },
               timeout, milliseconds(2));
    return window;
}

std::string window_name(Display* display, Window window) {
    const Atom net_name = XInternAtom(display, "_NET_WM_NAME", False);
    const Atom utf8 = XInternAtom(display, "UTF8_STRING", False);
    if (auto name = string_property(display, window, net_name, utf8)) return *name;
    return string_property(display, window, XA_WM_NAME, XA_STRING).value_or("");
}

Placement placement_of(Display* display, Window window) {
    XWindowAttributes attributes{};
    XGetWindowAttributes(display, window, &attributes);
    int x = 0;
    int y = 0;
    Window child = 0;
    XTranslateCoordinates(display, window, DefaultRootWindow(display), 0, 0, &x, &y, &child);
    return {x, y, attributes.width, attributes.height};
}

std::optional<SizeLimits> size_limits(Display* display, Window window) {
    XSizeHints hints{};
    long supplied = 0;
    if (!XGetWMNormalHints(display, window, &hints, &supplied)) return std::nullopt;
    return SizeLimits{(hints.flags & PMinSize) != 0, (hints.flags & PMaxSize) != 0, hints.min_width,
                      hints.min_height, hints.max_width, hints.max_height};
}

std::vector<long> long_property(Display* display, Window window, const char* name) {
    Atom actual = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char* data = nullptr;
    const Atom property = XInternAtom(display, name, False);
    if (XGetWindowProperty(display, window, property, 0, 1 << 16, False, AnyPropertyType, &actual, &format, &count,
                           &after, &data) != Success ||
        !data)
        return {};
    std::vector<long> values;
    // Xlib hands 32-bit items to the client as longs.
    if (format == 32) values.assign(reinterpret_cast<long*>(data), reinterpret_cast<long*>(data) + count);
    XFree(data);
    return values;
}

std::optional<testing::Image> screenshot(Display* display, Window window) {
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(display, window, &attributes)) return std::nullopt;
    XImage* image = XGetImage(display, window, 0, 0, static_cast<unsigned>(attributes.width),
                              static_cast<unsigned>(attributes.height), AllPlanes, ZPixmap);
    if (!image) return std::nullopt;
    testing::Image out{attributes.width, attributes.height, {}};
    out.pixels.reserve(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
    // Scale each channel by its mask, so any 24- or 32-bit visual reads the same.
    const auto channel = [](unsigned long pixel, unsigned long mask) {
        if (mask == 0) return 0u;
        unsigned long shifted = pixel & mask;
        unsigned long m = mask;
        while (!(m & 1)) {
            m >>= 1;
            shifted >>= 1;
        }
        return static_cast<unsigned>(shifted * 255 / m);
    };
    const bool plain_32_bit = image->bits_per_pixel == 32 && image->red_mask == 0xFF0000 &&
                              image->green_mask == 0xFF00 && image->blue_mask == 0xFF;
    if (plain_32_bit && image->byte_order == LSBFirst) {
        // The usual TrueColor layout: each pixel already reads as 0x..RRGGBB.
        for (int y = 0; y < out.height; ++y) {
            const auto* row = reinterpret_cast<const std::uint32_t*>(image->data + y * image->bytes_per_line);
            for (int x = 0; x < out.width; ++x) out.pixels.push_back(0xFF000000u | row[x]);
        }
        XDestroyImage(image);
        return out;
    }
    for (int y = 0; y < out.height; ++y) {
        for (int x = 0; x < out.width; ++x) {
            const unsigned long p = XGetPixel(image, x, y);
            out.pixels.push_back(0xFF000000u | channel(p, image->red_mask) << 16 | channel(p, image->green_mask) << 8 |
                                 channel(p, image->blue_mask));
        }
    }
    XDestroyImage(image);
    return out;
}

void press_key(Display* display, Key key) {
    XTestFakeKeyEvent(display, XKeysymToKeycode(display, keysym_of(key)), True, CurrentTime);
    XFlush(display);
}

void release_key(Display* display, Key key) {
    XTestFakeKeyEvent(display, XKeysymToKeycode(display, keysym_of(key)), False, CurrentTime);
    XFlush(display);
}

void tap_key(Display* display, Key key) {
    press_key(display, key);
    release_key(display, key);
}

void move_pointer(Display* display, PointerMove how, int root_x, int root_y) {
    if (how == PointerMove::xtest) {
        XTestFakeMotionEvent(display, DefaultScreen(display), root_x, root_y, CurrentTime);
    } else {
        XWarpPointer(display, None, DefaultRootWindow(display), 0, 0, 0, 0, root_x, root_y);
    }
    XSync(display, False);
}

XWindow open_other_window(Display* display) {
    const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 64, 64, 0, 0, 0);
    XMapWindow(display, window);
    XSync(display, False);
    return window;
}

void focus_window(Display* display, Window window) {
    XSetInputFocus(display, window, RevertToParent, CurrentTime);
    XSync(display, False);
}

void request_close(Display* display, Window window) {
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

void resize_window(Display* display, Window window, int width, int height) {
    XResizeWindow(display, window, static_cast<unsigned>(width), static_cast<unsigned>(height));
    XSync(display, False);
}

}  // namespace pompel::e2e
