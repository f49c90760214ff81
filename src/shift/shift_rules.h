#pragma once
// The numbers of the job: the shift's length, the pump's travel, the
// conveyor, the bursts and the customers' wishes.

#include <array>
#include <cstdint>

#include "platform/pointer_rows.h"

namespace pompel::rules {

inline constexpr std::int32_t frame_ms = 66;        // a frame lasts more than this
inline constexpr std::int32_t handle_top = handle_top_row;        // the handle's highest position
inline constexpr std::int32_t handle_bottom = handle_bottom_row;  // and its lowest (a pad's axes map onto both)
inline constexpr std::int16_t conveyor_step = 32;   // pixels a moving bicycle travels per frame
inline constexpr std::int16_t pump_x = 180;         // where a bicycle stops
inline constexpr std::int16_t exit_x = 431;         // past this a bicycle has left
inline constexpr std::int16_t entry_x = -44;        // where the next one appears
inline constexpr double full_stroke = 500;          // handle travel that fills a tyre to 100 %
inline constexpr std::int16_t burst_over = 550;     // this much air bursts the tyre
inline constexpr std::int16_t burst_under = -50;    // and sucking this much out does too
inline constexpr std::int16_t burst_cost = 150;     // yen a burst tyre costs
inline constexpr std::uint32_t fps_period_ms = 1000;

// The wishes, by tyre kind: the pressure asked for, in percent.
inline constexpr std::array<std::int16_t, 3> target_pressure = {
    100,  // 0: hard, "カンカン"
    90,   // 1: soft, "ふんわり"
    80,   // 2: squishy, "ペコペコ"
};

}  // namespace pompel::rules
