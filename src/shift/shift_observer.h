#pragma once
// Lets a test or a benchmark watch a shift from inside, frame by frame.

#include "shift/shift_vars.h"

namespace pompel {

class ShiftObserver {
public:
    virtual ~ShiftObserver() = default;
    // Called after a frame has been drawn, just before its wait.
    virtual void frame_drawn(const ShiftVars& vars) = 0;
};

}  // namespace pompel
