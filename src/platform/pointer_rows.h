#pragma once
// The window shows each image row as `scale` device rows; the pointer's
// device row tells the image row it is over.

namespace pompel {

// The image row over which device row `device_y` lies, for a window that
// shows every image row `scale` device rows high. Rounds down, so each image
// row owns exactly `scale` device rows, above the window (negative rows)
// as well as over and below it.
constexpr int image_row_of(int device_y, int scale) {
    const int row = device_y / scale;  // truncates toward zero
    return row * scale > device_y ? row - 1 : row;
}

}  // namespace pompel
