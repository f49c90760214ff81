#include "shift/game_main.h"

#include <algorithm>
#include <cmath>

#include "shift/payment.h"
#include "shift/shift_picture.h"
#include "shift/shift_rules.h"

namespace pompel {

namespace {

std::int16_t add16(std::int32_t a, std::int32_t b) {
    return static_cast<std::int16_t>(std::clamp(a + b, std::int32_t{INT16_MIN}, std::int32_t{INT16_MAX}));
}

// Pay for the bicycle at the pump (payment.h says how much), and a beep.
void hand_back(Platform& platform, ShiftVars& v) {
    v.at_pump = no;
    v.takings = takings_after_hand_back(v.takings, v.pressure, v.tyre_kind);
    v.served = add16(v.served, 1);
    platform.beep();
}

void run_frame(Platform& platform, FormState& form, ShiftVars& v, ShiftObserver* observer) {
    v.frame_start = platform.tick();

    if (--v.frames_left == 0) form.state = ScreenState::over;  // this frame still runs

    // Grip: remember the highest handle position while X is held. The handle
    // is still where the previous frame left it. A grip_top of -1 means X is
    // up; the handle's y grows downwards, so "highest" is the smallest y.
    if (platform.poll_key(PolledKey::grip)) {
        if (v.grip_top == -1 || v.grip_top > v.handle_y) v.grip_top = static_cast<std::int16_t>(v.handle_y);
    } else if (v.grip_top > -1) {
        v.grip_top = -1;
    }

    const double pointer = std::clamp(platform.pointer_client_y(), -1e6, 1e6);
    v.handle_y = std::clamp(static_cast<std::int32_t>(std::nearbyint(pointer)), rules::handle_top,
                            rules::handle_bottom);

    // Z is polled every frame so that a press is forgotten even when no
    // bicycle is there to take it.
    const bool hand_back_key = platform.poll_key(PolledKey::hand_back);
    if (v.at_pump && (hand_back_key || v.burst)) hand_back(platform, v);

    if (!v.at_pump) {
        v.bike_x = static_cast<std::int16_t>(v.bike_x + rules::conveyor_step);
        if (v.bike_x == rules::pump_x) {
            v.at_pump = yes;
        } else if (v.bike_x > rules::exit_x) {
            v.bike_x = rules::entry_x;
            v.stroke = 0;
            v.tyre_kind = static_cast<std::uint8_t>(std::floor(platform.next_random() * 3.0f));
            v.tyre_kind = std::min<std::uint8_t>(v.tyre_kind, 2);
            v.burst = no;
        }
    }

    // pump_dir: 0 the handle is still (or not gripped, or no bicycle), 1 it
    // moved down, 2 it moved up. X is held while grip_top > -1.
    v.pump_dir = 0;
    if (v.at_pump && v.grip_top > -1) {
        if (v.handle_y > v.prev_y) v.pump_dir = 1;
        if (v.handle_y < v.prev_y) v.pump_dir = 2;
    }
    // Moved either way: down blows air in, up takes it out.
    if (v.pump_dir > 0) v.stroke = add16(v.stroke, v.handle_y - v.prev_y);

    v.pressure = static_cast<std::int16_t>(std::floor((v.stroke / rules::full_stroke) * 100.0));

    if ((v.stroke >= rules::burst_over || v.stroke <= rules::burst_under) && !v.burst) {
        v.burst = yes;  // handed back, and paid for, in the next frame
        v.takings = add16(v.takings, -rules::burst_cost);
    }

    draw_frame_picture(platform.surface(), v, form.bike_shape);
    v.prev_y = static_cast<std::int16_t>(v.handle_y);

    ++v.fps_count;
    if (platform.tick() - v.fps_tick >= rules::fps_period_ms) {
        v.fps_tick = platform.tick();
        v.fps_shown = v.fps_count;
        v.fps_count = 0;
    }
    draw_frame_rate(platform.surface(), v);

    if (observer) observer->frame_drawn(v);
    wait(platform, v.frame_start, rules::frame_ms);
}

}  // namespace

void game_main(Platform& platform, FormState& form, ShiftObserver* observer) {
    // Forget presses made before the shift.
    platform.poll_key(PolledKey::grip);
    platform.poll_key(PolledKey::hand_back);

    ShiftVars vars;
    const std::uint32_t titles_before = form.titles_shown;
    form.state = ScreenState::play;
    while (form.state == ScreenState::play) run_frame(platform, form, vars, observer);

    // A Space in the last frame's wait leaves the shift for the title, and a
    // second one there starts the next shift from inside this one's wait.
    // When that one runs out of time the state reads "over" here as well,
    // but the banner and the high score are its business, not this shift's.
    const bool left_for_title = form.titles_shown != titles_before;
    if (form.state == ScreenState::over && !left_for_title) {
        draw_closing_banner(platform.surface());
        if (vars.takings > form.high_score) form.high_score = vars.takings;
    }
}

}  // namespace pompel
