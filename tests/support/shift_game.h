#pragma once
// A loaded game on the scripted platform, played from the player's hands
// frame by frame, with every drawn frame of its shifts recorded. It sits
// between the platform and the form as their event sink, so it also sees
// which screen each key release found.

#include <cstdint>
#include <functional>
#include <vector>

#include "shell/form.h"
#include "shift/shift_observer.h"
#include "support/scripted_platform.h"

namespace pompel::testing {

// What the player's hands do in one frame.
struct Hands {
    double pointer_y = 383;  // the pointer, client y
    bool grip = false;       // X down
    bool hand_back = false;  // Z down
};

// One frame as it was drawn.
struct Frame {
    ShiftVars vars;
    ScreenState state;  // the screen state while it was drawn
};

// A key release as the form received it.
struct Release {
    std::int32_t key_code;
    ScreenState found;  // the screen state when it arrived
    ScreenState after;  // and once the form had handled it
    std::uint32_t tick;
    std::uint64_t drawings_after;  // the surface's drawing count once it was handled
};

// Random numbers for load's bicycle pick (frame table a) and then the
// wishes of the first customers, in order.
std::vector<float> wishes(const std::vector<int>& tyre_kinds);

class ShiftGame final : public ShiftObserver, public EventSink {
public:
    explicit ShiftGame(std::uint32_t start_tick = 1000, std::vector<float> random_numbers = wishes({}));
    ShiftGame(const ShiftGame&) = delete;
    ShiftGame& operator=(const ShiftGame&) = delete;

    ScriptedPlatform platform;
    Form form;

    // What the hands do in frame f of the current shift; `frames` holds the
    // frames before it. The polls before a shift see no keys.
    std::function<Hands(int frame)> hands = [](int) { return Hands{}; };
    // Called after each recorded frame; returning true stops the program
    // there (play() then returns false).
    std::function<bool(const Frame&)> after_frame = [](const Frame&) { return false; };
    // How many frames the program may draw in all; the next one stops it
    // (play() then returns false) and ran_past_frame_limit() says so. A
    // fault that keeps a shift going then fails its test at once.
    std::size_t frame_limit = SIZE_MAX;
    bool ran_past_frame_limit() const { return ran_past_frame_limit_; }

    std::vector<Frame> frames;
    std::vector<Release> releases;

    // The current shift's last drawn frame, or its start values before its
    // first frame.
    const ShiftVars& last() const;
    // Where the current (or last) shift's frames begin in `frames`.
    std::size_t shift_begin() const { return shift_begin_; }
    ScreenState state() const { return form.form_state().state; }

    // A key release `after_ms` from now, delivered by the next wait.
    void release(std::int32_t key_code, std::uint32_t after_ms = 10);
    // Runs the script to its end. True when the program ended.
    bool run();
    // Releases Space on the title and runs the shift it starts.
    bool play() {
        release(key_space);
        return run();
    }

    void frame_drawn(const ShiftVars& vars) override;
    void key_released(std::int32_t key_code) override;
    void close_requested() override { form.close_requested(); }

private:
    Hands hands_now();
    std::size_t shift_begin_ = 0;
    std::size_t hands_asked_at_ = SIZE_MAX;
    Hands hands_;
    bool ran_past_frame_limit_ = false;
};

// A player who pumps each bicycle at the pump to its planned stroke, moving
// the handle as far as it goes each frame and re-gripping at the end of its
// travel, then hands it back with Z. A burst bicycle leaves by itself.
// Bicycles beyond the plan stay at the pump untouched.
struct Bicycle {
    int tyre_kind;
    int stroke;  // pixels of handle travel to pump in, negative to suck out
};
Hands pump_to_plan(const ShiftVars& last, const std::vector<Bicycle>& plan);

}  // namespace pompel::testing
