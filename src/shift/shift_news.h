#pragma once
// The shift in words, for a player who cannot see the picture: what a
// screen reader beside it should say, and when. It says that the shop is
// open, the pay of the bicycles handed back with the takings, the time left
// every 10 s, and at the banner the takings and whether they beat the best.
// A voice that talks all the time says nothing, so it says at most one
// thing a frame, and news of pay waits until a few seconds have passed
// since the last: bicycles handed back meanwhile are told as one, and a
// burst with the hand-back that follows it.

#include <cstdint>
#include <functional>
#include <utility>

#include "shift/shift_observer.h"

namespace pompel {

// What is told. The page names each in its words, by these numbers.
enum class NewsKind : std::int32_t {
    title = 1,        // the title shows: figure = the best takings
    open = 2,         // a shift began: figure = the seconds it lasts
    paid = 3,         // bicycles handed back: count, figure = their pay, takings
    burst = 4,        // the same, one of them burst
    time_left = 5,    // figure = the seconds left
    closing = 6,      // time is up: takings
    closing_best = 7, // time is up, and the takings are a new best
};

struct News {
    NewsKind kind = NewsKind::title;
    std::int32_t count = 0;    // paid, burst: the bicycles
    std::int32_t figure = 0;   // as the kind says
    std::int32_t takings = 0;  // paid, burst, closing, closing_best
};

class ShiftNews final : public ShiftObserver {
public:
    // Frames between two pieces of news of pay: 3 s.
    static constexpr int pay_gap_frames = 45;
    // Frames between two times told: 10 s.
    static constexpr int time_gap_frames = 150;

    explicit ShiftNews(std::function<void(const News&)> tell) : tell_(std::move(tell)) {}

    // The title shows, with the best takings of the run so far; the next
    // shift starts from it.
    void title_shown(std::int16_t best);
    void frame_drawn(const ShiftVars& vars) override;

private:
    void begin(const ShiftVars& vars);
    void tell_pay();

    std::function<void(const News&)> tell_;
    std::int16_t best_ = 0;           // the best takings the title showed
    std::int16_t served_ = 0;         // bicycles handed back this shift, told or held
    std::int32_t told_takings_ = 0;   // the takings after the last bicycle told
    std::int32_t paid_takings_ = 0;   // the takings after the last bicycle handed back
    std::int32_t held_bicycles_ = 0;  // handed back, not yet told
    bool held_burst_ = false;         // one of them burst
    int frames_since_pay_ = 0;        // since pay was last told
};

}  // namespace pompel
