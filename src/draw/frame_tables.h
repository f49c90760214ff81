#pragma once
// The two bicycle frames. Each row is one white segment (x1, y1, x2, y2),
// relative to the front hub's x and the figure's top; the hubs sit 71
// pixels below the top, the rear one 136 pixels left of the front.

#include <array>
#include <cstdint>
#include <span>

namespace pompel {

using FrameTable = std::span<const std::int16_t>;

// A sporty frame: a straight fork, the diamond and a short seat post.
inline constexpr std::array<std::int16_t, 24> frame_table_a = {
    -34, 0,   -12,  55,  // fork, from the handlebar down towards the front hub
    -12, 55,  0,    71,  // fork end at the front hub
    -28, 15,  -134, 71,  // down tube to the rear hub
    -134, 71, -70,  71,  // chain stay
    -70, 71,  -102, 0,   // seat tube up to the saddle
    -77, 55,  -61,  32,  // pedal crank
};

// A town bicycle: a curved fork with a handlebar stub and a step-through.
inline constexpr std::array<std::int16_t, 32> frame_table_b = {
    -23, 0,   -27,  0,   // handlebar grip
    -27, 0,   -23,  23,  // stem
    -23, 23,  0,    71,  // fork to the front hub
    -102, 0,  -70,  71,  // seat tube from the saddle
    -70, 71,  -24,  15,  // low top tube to the head
    -24, 15,  -134, 71,  // down tube to the rear hub
    -134, 71, -70,  71,  // chain stay
    -71, 71,  -93,  49,  // pedal crank
};

}  // namespace pompel
