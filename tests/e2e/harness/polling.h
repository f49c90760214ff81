#pragma once
// Waiting for something to become true, with a deadline, instead of
// sleeping a fixed time and hoping.

#include <chrono>
#include <thread>

namespace pompel::e2e {

using Clock = std::chrono::steady_clock;
using std::chrono::milliseconds;

// Asks `done` until it answers true or `timeout` has passed; true when it
// did. The step is short: the game draws a frame every 67 ms.
template <class Done>
bool poll_until(Done&& done, milliseconds timeout, milliseconds step = milliseconds(5)) {
    const auto deadline = Clock::now() + timeout;
    for (;;) {
        if (done()) return true;
        if (Clock::now() >= deadline) return false;
        std::this_thread::sleep_for(step);
    }
}

inline double elapsed_ms(Clock::time_point since, Clock::time_point until = Clock::now()) {
    return std::chrono::duration<double, std::milli>(until - since).count();
}

}  // namespace pompel::e2e
