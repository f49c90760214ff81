#include "support/shift_scenes.h"

namespace pompel::testing {

namespace {

class StopWhen final : public ShiftObserver {
public:
    explicit StopWhen(const std::function<bool(const ShiftVars&)>& stop) : stop_(stop) {}
    void frame_drawn(const ShiftVars& vars) override {
        last = vars;
        if (stop_(vars)) throw StopShift{};
    }
    ShiftVars last;

private:
    const std::function<bool(const ShiftVars&)>& stop_;
};

}  // namespace

ShiftVars run_shift_until(ScriptedPlatform& platform, Form& form,
                          const std::function<bool(const ShiftVars&)>& stop) {
    StopWhen observer(stop);
    form.set_observer(&observer);
    platform.release_key_at(platform.now() + 10, key_space);
    try {
        platform.run_script();
    } catch (const StopShift&) {
    }
    form.set_observer(nullptr);
    return observer.last;
}

void script_pumping(ScriptedPlatform& platform, int stroke_frames) {
    const int period = 2 * stroke_frames;
    platform.pointer = [=](int i) {
        const int phase = i % period;
        const int travel = 383 - 172;
        const int along = phase < stroke_frames ? phase : period - phase;
        return 172.0 + travel * along / stroke_frames;
    };
    platform.keys = [=](PolledKey key, int i) {
        if (key != PolledKey::grip) return false;
        // The grip poll of frame i sees the handle where frame i-1 left it.
        return i % period < stroke_frames + 1 && i > 0;
    };
}

}  // namespace pompel::testing
