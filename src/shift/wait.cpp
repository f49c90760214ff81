#include "shift/wait.h"

namespace pompel {

void wait(Platform& platform, std::uint32_t Bt, std::int32_t Wt) {
    const auto limit = static_cast<std::uint32_t>(Wt);
    for (;;) {
        // Unsigned differences: the tick may wrap at 2^32 during the wait.
        const std::uint32_t passed = platform.tick() - Bt;
        if (passed > limit) return;
        // Sleep at most until the first tick past the limit.
        platform.dispatch(limit - passed + 1);
    }
}

}  // namespace pompel
