#pragma once
// The moments of the game kept as golden frames in tests/golden/: each runs
// the form and its shifts on the scripted platform with fixed random
// numbers, so the bicycle frame and the wishes are fixed. The desktop's
// tests and the browser build's tests draw the same scenes.

#include <functional>
#include <span>
#include <vector>

#include "shift/shift_vars.h"
#include "support/png_io.h"

namespace pompel::testing {

struct GoldenScene {
    const char* name;            // also the golden file's name
    std::vector<float> randoms;  // the frame pick, then the wishes in turn
    int stroke_frames;           // the pumping rhythm (see script_pumping); 0 for none
    // The shift frame to keep: the first for which this is true. Empty for
    // the title without a shift; never true to play the shift to its end.
    std::function<bool(const ShiftVars&)> stop;
};

std::span<const GoldenScene> golden_scenes();

// The scene's frame, as the retained image holds it.
Image render_scene(const GoldenScene& scene);

}  // namespace pompel::testing
