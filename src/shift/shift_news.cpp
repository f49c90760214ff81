#include "shift/shift_news.h"

namespace pompel {

namespace {

// The seconds the shift's picture shows for the frames left.
std::int32_t seconds_left(std::int16_t frames_left) { return (frames_left + 14) / 15; }

// Every shift's first frame has counted one frame off its clock.
constexpr std::int16_t first_frame_left = ShiftVars{}.frames_left - 1;

}  // namespace

void ShiftNews::title_shown(std::int16_t best) {
    best_ = best;
    tell_({NewsKind::title, 0, best, 0});
}

void ShiftNews::begin(const ShiftVars& vars) {
    served_ = vars.served;
    told_takings_ = paid_takings_ = vars.takings;
    held_bicycles_ = 0;
    held_burst_ = false;
    frames_since_pay_ = pay_gap_frames;
    tell_({NewsKind::open, 0, seconds_left(vars.frames_left), 0});
}

void ShiftNews::tell_pay() {
    tell_({held_burst_ ? NewsKind::burst : NewsKind::paid, held_bicycles_, paid_takings_ - told_takings_,
           paid_takings_});
    told_takings_ = paid_takings_;
    held_bicycles_ = 0;
    held_burst_ = false;
    frames_since_pay_ = 0;
}

void ShiftNews::frame_drawn(const ShiftVars& v) {
    if (v.frames_left == first_frame_left) {
        begin(v);
        return;
    }
    ++frames_since_pay_;
    // A bicycle handed back. A burst costs in its frame and is handed back,
    // and paid for, in the next, so the two are told together.
    if (v.served != served_) {
        held_bicycles_ += v.served - served_;
        held_burst_ = held_burst_ || v.burst != no;
        served_ = v.served;
        paid_takings_ = v.takings;
    }

    if (v.frames_left == 0) {
        tell_({v.takings > best_ ? NewsKind::closing_best : NewsKind::closing, 0, 0, v.takings});
    } else if (v.frames_left % time_gap_frames == 0) {
        tell_({NewsKind::time_left, 0, seconds_left(v.frames_left), 0});
    } else if (held_bicycles_ > 0 && frames_since_pay_ >= pay_gap_frames) {
        tell_pay();
    }
}

}  // namespace pompel
