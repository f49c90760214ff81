#pragma once

#include "platform/platform.h"
#include "form_state.h"
#include "shift/shift_observer.h"
#include "shift/wait.h"

namespace pompel {

// Runs one shift of 900 frames, or until Esc ends it. Returns when the
// screen state is no longer "play". When the shift ran out of time and the
// player has not left it for the title meanwhile, draws the closing banner
// and raises the high score if its takings beat it.
void game_main(Platform& platform, FormState& form, ShiftObserver* observer = nullptr);

}  // namespace pompel
