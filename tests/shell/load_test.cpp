// Start-up: the window, the bicycle of the run, and the title.

#include <gtest/gtest.h>

#include "draw/frame_tables.h"
#include "shell/screens.h"

namespace pompel::testing {
namespace {

TEST(Load, SetsTheWindowUpAndShowsTheTitle) {
    ShiftGame game;
    EXPECT_EQ(game.platform.caption, "ぽこりん\u3000ぺたらん");
    EXPECT_EQ(game.platform.client_width, 256);
    EXPECT_EQ(game.platform.client_height, 424);
    EXPECT_TRUE(game.platform.window_shown);
    EXPECT_EQ(game.form.form_state().high_score, 0);
    EXPECT_EQ(game.state(), ScreenState::title);
    // The name's blue shadow is on screen.
    const Image shown = snapshot(game.platform.surface());
    EXPECT_TRUE(any_pixel(shown, Box{61, 24, 200, 100}, Colour{127, 127, 255}));
}

TEST(Load, PicksTheBicycleFrameByTheRandomNumber) {
    const struct {
        float r;
        bool table_b;
    } cases[] = {{0.0f, true}, {0.25f, true}, {0.49999997f, true}, {0.5f, false}, {0.99999994f, false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.r);
        ShiftGame game(1000, {c.r});
        const FrameTable shape = game.form.form_state().bike_shape;
        const FrameTable expected = c.table_b ? FrameTable(frame_table_b) : FrameTable(frame_table_a);
        EXPECT_EQ(shape.data(), expected.data());
        EXPECT_EQ(shape.size(), expected.size());
    }
}

}  // namespace
}  // namespace pompel::testing
