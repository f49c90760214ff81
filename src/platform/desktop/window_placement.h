#pragma once
// Where the window goes on the screen. Centred, as SDL centres it; but a
// window larger than the screen's usable area, along either way, starts at
// that area's edge, so that its title bar and top stay within reach
// instead of lying off screen above and to the left.

#include <optional>

namespace pompel {

struct ScreenArea {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
};

// What the window manager's frame adds around the client area, each side.
struct FrameSizes {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

struct ClientOrigin {
    int x = 0;
    int y = 0;
};

// The client area's top-left corner for a client of `width` x `height`;
// nothing where the framed window fits the area, and SDL's own centring
// serves.
inline std::optional<ClientOrigin> client_origin(ScreenArea usable, int width, int height, FrameSizes frame) {
    const int framed_width = width + frame.left + frame.right;
    const int framed_height = height + frame.top + frame.bottom;
    if (framed_width <= usable.width && framed_height <= usable.height) return std::nullopt;
    const auto along = [](int start, int room, int framed, int before) {
        return (framed > room ? start : start + (room - framed) / 2) + before;
    };
    return ClientOrigin{along(usable.x, usable.width, framed_width, frame.left),
                        along(usable.y, usable.height, framed_height, frame.top)};
}

}  // namespace pompel
