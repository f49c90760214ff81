#pragma once
// What the title and the farewell show, drawn from a clear image.

#include <cstdint>

#include "draw/frame_tables.h"
#include "image/surface.h"

namespace pompel {

// The game's name, the key help, the run's best takings and the bicycle.
void draw_title(Surface& surface, std::int16_t high_score, FrameTable bike_shape);
// The title's texts alone, over what the surface shows.
void draw_title_texts(Surface& surface, std::int16_t high_score);
// The goodbye.
void draw_farewell(Surface& surface);

}  // namespace pompel
