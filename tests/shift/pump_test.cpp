// The pump: when air goes in or out, when a tyre bursts, and when Z hands
// a bicycle back. The first bicycle reaches the pump in frame 7.

#include <gtest/gtest.h>

#include <vector>

#include "support/shift_game.h"
#include "support/by_case_name.h"

namespace pompel::testing {
namespace {

constexpr int arrival_frame = 7;

// The first index at which `pred` holds, or -1.
template <typename Pred>
int first_frame(const std::vector<Frame>& frames, Pred pred) {
    for (std::size_t i = 0; i < frames.size(); ++i) {
        if (pred(frames[i].vars)) return static_cast<int>(i);
    }
    return -1;
}

struct BurstCase {
    const char* name;
    int stroke;
    bool bursts;
};

class Burst : public ::testing::TestWithParam<BurstCase> {};

TEST_P(Burst, AtTheLimitsTheTyreBurstsAndLeavesInTheNextFrame) {
    const BurstCase& c = GetParam();
    ShiftGame game(1000, wishes({0}));
    const std::vector<Bicycle> plan = {{0, c.stroke}};
    // Pump to the stroke, then hold still: only a burst hands it back.
    game.hands = [&](int) {
        Hands h = pump_to_plan(game.last(), plan);
        h.hand_back = false;
        return h;
    };
    game.after_frame = [](const Frame& f) { return f.vars.frames_left == 860; };
    game.play();

    const int reached = first_frame(game.frames, [&](const ShiftVars& v) { return v.stroke == c.stroke; });
    ASSERT_GE(reached, arrival_frame);
    const ShiftVars& at = game.frames[static_cast<std::size_t>(reached)].vars;
    const ShiftVars& next = game.frames[static_cast<std::size_t>(reached) + 1].vars;
    if (c.bursts) {
        EXPECT_EQ(at.burst, yes);
        EXPECT_EQ(at.takings, -150) << "a burst costs at once";
        EXPECT_EQ(at.at_pump, yes);
        EXPECT_EQ(next.served, 1) << "handed back without Z";
        EXPECT_EQ(next.at_pump, no);
        EXPECT_EQ(next.bike_x, 212);
        EXPECT_EQ(next.burst, yes) << "it leaves with bare rims";
    } else {
        EXPECT_EQ(game.last().burst, no);
        EXPECT_EQ(game.last().served, 0);
        EXPECT_EQ(game.last().takings, 0);
        EXPECT_EQ(game.last().stroke, c.stroke);
    }
}

INSTANTIATE_TEST_SUITE_P(Limits, Burst,
                         ::testing::Values(BurstCase{"TooMuchAir", 550, true}, BurstCase{"JustBelow", 549, false},
                                           BurstCase{"SuckedOut", -50, true}, BurstCase{"JustAbove", -49, false}),
                         ByCaseName());

// The handle swings from top to bottom every frame.
double swing(int frame) { return frame % 2 == 0 ? 172.0 : 383.0; }

TEST(Pumping, NeedsTheGripAndABicycleAtThePump) {
    struct Case {
        const char* what;
        bool grip;
    };
    for (const Case c : {Case{"without X", false}, Case{"with X", true}}) {
        SCOPED_TRACE(c.what);
        ShiftGame game;
        game.hands = [&](int frame) { return Hands{swing(frame), c.grip, false}; };
        game.after_frame = [](const Frame& f) { return f.vars.frames_left == 880; };
        game.play();

        for (int f = 0; f < static_cast<int>(game.frames.size()); ++f) {
            const ShiftVars& v = game.frames[static_cast<std::size_t>(f)].vars;
            const bool counts = c.grip && f >= arrival_frame;
            EXPECT_EQ(v.pump_dir != 0, counts) << "frame " << f;
            if (!counts) {
                EXPECT_EQ(v.stroke, 0) << "frame " << f;
            }
        }
        if (c.grip) {
            // The arrival frame already pumps: the handle came down 211.
            EXPECT_EQ(game.frames[arrival_frame].vars.stroke, 211);
            EXPECT_EQ(game.frames[arrival_frame].vars.pump_dir, 1);
            EXPECT_EQ(game.frames[arrival_frame + 1].vars.stroke, 0);
            EXPECT_EQ(game.frames[arrival_frame + 1].vars.pump_dir, 2);
        }
    }
}

TEST(Pumping, StrokesAccumulateWhileTheHandleIsLetGoOnTheWayUp) {
    ShiftGame game;
    // Down with X, up without it: every downstroke adds 211.
    game.hands = [](int frame) { return Hands{swing(frame), frame % 2 == 1, false}; };
    game.after_frame = [](const Frame& f) { return f.vars.frames_left == 880; };
    game.play();
    // Downstrokes in frames 7, 9 and 11 bring the tyre to 633 and burst it.
    EXPECT_EQ(game.frames[arrival_frame].vars.stroke, 211);
    EXPECT_EQ(game.frames[arrival_frame + 1].vars.stroke, 211);
    EXPECT_EQ(game.frames[arrival_frame + 2].vars.stroke, 422);
    EXPECT_EQ(game.frames[arrival_frame + 4].vars.stroke, 633);
    EXPECT_EQ(game.frames[arrival_frame + 4].vars.burst, yes);
}

TEST(Pumping, XHeldFromTheFirstFrameGripsAtTheTop) {
    ShiftGame game;
    game.hands = [](int frame) { return Hands{300.0, frame < 20, false}; };
    game.after_frame = [](const Frame& f) { return f.vars.frames_left == 870; };
    game.play();
    // The grip is taken before the first pointer reading, while the handle
    // is still at 0, and kept as long as X stays down.
    for (int f = 0; f < 20; ++f) EXPECT_EQ(game.frames[static_cast<std::size_t>(f)].vars.grip_top, 0) << f;
    EXPECT_EQ(game.frames[20].vars.grip_top, -1);
    EXPECT_EQ(game.frames[21].vars.grip_top, -1);
}

TEST(HandBack, ZCountsFromTheFrameAfterArrival) {
    struct Case {
        int z_frame;
        int served_in;  // the frame of the hand-back, or -1 for none
    };
    // A tap while the bicycle moves is forgotten; in the arrival frame the
    // hand-back comes before the bicycle stops, so it does not count either.
    for (const Case c : {Case{2, -1}, Case{arrival_frame - 1, -1}, Case{arrival_frame, -1},
                         Case{arrival_frame + 1, arrival_frame + 1}, Case{arrival_frame + 5, arrival_frame + 5}}) {
        SCOPED_TRACE(::testing::Message() << "Z in frame " << c.z_frame);
        ShiftGame game;
        game.hands = [&](int frame) { return Hands{383.0, false, frame == c.z_frame}; };
        game.after_frame = [](const Frame& f) { return f.vars.frames_left == 880; };
        game.play();
        const int served = first_frame(game.frames, [](const ShiftVars& v) { return v.served > 0; });
        EXPECT_EQ(served, c.served_in);
        if (c.served_in >= 0) {
            EXPECT_EQ(game.platform.beeps, 1);
            EXPECT_EQ(game.frames[static_cast<std::size_t>(served)].vars.takings, 0) << "an empty tyre pays 0";
        } else {
            EXPECT_EQ(game.platform.beeps, 0);
        }
    }
}

}  // namespace
}  // namespace pompel::testing
