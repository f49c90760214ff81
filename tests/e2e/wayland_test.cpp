// The game on native Wayland, through weston: the title shows, Space opens
// the shop, X and the pointer pump, Esc and Esc end it well. A window that
// gets nothing to draw on says so and ends.

#include <gtest/gtest.h>

#include "support/artifacts.h"
#include "support/expected_screens.h"
#include "game_screen.h"
#include "game_session.h"
#include "weston_session.h"

namespace pompel::e2e {
namespace {

constexpr milliseconds timeout(10000);

class OnWayland : public ::testing::Test {
protected:
    // The game's picture within weston's output, once it equals `wanted`.
    std::optional<testing::Image> wait_for(const std::function<bool(const testing::Image&)>& wanted) {
        std::optional<testing::Image> seen;
        const bool ok = poll_until(
            [&] {
                const std::optional<testing::Image> output = weston_.output_shot();
                if (!output) return false;
                seen = region(*output, at_.x, at_.y, Surface::width, Surface::height);
                return wanted(*seen);
            },
            timeout);
        if (ok) return seen;
        if (const std::optional<testing::Image> output = weston_.output_shot()) testing::keep_image(*output, "output");
        return std::nullopt;
    }
    // Where in weston's output the title is shown, and which of the two.
    int find_title() {
        int which = -1;
        poll_until(
            [&] {
                const std::optional<testing::Image> output = weston_.output_shot();
                for (std::size_t i = 0; output && i < fresh_titles().size(); ++i) {
                    if (const std::optional<Point> p = find_within(*output, fresh_titles()[i])) {
                        at_ = *p;
                        which = static_cast<int>(i);
                        return true;
                    }
                }
                return false;
            },
            timeout, milliseconds(50));
        return which;
    }
    void pointer_to_row(int row) const { weston_.pointer_to({at_.x + Surface::width / 2, at_.y + row}); }

    WestonSession weston_;
    Point at_{0, 0};
};

TEST_F(OnWayland, TheTitleShowsAndAShiftPlays) {
    ChildProcess& game = weston_.start_game(POMPEL_BINARY);
    const int title = find_title();
    ASSERT_GE(title, 0) << "the title never showed; the game said: " << game.stderr_text();
    // Over the game's window: weston gives it the keyboard and the pointer.
    pointer_to_row(screen::handle_top);
    weston_.tap(Key::space);
    ASSERT_TRUE(wait_for(screen::play_field)) << "no play field after Space";
    ASSERT_TRUE(wait_for([](const testing::Image& s) { return screen::tyre_kind_at_pump(s).has_value(); }))
        << "no bicycle came to the pump";

    // The handle follows the pointer over the window, and X pumps.
    pointer_to_row(300);
    ASSERT_TRUE(wait_for([](const testing::Image& s) { return screen::air_column_top(s) == 300; }))
        << "the handle did not follow the pointer";
    pointer_to_row(screen::handle_top);
    ASSERT_TRUE(wait_for([](const testing::Image& s) { return screen::air_column_top(s) == screen::handle_top; }))
        << "the handle did not come to the top";
    weston_.press(Key::grip_x);
    ASSERT_TRUE(wait_for(screen::grip_shown)) << "no grip arrow with X held";
    pointer_to_row(screen::handle_bottom);
    EXPECT_TRUE(wait_for([](const testing::Image& s) { return screen::gauge_bar_top(s).has_value(); }))
        << "the stroke pumped no air";
    weston_.release(Key::grip_x);

    weston_.tap(Key::escape);
    weston_.pointer_to(WestonSession::out_of_the_way);
    EXPECT_TRUE(wait_for([&](const testing::Image& s) { return which_title(s) == title; })) << "no title after Esc";
    weston_.tap(Key::escape);
    const std::optional<ExitStatus> status = game.wait_exit(timeout);
    ASSERT_TRUE(status) << "the game did not end after Esc, Esc";
    EXPECT_TRUE(status->ok()) << describe(*status) << "; the game said: " << game.stderr_text();
}

// SDL's hint from the environment outweighs the game's own: asked for
// Wayland's framebuffer, which does not exist, SDL gives the window nothing
// to draw on.
TEST_F(OnWayland, AWindowWithNothingToDrawOnSaysSoInOneLine) {
    ChildProcess& game = weston_.start_game(POMPEL_BINARY, {{"SDL_FRAMEBUFFER_ACCELERATION", "0"}});
    const std::optional<ExitStatus> status = game.wait_exit(timeout);
    ASSERT_TRUE(status) << "the game did not end";
    EXPECT_TRUE(status->exited && status->code == 1) << describe(*status);
    const std::vector<std::string> lines = lines_of(game.stderr_text());
    ASSERT_EQ(lines.size(), 1u) << game.stderr_text();
    EXPECT_NE(lines[0].find("the window has nothing to draw on"), std::string::npos) << lines[0];
}

}  // namespace
}  // namespace pompel::e2e
