#pragma once

#include "platform/platform.h"
#include "shell/form_state.h"
#include "shift/shift_observer.h"
#include "shift/wait.h"

namespace pompel {

// Runs one shift of 900 frames, or until Esc ends it. Returns when the
// screen state is no longer "play". Raises the high score when the shift ran
// out of time with better takings.
void game_main(Platform& platform, FormState& form, ShiftObserver* observer = nullptr);

}  // namespace pompel
