#pragma once
// Which of the player's hands moves the pump handle: the pointer, or a
// gamepad's right trigger or left stick. Whichever moved last sets it, and
// the pointer takes over again as soon as it moves. Both platforms ask here
// each time the game reads the handle.

#include <optional>
#include <span>
#include <vector>

#include "platform/keyboard.h"

namespace pompel {

// One gamepad's axes as its platform reads them now.
struct PadAxes {
    InputSource source = keyboard_source;  // which pad, as its buttons' key events name it
    double trigger = 0;  // the right trigger: 0 let go, 1 fully pressed
    double stick = 0;    // the left stick, vertical: -1 up, 0 at rest, 1 down
};

// A stick at rest is seldom quite at its centre: inside this it has not
// moved, and it does not take the handle from the pointer.
inline constexpr double stick_dead_zone = 0.25;

class HandleSource {
public:
    // The picture row the handle follows, given the pointer's row and every
    // connected pad's axes as they are now.
    double row(double pointer_row, std::span<const PadAxes> pads);

private:
    std::optional<double> pointer_row_;  // at the previous read
    std::vector<PadAxes> pads_;          // at the previous read
    std::optional<double> pad_row_;      // while a pad moved last: where it put the handle
};

}  // namespace pompel
