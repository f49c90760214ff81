// The shift's clock on the scripted platform: frame lengths, the frame
// rate, overrunning frames, the wrap of the tick at 2^32, and the polls.

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "support/shift_game.h"

namespace pompel::testing {
namespace {

// Plays a whole shift with the handle swinging and X held, and checks what
// every shift must do whatever its ticks. A key that the game ignores is
// released every millisecond, so every wait wakes at every tick and would
// show a frame that ends a tick too soon.
void expect_a_whole_shift(ShiftGame& game) {
    constexpr std::int32_t key_a = 65;
    game.hands = [](int frame) { return Hands{frame % 3 == 0 ? 172.0 : 383.0, true, frame % 11 == 0}; };
    game.after_frame = [&](const Frame&) {
        for (std::uint32_t ms = 1; ms <= 68; ++ms) game.release(key_a, ms);
        return false;
    };
    game.play();

    ASSERT_EQ(game.frames.size(), 900u);
    EXPECT_EQ(game.state(), ScreenState::over);
    for (std::size_t f = 0; f < game.frames.size(); ++f) {
        const ShiftVars& v = game.frames[f].vars;
        EXPECT_EQ(v.frames_left, 899 - static_cast<int>(f));
        if (f == 0) continue;
        const std::uint32_t period = v.frame_start - game.frames[f - 1].vars.frame_start;
        EXPECT_GT(period, 66u) << "frame " << f;
        EXPECT_LT(period, 70u) << "frame " << f << " waited too long";
    }
    EXPECT_GT(game.releases.size(), 899u * 66) << "the waits did not dispatch";
    // The frame-rate count: the first frame ends a "second" that began at
    // tick 0; after that each whole second holds 15 frames of 67 ms.
    EXPECT_EQ(game.frames[0].vars.fps_shown, 1);
    for (std::size_t f = 1; f < 15; ++f) EXPECT_EQ(game.frames[f].vars.fps_shown, 1) << f;
    for (std::size_t f = 15; f < game.frames.size(); ++f) {
        EXPECT_GE(game.frames[f].vars.fps_shown, 14) << f;
        EXPECT_LE(game.frames[f].vars.fps_shown, 15) << f;
    }
}

TEST(Clock, AShiftIsNineHundredFramesOfMoreThan66Ms) {
    ShiftGame game;
    expect_a_whole_shift(game);
}

TEST(Clock, AShiftAcrossTheWrapOfTheTickIsLikeAnyOther) {
    constexpr std::uint32_t start = 0xFFFFFFFFu - 5000;
    ShiftGame game(start);
    expect_a_whole_shift(game);
    // The wrap really happened during the shift.
    const std::uint32_t first = game.frames.front().vars.frame_start;
    const std::uint32_t last = game.frames.back().vars.frame_start;
    EXPECT_GT(first, start);
    EXPECT_LT(last, first);
}

TEST(Clock, AnOverrunningFrameHandlesNoEventsInItsWait) {
    ShiftGame game;
    std::size_t dispatches_before = 0;
    game.after_frame = [&](const Frame& f) {
        if (f.vars.frames_left == 800) {
            // This frame took 70 ms to draw, and Esc is already waiting.
            game.release(key_escape, 0);
            game.platform.advance(70);
            dispatches_before = game.platform.dispatch_ticks.size();
        }
        return false;
    };
    game.play();
    // The overrun frame's wait returns at once; the next frame's wait
    // delivers the Esc, and the shift ends after that frame.
    ASSERT_EQ(game.frames.size(), 101u);
    EXPECT_EQ(game.frames.back().vars.frames_left, 799);
    ASSERT_EQ(game.releases.size(), 2u);
    EXPECT_EQ(game.releases[1].found, ScreenState::play);
    EXPECT_GT(game.platform.dispatch_ticks.size(), dispatches_before);
    EXPECT_GE(game.platform.dispatch_ticks[dispatches_before], game.frames.back().vars.frame_start);
}

TEST(Clock, SlowTicksMakeEveryFrameOverrunAndNoKeyIsHeard) {
    ShiftGame game;
    game.platform.tick_cost = 40;  // every reading of the clock costs 40 ms
    game.release(key_space);
    game.release(key_escape, 1000);
    std::size_t dispatches_at_start = 0;
    game.after_frame = [&](const Frame& f) {
        if (f.vars.frames_left == 899) dispatches_at_start = game.platform.dispatch_ticks.size();
        return false;
    };
    game.run();
    EXPECT_EQ(game.frames.size(), 900u) << "the Esc was heard during the shift";
    // After the shift, the Esc finds the closing banner and does nothing.
    EXPECT_EQ(game.state(), ScreenState::over);
    ASSERT_EQ(game.releases.size(), 2u);
    EXPECT_EQ(game.releases[1].found, ScreenState::over);
    // The dispatch that delivered the Space delivers the Esc once the shift
    // is over; no wait of the shift dispatched.
    EXPECT_EQ(game.platform.dispatch_ticks.size(), dispatches_at_start);
}

TEST(Polls, XAndZOncePerFrameAndTheOnesBeforeTheShiftAreDiscarded) {
    ShiftGame game;
    // Both keys were pressed before the shift: only the first poll sees it.
    game.platform.keys = [](PolledKey, int poll) { return poll == 0; };
    struct Count {
        int grip, hand_back, pointer;
    };
    std::vector<Count> counts;
    game.after_frame = [&](const Frame& f) {
        counts.push_back({game.platform.key_polls(PolledKey::grip), game.platform.key_polls(PolledKey::hand_back),
                          game.platform.pointer_polls()});
        return f.vars.frames_left == 850;
    };
    game.play();
    ASSERT_EQ(counts.size(), 50u);
    for (int f = 0; f < 50; ++f) {
        const Count& c = counts[static_cast<std::size_t>(f)];
        EXPECT_EQ(c.grip, f + 2) << "frame " << f;
        EXPECT_EQ(c.hand_back, f + 2) << "frame " << f;
        EXPECT_EQ(c.pointer, f + 1) << "frame " << f;
    }
    EXPECT_EQ(game.frames[0].vars.grip_top, -1) << "the press before the shift gripped the handle";
}

}  // namespace
}  // namespace pompel::testing
