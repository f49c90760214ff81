// A shift started from inside another: Space in the wait of a shift's last
// frame shows the title, and a second Space there starts a new shift while
// the first is still waiting out its frame. Whichever way the inner shift
// ends, the outer one was left for the title: it draws nothing more and
// credits nothing.

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

#include "draw/frame_tables.h"
#include "shell/screens.h"
#include "shell/title_picture.h"
#include "support/loaded_game.h"
#include "support/by_case_name.h"

namespace pompel::testing {
namespace {

// Every customer wants hard tyres, for longer than two shifts.
const std::vector<float> all_hard = wishes(std::vector<int>(100, 0));
const std::vector<Bicycle> earn_100 = {{0, 500}};  // the outer shift's plan
const std::vector<Bicycle> earn_50 = {{0, 250}};   // the inner shift's

// Frames in a whole shift. A game here draws no more than the outer shift
// and the inner one; a fault that keeps either going is stopped there.
constexpr std::size_t shift_frames = 900;

// The title of a run whose best shift earned 50 yen, drawn as the form
// draws it, over a loaded game's title.
Image title_after_earning_50() {
    LoadedGame game;
    draw_title(game.surface(), 50, frame_table_a);
    return snapshot(game.surface());
}

enum class InnerEnd { clock, esc, space_in_last_frame };

struct NestedCase {
    const char* name;
    InnerEnd inner_end;
    ScreenState ends_on;
    int high_score;
};

// Failure messages name the case.
void PrintTo(const NestedCase& c, std::ostream* os) { *os << c.name; }

class ShiftInsideAShift : public ::testing::TestWithParam<NestedCase> {};

TEST_P(ShiftInsideAShift, TheOuterShiftWasLeftAndDrawsAndCreditsNothing) {
    const NestedCase& c = GetParam();
    ShiftGame game(1000, all_hard);
    game.frame_limit = 2 * shift_frames;
    auto inner = [&] { return game.shift_begin() > 0; };
    game.hands = [&](int) { return pump_to_plan(game.last(), inner() ? earn_50 : earn_100); };
    Image inner_last_frame;
    game.after_frame = [&](const Frame& f) {
        if (!inner() && f.vars.frames_left == 0) {
            game.release(key_space, 5);   // the title
            game.release(key_space, 10);  // and at once a new shift
        }
        if (inner() && c.inner_end == InnerEnd::esc && f.vars.frames_left == 800) game.release(key_escape, 5);
        if (inner() && f.vars.frames_left == 0) {
            inner_last_frame = snapshot(game.platform.surface());
            if (c.inner_end == InnerEnd::space_in_last_frame) game.release(key_space, 5);
        }
        return false;
    };
    const bool ended = game.play();
    ASSERT_FALSE(game.ran_past_frame_limit()) << "the shifts ran on past " << game.frame_limit << " frames";
    EXPECT_FALSE(ended) << "the program ended";

    ASSERT_GE(game.releases.size(), 3u);
    const Release& outer_start = game.releases[0];
    const Release& to_title = game.releases[1];
    const Release& inner_start = game.releases[2];
    ASSERT_EQ(to_title.found, ScreenState::over);
    ASSERT_EQ(to_title.after, ScreenState::title);
    ASSERT_EQ(inner_start.found, ScreenState::title);
    ASSERT_EQ(game.shift_begin(), shift_frames) << "the outer shift did not run out";
    EXPECT_EQ(game.frames[899].vars.takings, 100);
    const std::size_t inner_frames = c.inner_end == InnerEnd::esc ? 100 : shift_frames;
    EXPECT_EQ(game.frames.size() - game.shift_begin(), inner_frames);
    EXPECT_EQ(game.last().takings, 50);

    // Once the inner shift's Space was handled, the outer shift's end drew
    // nothing more.
    const std::uint64_t drawings = game.platform.surface().version();
    EXPECT_EQ(inner_start.drawings_after, drawings) << "drawn over after the inner shift had ended";
    EXPECT_EQ(outer_start.drawings_after, drawings);
    EXPECT_EQ(game.state(), c.ends_on);
    EXPECT_EQ(game.form.form_state().high_score, c.high_score);

    const Image shown = snapshot(game.platform.surface());
    if (c.ends_on == ScreenState::title) {
        EXPECT_TRUE(same_picture(fresh_title(), shown, std::string("nested-") + c.name));
        return;
    }
    // The inner shift's banner over its last frame, and Space shows the
    // title with its takings as the high score.
    EXPECT_TRUE(differ_only_inside(inner_last_frame, shown, banner_box, "nested-banner"));
    EXPECT_TRUE(any_pixel(shown, banner_box, Colour{255, 255, 0}));
    game.release(key_space);
    game.run();
    ASSERT_FALSE(game.ran_past_frame_limit()) << "a shift started from the banner";
    EXPECT_EQ(game.state(), ScreenState::title);
    EXPECT_TRUE(same_picture(title_after_earning_50(), snapshot(game.platform.surface()), "nested-title"));
}

INSTANTIATE_TEST_SUITE_P(
    InnerShiftEnds, ShiftInsideAShift,
    ::testing::Values(NestedCase{"ByTheClock", InnerEnd::clock, ScreenState::over, 50},
                      NestedCase{"ByEsc", InnerEnd::esc, ScreenState::title, 0},
                      NestedCase{"BySpaceInItsLastFrame", InnerEnd::space_in_last_frame, ScreenState::title, 0}),
    ByCaseName());

}  // namespace
}  // namespace pompel::testing
