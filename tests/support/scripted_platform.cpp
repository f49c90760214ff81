#include "support/scripted_platform.h"

#include <algorithm>
#include <stdexcept>

#include "platform/random_unit.h"
#include "support/shared_font.h"

namespace pompel::testing {

ScriptedPlatform::ScriptedPlatform(std::uint32_t start_tick, std::uint32_t seed)
    : surface_(shared_glyphs()), start_(start_tick), now_(start_tick), random_(seed) {}

void ScriptedPlatform::release_key_at(std::uint32_t tick, std::int32_t key_code) {
    events_.push_back({tick, false, key_code});
    std::stable_sort(events_.begin() + static_cast<std::ptrdiff_t>(next_event_), events_.end(),
                     [this](const Event& a, const Event& b) { return a.at - start_ < b.at - start_; });
}

void ScriptedPlatform::close_at(std::uint32_t tick) {
    events_.push_back({tick, true, 0});
    std::stable_sort(events_.begin() + static_cast<std::ptrdiff_t>(next_event_), events_.end(),
                     [this](const Event& a, const Event& b) { return a.at - start_ < b.at - start_; });
}

std::uint32_t ScriptedPlatform::tick() {
    const std::uint32_t t = now_;
    now_ += tick_cost;
    return t;
}

bool ScriptedPlatform::poll_key(PolledKey key) {
    int& polls = key == PolledKey::grip ? grip_polls_ : hand_back_polls_;
    return keys(key, polls++);
}

float ScriptedPlatform::next_random() {
    if (next_random_ < random_numbers.size()) return random_numbers[next_random_++];
    return unit_float(random_());
}

void ScriptedPlatform::close_window() {
    close_window_called = true;
    if (sink_) sink_->close_requested();
}

void ScriptedPlatform::dispatch(std::uint32_t timeout_ms) {
    dispatch_ticks.push_back(now_);
    bool handled = false;
    // Events are taken off the script before they are handled: a handler
    // may run a whole shift and dispatch from inside.
    while (next_event_ < events_.size() && due(events_[next_event_])) {
        const Event e = events_[next_event_++];
        handled = true;
        if (!sink_) continue;
        if (e.close) {
            sink_->close_requested();
        } else {
            sink_->key_released(e.key_code);
        }
    }
    if (handled) return;
    // Nothing pending: sleep until the next event or the deadline.
    std::uint32_t sleep = timeout_ms;
    if (next_event_ < events_.size()) sleep = std::min(sleep, events_[next_event_].at - now_);
    if (sleep == forever) throw std::logic_error("the program waits forever on an empty script");
    now_ += sleep;
}

bool ScriptedPlatform::run_script() {
    try {
        while (next_event_ < events_.size()) dispatch(forever);
    } catch (const Terminated&) {
        return true;
    }
    return false;
}

}  // namespace pompel::testing
