#pragma once
// A window or page shows each picture row `scale` device rows high; how far
// the pointer lies below the picture's top edge tells the row it is over.

#include <cmath>

namespace pompel {

// The picture row over which the pointer lies, `offset` device rows below
// the top edge of a picture shown `scale` device rows a row. Floored: at a
// whole scale every picture row owns exactly `scale` device rows, above the
// picture (negative offsets) as well as over and below it, and a picture
// shrunk to fit maps the same way.
inline double picture_row_of(double offset, double scale) { return std::floor(offset / scale); }

}  // namespace pompel
