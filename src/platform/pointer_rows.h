#pragma once
// A window or page shows each picture row `scale` device rows high; how far
// the pointer lies below the picture's top edge tells the row it is over.
// A gamepad's trigger or stick has no place on screen: how far it is down
// its travel tells the row of the pump handle's travel it stands for.

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace pompel {

// The picture row over which the pointer lies, `offset` device rows below
// the top edge of a picture shown `scale` device rows a row. Floored: at a
// whole scale every picture row owns exactly `scale` device rows, above the
// picture (negative offsets) as well as over and below it, and a picture
// shrunk to fit maps the same way.
inline double picture_row_of(double offset, double scale) { return std::floor(offset / scale); }

// The picture rows the pump handle travels between, top and bottom.
inline constexpr std::int32_t handle_top_row = 172;
inline constexpr std::int32_t handle_bottom_row = 383;

// The row an axis puts the handle at, `travel` of the way down its own
// travel (0 the top, 1 the bottom), to the nearest row.
inline double handle_row_of(double travel) {
    const double offset = std::clamp(travel, 0.0, 1.0) * (handle_bottom_row - handle_top_row);
    return handle_top_row + picture_row_of(offset + 0.5, 1);
}

}  // namespace pompel
