#pragma once

#include <cstdint>

#include "platform/platform.h"

namespace pompel {

// Returns once more than Wt milliseconds have passed since tick Bt,
// dispatching window events meanwhile. The clock is read before each
// dispatch, so a wait that has already expired dispatches nothing.
void wait(Platform& platform, std::uint32_t Bt, std::int32_t Wt);

}  // namespace pompel
