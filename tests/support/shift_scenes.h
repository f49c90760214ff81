#pragma once
// Ready-made moments of the game on the scripted platform, for golden
// images, benchmarks and the README's screenshots.

#include <functional>

#include "shift/shift_vars.h"
#include "support/scripted_platform.h"
#include "shell/form.h"

namespace pompel::testing {

// The tick at which scripted scenes release Space on the title.
inline constexpr std::uint32_t scene_start_tick = 5000;

// Runs a loaded form's shift until `stop` says so after a drawn frame (the
// frame picture and the frame-rate line are then on the surface). Returns
// the variables of that frame.
struct StopShift {};
ShiftVars run_shift_until(ScriptedPlatform& platform, Form& form, const std::function<bool(const ShiftVars&)>& stop);

// Scripts a grip-and-pump rhythm: the handle goes down from the top in
// `stroke_frames` frames with X held, then up with X released.
void script_pumping(ScriptedPlatform& platform, int stroke_frames);

}  // namespace pompel::testing
