// The conveyor: where each bicycle is drawn, frame by frame.

#include <gtest/gtest.h>

#include <vector>

#include "support/bicycle_pick.h"
#include "support/shift_game.h"

namespace pompel::testing {
namespace {

TEST(Conveyor, BringsABicycleInSevenFramesAndTheNextFourteenAfterTheHandBack) {
    constexpr int hand_back_frame = 8;
    ShiftGame game(1000, wishes({2, 1}));
    game.hands = [](int frame) { return Hands{383.0, false, frame == hand_back_frame}; };
    game.after_frame = [](const Frame& f) { return f.vars.frames_left == 900 - 25; };
    game.play();

    // The first frame already moves the start position past the exit.
    const std::vector<int> expected = {-44, -12, 20, 52, 84, 116, 148, 180,  // the first comes in
                                       212, 244, 276, 308, 340, 372, 404,    // handed back, it leaves
                                       -44, -12, 20, 52, 84, 116, 148, 180,  // the next comes in
                                       180, 180};                            // and waits
    std::vector<int> bike_x;
    std::vector<int> kinds;
    for (const Frame& f : game.frames) {
        bike_x.push_back(f.vars.bike_x);
        kinds.push_back(f.vars.tyre_kind);
    }
    EXPECT_EQ(bike_x, expected);
    EXPECT_EQ(game.frames[hand_back_frame + 14].vars.bike_x, 180);
    EXPECT_EQ(game.frames[hand_back_frame + 14].vars.at_pump, yes);
    EXPECT_EQ(game.frames[hand_back_frame + 13].vars.at_pump, no);
    // Each new bicycle brings a new wish.
    EXPECT_EQ(kinds[0], 2);
    EXPECT_EQ(kinds[14], 2);
    EXPECT_EQ(kinds[15], 1);
}

TEST(Conveyor, WishesSplitTheRandomRangeInThirds) {
    const struct {
        float r;
        int kind;
    } cases[] = {{0.0f, 0}, {0.33f, 0}, {0.34f, 1}, {0.66f, 1}, {0.67f, 2}, {0.99999994f, 2}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.r);
        ShiftGame game(1000, {sporty_frame, c.r});
        game.after_frame = [](const Frame&) { return true; };
        game.play();
        EXPECT_EQ(game.last().tyre_kind, c.kind);
        EXPECT_EQ(game.last().bike_x, -44);
    }
}

}  // namespace
}  // namespace pompel::testing
