#pragma once
// The variables of one shift. They live as long as the shift runs.

#include <cstdint>

namespace pompel {

inline constexpr std::int16_t yes = -1;  // a true flag
inline constexpr std::int16_t no = 0;    // a false flag

struct ShiftVars {
    std::int16_t frames_left = 900;   // frames remaining in the shift
    std::int16_t prev_y = 383;        // handle position at the end of the previous frame
    std::int16_t at_pump = no;        // flag: a bicycle stands at the pump
    std::int16_t bike_x = 432;        // x of the bicycle's front hub
    std::int16_t served = 0;          // bicycles handed back this shift
    std::int16_t takings = 0;         // money this shift in yen; may go negative
    std::int16_t stroke = 0;          // air in the current bicycle, as pixels of handle travel
    std::int16_t pressure = 0;        // tyre pressure in percent, from the stroke
    std::uint8_t tyre_kind = 0;       // the customer's wish: 0 hard, 1 soft, 2 squishy
    std::int16_t grip_top = 0;        // highest handle position since X went down; -1 while X is up
    std::int32_t handle_y = 0;        // pump handle, client y, 172 to 383 once read
    std::int16_t burst = no;          // flag: the current bicycle's tyre has burst
    std::uint8_t pump_dir = 0;        // 0 still, 1 handle moved down, 2 handle moved up
    std::uint32_t frame_start = 0;    // tick at the start of the frame
    std::uint8_t fps_count = 0;       // frames counted in the current second
    std::uint8_t fps_shown = 0;       // frames counted in the last whole second
    std::uint32_t fps_tick = 0;       // tick at which the current second began
};

}  // namespace pompel
