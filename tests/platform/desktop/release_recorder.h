#pragma once
// The game's side of the desktop platform in its tests: every key release
// that reaches it, in order.

#include <cstdint>
#include <functional>
#include <vector>

#include "platform/platform.h"

namespace pompel::testing {

struct ReleaseRecorder final : EventSink {
    std::vector<std::int32_t> released;
    std::function<void(std::int32_t)> on_release;  // runs inside the release, as a shift would
    void key_released(std::int32_t key_code) override {
        released.push_back(key_code);
        if (on_release) on_release(key_code);
    }
    void close_requested() override {}
};

}  // namespace pompel::testing
