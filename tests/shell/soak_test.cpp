// Twenty shifts in a row on one game, played by random hands that grip,
// pump, hand back, leave with Esc and press Space at odd moments. Every
// frame and every key release must keep the game's rules.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>

#include "shell/screens.h"

namespace pompel::testing {
namespace {

// Whether handling a key release on a screen may lead where it did. Esc on
// the title never returns: it ends the program.
bool legal(const Release& r) {
    const bool space = r.key_code == key_space;
    switch (r.found) {
        case ScreenState::title:
            return space && (r.after == ScreenState::title || r.after == ScreenState::over);
        case ScreenState::play:
            return r.after == (space ? ScreenState::play : ScreenState::quit);
        case ScreenState::over:
            return r.after == (space ? ScreenState::title : ScreenState::over);
        case ScreenState::quit:
        case ScreenState::exit:
            return r.after == r.found;
    }
    return false;
}

// The rules one frame keeps, given the frame before it in the same shift.
void expect_a_legal_frame(const Frame& f, const ShiftVars& before) {
    const ShiftVars& v = f.vars;
    ASSERT_EQ(v.frames_left, before.frames_left - 1);
    ASSERT_EQ(f.state, v.frames_left == 0 ? ScreenState::over : ScreenState::play);
    ASSERT_GE(v.handle_y, 172);
    ASSERT_LE(v.handle_y, 383);
    ASSERT_EQ(v.prev_y, v.handle_y);
    ASSERT_GE(v.bike_x, -44);
    ASSERT_LE(v.bike_x, 404);
    ASSERT_EQ((v.bike_x + 44) % 32, 0) << "off the conveyor's steps: " << v.bike_x;
    if (v.at_pump) {
        ASSERT_EQ(v.bike_x, 180);
    }
    ASSERT_TRUE(v.at_pump == yes || v.at_pump == no);
    ASSERT_TRUE(v.burst == yes || v.burst == no);
    ASSERT_LE(v.tyre_kind, 2);
    ASSERT_LE(v.pump_dir, 2);
    if (v.pump_dir != 0) {
        ASSERT_TRUE(v.at_pump);
    }
    ASSERT_TRUE(v.grip_top == -1 || (v.grip_top >= 0 && v.grip_top <= 383));
    ASSERT_GE(v.served, before.served) << "the count went back";
    ASSERT_LE(v.served, before.served + 1);
    // Divided first, then scaled: a stroke of 145 is 28 %, not 29 %.
    ASSERT_EQ(v.pressure, static_cast<int>(std::floor(v.stroke / 500.0 * 100.0)));
    if (v.burst) {
        ASSERT_TRUE(v.stroke >= 550 || v.stroke <= -50);
    }

    const bool new_bicycle = v.bike_x == -44;
    if (new_bicycle) {
        ASSERT_EQ(v.stroke, 0);
        ASSERT_EQ(v.burst, no);
    } else if (v.pump_dir == 0) {
        ASSERT_EQ(v.stroke, before.stroke) << "air without pumping";
    }
    // The takings move only by a hand-back or a burst.
    const bool burst_now = v.burst && !before.burst && !new_bicycle;
    const bool paid = v.served != before.served;
    if (!paid && !burst_now) {
        ASSERT_EQ(v.takings, before.takings);
    }
    if (!paid && burst_now) {
        ASSERT_EQ(v.takings, before.takings - 150);
    }
}

TEST(Soak, TwentyShiftsOfRandomPlayKeepTheRules) {
    ShiftGame game(7000, {});
    std::mt19937 dice(20260101);
    auto chance = [&](double p) { return std::uniform_real_distribution<double>(0, 1)(dice) < p; };

    game.hands = [&](int) {
        // Sometimes past the handle's ends, and between whole pixels.
        return Hands{std::uniform_real_distribution<double>(100, 460)(dice), chance(0.6), chance(0.08)};
    };
    int bursts = 0;
    int served = 0;
    game.after_frame = [&](const Frame& f) {
        const std::size_t i = game.frames.size() - 1;
        const ShiftVars before = i == game.shift_begin() ? ShiftVars{} : game.frames[i - 1].vars;
        expect_a_legal_frame(f, before);
        if (::testing::Test::HasFatalFailure()) return true;
        if (f.vars.burst && !before.burst && f.vars.bike_x != -44) ++bursts;
        if (f.vars.served > before.served) ++served;
        // At most one key per frame, heard in this frame's wait.
        if (chance(0.0008)) {
            game.release(key_escape, 1);
        } else if (chance(0.001) || (f.vars.frames_left == 0 && chance(0.5))) {
            game.release(key_space, 1);
        }
        return false;
    };

    int timed_out = 0;
    int quit = 0;
    int left_from_last_frame = 0;  // by Space in the last frame's wait
    int high_score = 0;
    for (int shift = 0; shift < 20 && !::testing::Test::HasFatalFailure(); ++shift) {
        SCOPED_TRACE(::testing::Message() << "shift " << shift);
        ASSERT_EQ(game.state(), ScreenState::title);
        ASSERT_FALSE(game.play()) << "the program ended";
        if (::testing::Test::HasFatalFailure()) return;  // a frame broke a rule
        const ShiftVars& last = game.last();
        ASSERT_EQ(game.frames.size() - game.shift_begin(), static_cast<std::size_t>(900 - last.frames_left));
        if (game.state() == ScreenState::over) {
            ++timed_out;
            high_score = std::max<int>(high_score, last.takings);
            if (chance(0.5)) {
                game.release(key_escape);  // does nothing here
                game.run();
            }
            game.release(key_space);
            game.run();
        } else if (last.frames_left > 0) {
            ++quit;
        } else {
            ++left_from_last_frame;
        }
        ASSERT_EQ(game.state(), ScreenState::title);
        ASSERT_EQ(game.form.form_state().high_score, high_score);
    }
    for (const Release& r : game.releases) {
        EXPECT_TRUE(legal(r)) << "key " << r.key_code << " at tick " << r.tick;
    }
    ::testing::Test::RecordProperty("timed_out", timed_out);
    ::testing::Test::RecordProperty("quit", quit);
    ::testing::Test::RecordProperty("left_from_last_frame", left_from_last_frame);
    ::testing::Test::RecordProperty("bursts", bursts);
    ::testing::Test::RecordProperty("served", served);
    // The dice must have tried every way a shift ends, and both ways a
    // bicycle leaves.
    EXPECT_GT(bursts, 0);
    EXPECT_GT(served, bursts);
    EXPECT_GT(timed_out, 0);
    EXPECT_GT(quit, 0);
    EXPECT_GT(left_from_last_frame, 0);
    EXPECT_GT(game.frames.size(), 20u * 300);
}

}  // namespace
}  // namespace pompel::testing
