#pragma once
// The bicycle: two wheels whose tyres squash or swell with the pressure,
// or bare rims once burst, under a frame of thick white segments.

#include <cstdint>

#include "draw/frame_tables.h"
#include "image/surface.h"

namespace pompel {

// Draws the bicycle with its front hub at x = Dx and its top at y = Dy
// (hubs at Dy + 71), tyres at pressure Ap percent, or bare rims when Bsf is
// non-zero. Leaves the surface with no fill and 1-pixel lines.
void bicycle_draw(Surface& surface, FrameTable bike_shape, std::int16_t Dx, std::int32_t Dy,
                  std::int16_t Ap, std::int16_t Bsf);

}  // namespace pompel
