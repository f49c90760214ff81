#pragma once
// Landmarks of the game's screens, in image pixels: where a screenshot shows
// the handle, the air, the gauge, the count, the bang word and the banner.

#include <optional>

#include "image/colour.h"
#include "screen_reading.h"

namespace pompel::e2e::screen {

inline constexpr Colour white = palette_colour(15);
inline constexpr Colour air_blue = palette_colour(9);
inline constexpr Colour gauge_green = palette_colour(10);
inline constexpr Colour light_red = palette_colour(12);  // stroke, target mark, bang word
inline constexpr Colour banner_yellow{255, 255, 0};

// The handle moves between these rows.
inline constexpr int handle_top = 172;
inline constexpr int handle_bottom = 383;

// One column through the air cylinder and the gauge, clear of their frames.
inline constexpr int column_x = 244;
inline constexpr int gauge_floor = 148;  // the bar of p % starts at 148 - p

// The six digits of the count of bicycles served.
inline constexpr Box count_digits{18, 296, 65, 311};
// The bang word "パ～ン！", its red copy.
inline constexpr Box bang_word{14, 64, 226, 116};
// The closing banner "終業時間", its yellow copy.
inline constexpr Box banner{29, 163, 240, 215};
// The grip arrow below the gauge, shown while X is held.
inline constexpr Box grip_arrow{238, 153, 252, 166};

// The top of the blue air column, which is the handle's row.
inline std::optional<int> air_column_top(const testing::Image& shot) {
    return topmost_row(shot, column_x, 171, 384, air_blue);
}

// The top of the green pressure bar; empty when no bar is drawn.
inline std::optional<int> gauge_bar_top(const testing::Image& shot) {
    return topmost_row(shot, column_x, 0, gauge_floor, gauge_green);
}

// The wish of the customer at the pump (0 hard, 1 soft, 2 squishy), read
// from the row of the red target mark; empty when no bicycle is at the pump.
inline std::optional<int> tyre_kind_at_pump(const testing::Image& shot) {
    // x 234 lies between the target text and the gauge frame: only the mark
    // crosses it.
    for (int kind = 0; kind < 3; ++kind)
        if (colour_at(shot, 234, 48 + 10 * kind) == light_red) return kind;
    return std::nullopt;
}

inline bool grip_shown(const testing::Image& shot) { return any_pixel(shot, grip_arrow, white); }

// A shift is on screen: the cylinder and gauge frames stand at the right.
inline bool play_field(const testing::Image& shot) {
    return colour_at(shot, 235, 200) == white && colour_at(shot, 254, 300) == white &&
           colour_at(shot, 235, 100) == white;
}

}  // namespace pompel::e2e::screen
