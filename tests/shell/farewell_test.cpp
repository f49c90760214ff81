// Leaving: the farewell after Esc on the title, and the close box, which
// ends the program at once wherever it is.

#include <gtest/gtest.h>

#include <functional>

#include "shell/screens.h"
#include "support/by_case_name.h"

namespace pompel::testing {
namespace {

TEST(Farewell, ShowsItsTextsAndClosesTheWindowAfterMoreThanTwoSeconds) {
    ShiftGame game;
    const std::uint32_t esc_at = game.platform.now() + 10;
    game.release(key_escape);
    // Keys during the farewell find it and do nothing.
    game.release(key_space, 500);
    game.release(key_escape, 1000);
    game.release(key_space, 2000);

    EXPECT_TRUE(game.run()) << "the program did not end";
    EXPECT_TRUE(game.platform.close_window_called);
    EXPECT_GT(game.platform.now() - esc_at, 2000u);
    EXPECT_LT(game.platform.now() - esc_at, 2100u);
    EXPECT_EQ(game.state(), ScreenState::exit);
    EXPECT_TRUE(game.frames.empty()) << "a key during the farewell started a shift";
    ASSERT_EQ(game.releases.size(), 4u);
    for (std::size_t i = 1; i < 4; ++i) {
        EXPECT_EQ(game.releases[i].found, ScreenState::exit);
        EXPECT_EQ(game.releases[i].after, ScreenState::exit);
    }

    // "毎度、おおきに。" large at the top left, the sign-off small at the
    // bottom right, in white, on a cleared screen.
    const Image shown = snapshot(game.platform.surface());
    constexpr Box thanks{0, 0, 140, 20};
    constexpr Box sign_off{159, 411, 255, 423};
    const Colour white{255, 255, 255};
    EXPECT_TRUE(any_pixel(shown, thanks, white));
    EXPECT_TRUE(any_pixel(shown, sign_off, white));
    int stray = 0;
    for (int y = 0; y < shown.height; ++y) {
        for (int x = 0; x < shown.width; ++x) {
            if (thanks.contains(x, y) || sign_off.contains(x, y)) continue;
            if (shown.pixels[static_cast<std::size_t>(y * shown.width + x)] != Colour{}.argb()) ++stray;
        }
    }
    EXPECT_EQ(stray, 0) << "pixels drawn outside the two texts";
}

// Closing the window: the program ends at the tick of the request.
struct CloseCase {
    const char* name;
    // Scripts the game up to the moment and returns the tick of the close.
    std::function<std::uint32_t(ShiftGame&)> arrange;
    std::size_t frames;  // frames drawn by then
};

class CloseBox : public ::testing::TestWithParam<CloseCase> {};

TEST_P(CloseBox, EndsTheProgramAtOnce) {
    ShiftGame game;
    const std::uint32_t close_tick = GetParam().arrange(game);
    EXPECT_TRUE(game.run()) << "the program did not end";
    EXPECT_EQ(game.platform.now(), close_tick) << "it went on after the close request";
    EXPECT_FALSE(game.platform.close_window_called) << "it closed by the farewell instead";
    EXPECT_EQ(game.frames.size(), GetParam().frames);
}

INSTANTIATE_TEST_SUITE_P(
    Moments, CloseBox,
    ::testing::Values(
        CloseCase{"OnTheTitle",
                  [](ShiftGame& g) {
                      g.platform.close_at(g.platform.now() + 50);
                      return g.platform.now() + 50;
                  },
                  0},
        CloseCase{"DuringAShift",
                  [](ShiftGame& g) {
                      const std::uint32_t start = g.platform.now() + 10;
                      // Frame 399 starts at 399 * 67 ms; the close comes during its wait.
                      const std::uint32_t at = start + 399 * 67 + 20;
                      g.release(key_space);
                      g.platform.close_at(at);
                      return at;
                  },
                  400},
        CloseCase{"WhileTheBannerShows",
                  [](ShiftGame& g) {
                      g.play();
                      g.platform.close_at(g.platform.now() + 50);
                      return g.platform.now() + 50;
                  },
                  900},
        CloseCase{"DuringTheFarewell",
                  [](ShiftGame& g) {
                      const std::uint32_t at = g.platform.now() + 1010;
                      g.release(key_escape);
                      g.platform.close_at(at);
                      return at;
                  },
                  0}),
    ByCaseName());

}  // namespace
}  // namespace pompel::testing
