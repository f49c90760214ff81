#pragma once
// What the game window keeps for the whole run: the form owns it, and a
// shift reads and changes it.

#include <cstdint>

#include "draw/frame_tables.h"

namespace pompel {

// The screen the game is on.
enum class ScreenState {
    title,  // the title screen
    play,   // a shift is running
    quit,   // Esc was released during a shift; it ends after this frame
    over,   // the shift's time ran out; the closing banner is shown
    exit,   // the farewell is shown and the program is about to end
};

struct FormState {
    ScreenState state = ScreenState::title;
    std::int16_t high_score = 0;  // best takings of a shift that ran out of time, yen
    FrameTable bike_shape;        // the bicycle frame picked for this run
    std::uint32_t titles_shown = 0;  // times the title was drawn; a shift that sees it move was left
};

}  // namespace pompel
