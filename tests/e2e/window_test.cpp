// The game's window as the X server sees it, and the title on it.

#include <thread>

#include "game_on_xvfb.h"
#include "proc_stats.h"

namespace pompel::e2e {
namespace {

class TitleWindow : public GameOnXvfb {};

TEST_F(TitleWindow, HasTheCaptionAFixedSizeAndItsIcon) {
    launch();
    EXPECT_EQ(window_name(game().display(), game().window()), "ぽこりん\u3000ぺたらん");

    const Placement client = game().placement();
    EXPECT_EQ(client.width, 256);
    EXPECT_EQ(client.height, 424);
    // Centred on the 1024 x 768 screen; with no window manager there is no frame.
    EXPECT_EQ(client.x, (1024 - 256) / 2);
    EXPECT_EQ(client.y, (768 - 424) / 2);

    // Not resizable: the window manager is told the smallest and largest
    // sizes are both the client size.
    const std::optional<SizeLimits> hints = size_limits(game().display(), game().window());
    ASSERT_TRUE(hints);
    ASSERT_TRUE(hints->has_min);
    ASSERT_TRUE(hints->has_max);
    EXPECT_EQ(hints->min_width, 256);
    EXPECT_EQ(hints->max_width, 256);
    EXPECT_EQ(hints->min_height, 424);
    EXPECT_EQ(hints->max_height, 424);

    // The frame may be moved and closed, but offers no minimise, maximise
    // or resize: Motif function bits 0 (all), 1 (resize), 3 and 4.
    const std::vector<long> motif = long_property(game().display(), game().window(), "_MOTIF_WM_HINTS");
    ASSERT_GE(motif.size(), 2u);
    ASSERT_TRUE(motif[0] & 1) << "the functions field is not in use";
    EXPECT_EQ(motif[1] & (1 | 2 | 8 | 16), 0) << "functions " << motif[1];

    const std::vector<long> icon = long_property(game().display(), game().window(), "_NET_WM_ICON");
    ASSERT_GE(icon.size(), 2u);
    EXPECT_EQ(icon[0], 32);
    EXPECT_EQ(icon[1], 32);
    EXPECT_EQ(icon.size(), 2u + 32 * 32);
}

// A window larger than the screen, along either way, starts at the
// screen's edge there, so that its top can still be reached; along a way
// it fits, it stays centred.
TEST_F(TitleWindow, LargerThanTheScreenStartsAtItsTopLeft) {
    struct Case {
        const char* what;
        std::string screen;
        int scale;
        int x, y;  // where the client area's top-left should be
    };
    const Case cases[] = {
        {"a 200 x 300 screen", "200x300x24", 1, 0, 0},
        {"scale 4 on a 640 x 480 screen", "640x480x24", 4, 0, 0},
        {"a screen wide enough but too low", "1024x400x24", 1, (1024 - 256) / 2, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SessionSetup setup;
        setup.screen = c.screen;
        setup.scale = c.scale;
        setup.args = {"--scale", std::to_string(c.scale)};
        launch(setup);
        const Placement client = game().placement();
        EXPECT_EQ(client.x, c.x);
        EXPECT_EQ(client.y, c.y);
        EXPECT_EQ(client.width, 256 * c.scale);
        EXPECT_EQ(client.height, 424 * c.scale);
        TearDown();
    }
}

TEST_F(TitleWindow, ShowsTheTitleTheGameDraws) {
    launch();
    // One of the two bicycles, exactly, pixel for pixel.
    EXPECT_GE(expect_fresh_title(), 0);
}

TEST_F(TitleWindow, ClosingEndsTheGameAtOnce) {
    launch();
    ASSERT_GE(expect_fresh_title(), 0);
    close_and_expect_prompt_exit();
}

// The handle reads the pointer when a frame asks, so the X server is asked
// for no motion events: a mouse reports 125 times a second or more, and each
// event would wake the game. On the idle title nothing else wakes it.
TEST_F(TitleWindow, PointerMotionDoesNotWakeTheGame) {
    launch();
    ASSERT_GE(expect_fresh_title(), 0);
    constexpr int moves = 100;
    const pid_t pid = game().game().pid();
    const long long before = voluntary_switches(pid);
    for (int i = 0; i < moves; ++i) {
        // Up and down the window's middle, never crossing its edge.
        game().pointer_to_row(20 + (i * 37) % 380, PointerMove::xtest);
        std::this_thread::sleep_for(milliseconds(2));
    }
    std::this_thread::sleep_for(milliseconds(100));
    const long long woken = voluntary_switches(pid) - before;
    EXPECT_LT(woken, moves / 10) << "the game woke " << woken << " times for " << moves << " pointer moves";
    EXPECT_TRUE(game().game().running());
}

}  // namespace
}  // namespace pompel::e2e
