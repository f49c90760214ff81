#include "support/shift_game.h"

#include <algorithm>
#include <utility>

#include "support/bicycle_pick.h"

namespace pompel::testing {

namespace {

// Thrown from the observer to leave the program in the middle of a shift.
struct Stopped {};

}  // namespace

std::vector<float> wishes(const std::vector<int>& tyre_kinds) {
    std::vector<float> numbers = {sporty_frame};
    // The middle of each third, so that r * 3 lands well inside the kind.
    for (const int kind : tyre_kinds) numbers.push_back((static_cast<float>(kind) + 0.5f) / 3.0f);
    return numbers;
}

ShiftGame::ShiftGame(std::uint32_t start_tick, std::vector<float> random_numbers)
    : platform(start_tick), form(platform, this) {
    platform.random_numbers = std::move(random_numbers);
    // game_main polls both keys once before it leaves the title; every
    // other poll belongs to the frame about to be drawn.
    platform.keys = [this](PolledKey key, int) {
        if (state() == ScreenState::title) {
            shift_begin_ = frames.size();
            return false;
        }
        const Hands h = hands_now();
        return key == PolledKey::grip ? h.grip : h.hand_back;
    };
    platform.pointer = [this](int) { return hands_now().pointer_y; };
    platform.set_event_sink(*this);
    form.load();
}

Hands ShiftGame::hands_now() {
    // Asked three times a frame; the hands decide once.
    if (frames.size() != hands_asked_at_) {
        hands_asked_at_ = frames.size();
        hands_ = hands(static_cast<int>(frames.size() - shift_begin_));
    }
    return hands_;
}

const ShiftVars& ShiftGame::last() const {
    static const ShiftVars start;
    return frames.size() == shift_begin_ ? start : frames.back().vars;
}

void ShiftGame::release(std::int32_t key_code, std::uint32_t after_ms) {
    platform.release_key_at(platform.now() + after_ms, key_code);
}

bool ShiftGame::run() {
    try {
        return platform.run_script();
    } catch (const Stopped&) {
        return false;
    }
}

void ShiftGame::frame_drawn(const ShiftVars& vars) {
    if (frames.size() >= frame_limit) {
        ran_past_frame_limit_ = true;
        throw Stopped{};
    }
    frames.push_back({vars, state()});
    if (after_frame(frames.back())) throw Stopped{};
}

void ShiftGame::key_released(std::int32_t key_code) {
    // Recorded before it is handled: a Space on the title runs a whole
    // shift, and its own releases come in from inside.
    const std::size_t i = releases.size();
    releases.push_back({key_code, state(), state(), platform.now(), 0});
    form.key_released(key_code);
    releases[i].after = state();
    releases[i].drawings_after = platform.surface().version();
}

Hands pump_to_plan(const ShiftVars& last, const std::vector<Bicycle>& plan) {
    const int y = last.handle_y == 0 ? last.prev_y : last.handle_y;
    const auto bicycle = static_cast<std::size_t>(last.served);
    if (!last.at_pump || last.burst || bicycle >= plan.size()) return {static_cast<double>(y), false, false};

    const int remaining = plan[bicycle].stroke - last.stroke;
    if (remaining == 0) return {static_cast<double>(y), false, true};
    if (remaining > 0) {
        const int room = 383 - y;
        // At the bottom: let go and bring the handle back up for the next stroke.
        if (room == 0) return {172.0, false, false};
        return {static_cast<double>(y + std::min(remaining, room)), true, false};
    }
    const int room = 172 - y;
    if (room == 0) return {383.0, false, false};
    return {static_cast<double>(y + std::max(remaining, room)), true, false};
}

}  // namespace pompel::testing
