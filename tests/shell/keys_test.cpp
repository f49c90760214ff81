// Space and Esc between the screens: leaving a shift, the end of its time,
// the last frame's wait, and the keys that do nothing.

#include <gtest/gtest.h>

#include <vector>

#include "shell/screens.h"

namespace pompel::testing {
namespace {

// Every customer wants hard tyres, so a plan's takings are known.
const std::vector<float> all_hard = wishes({0, 0, 0, 0, 0, 0, 0, 0, 0, 0});
const std::vector<Bicycle> earn_100 = {{0, 500}};

TEST(EscInPlay, FinishesTheFrameThenShowsTheTitleAndKeepsTheHighScore) {
    ShiftGame game(1000, all_hard);
    game.hands = [&](int) { return pump_to_plan(game.last(), earn_100); };
    game.after_frame = [&](const Frame& f) {
        if (f.vars.frames_left == 800) game.release(key_escape, 5);
        return false;
    };
    EXPECT_FALSE(game.play());

    ASSERT_EQ(game.frames.size(), 100u) << "no frame after the one whose wait heard Esc";
    const ShiftVars& last = game.last();
    EXPECT_EQ(last.frames_left, 800);
    EXPECT_EQ(last.takings, 100);
    EXPECT_GT(game.platform.now() - last.frame_start, 66u) << "the frame's wait was cut short";
    EXPECT_EQ(game.releases.back().found, ScreenState::play);
    EXPECT_EQ(game.state(), ScreenState::title);
    EXPECT_EQ(game.form.form_state().high_score, 0);
    EXPECT_TRUE(same_picture(fresh_title(), snapshot(game.platform.surface()), "esc-in-play"));
}

TEST(TimeUp, ShowsTheBannerAndRaisesTheHighScoreOnlyWhenBeaten) {
    struct Shift {
        std::vector<Bicycle> plan;
        int takings;
        int high_score;
    };
    const Shift shifts[] = {
        {{{0, 250}}, 50, 50},   // the first beats 0
        {{{0, 50}}, 10, 50},    // less: kept
        {{{0, -46}}, -10, 50},  // in debt: kept
        {{{0, 500}}, 100, 100},  // more: raised
    };
    ShiftGame game(1000, all_hard);
    Image last_frame;
    game.after_frame = [&](const Frame& f) {
        if (f.vars.frames_left == 0) last_frame = snapshot(game.platform.surface());
        return false;
    };
    for (const Shift& s : shifts) {
        SCOPED_TRACE(::testing::Message() << "takings " << s.takings);
        game.hands = [&](int) { return pump_to_plan(game.last(), s.plan); };
        game.play();
        EXPECT_EQ(game.frames.size() - game.shift_begin(), 900u);
        EXPECT_EQ(game.state(), ScreenState::over);
        EXPECT_EQ(game.last().takings, s.takings);
        EXPECT_EQ(game.form.form_state().high_score, s.high_score);

        // The banner goes over the last frame, in yellow with its olive shadow.
        const Image shown = snapshot(game.platform.surface());
        EXPECT_TRUE(differ_only_inside(last_frame, shown, banner_box, "banner"));
        EXPECT_TRUE(any_pixel(shown, banner_box, Colour{255, 255, 0}));
        EXPECT_TRUE(any_pixel(shown, banner_box, Colour{128, 128, 0}));

        // Space shows the title with the high score of the run.
        game.release(key_space);
        game.run();
        EXPECT_EQ(game.state(), ScreenState::title);
        EXPECT_TRUE(differ_only_inside(fresh_title(), snapshot(game.platform.surface()), high_score_line,
                                       "title-high-score"));
    }
}

TEST(LastFrame, SpaceInItsWaitShowsTheTitleAndEscDoesNothing) {
    struct Case {
        const char* key_name;
        std::int32_t key;
        ScreenState ends_on;
        int high_score;
    };
    for (const Case c : {Case{"Space", key_space, ScreenState::title, 0}, Case{"Esc", key_escape, ScreenState::over, 100}}) {
        SCOPED_TRACE(c.key_name);
        ShiftGame game(1000, all_hard);
        game.hands = [&](int) { return pump_to_plan(game.last(), earn_100); };
        game.after_frame = [&](const Frame& f) {
            if (f.vars.frames_left == 0) game.release(c.key, 5);
            return false;
        };
        game.play();
        ASSERT_EQ(game.frames.size(), 900u);
        EXPECT_EQ(game.last().takings, 100);
        EXPECT_EQ(game.releases.back().found, ScreenState::over);
        EXPECT_EQ(game.state(), c.ends_on);
        EXPECT_EQ(game.form.form_state().high_score, c.high_score);
        const Image shown = snapshot(game.platform.surface());
        if (c.ends_on == ScreenState::title) {
            // No banner over it and the high score line still at 0.
            EXPECT_TRUE(same_picture(fresh_title(), shown, "space-in-last-frame"));
        } else {
            EXPECT_TRUE(any_pixel(shown, banner_box, Colour{255, 255, 0}));
        }
    }
}

TEST(Keys, SpaceDuringAShiftDoesNothing) {
    ShiftGame game;
    game.after_frame = [&](const Frame& f) {
        if (f.vars.frames_left == 500) game.release(key_space, 5);
        return false;
    };
    game.play();
    EXPECT_EQ(game.frames.size(), 900u);
    EXPECT_EQ(game.releases.back().found, ScreenState::play);
    EXPECT_EQ(game.releases.back().after, ScreenState::play);
    EXPECT_EQ(game.state(), ScreenState::over);
}

TEST(Keys, EscWhileOverDoesNothingThenSpaceAndEscSayGoodbye) {
    ShiftGame game;
    game.play();
    ASSERT_EQ(game.state(), ScreenState::over);
    const Image banner = snapshot(game.platform.surface());

    game.release(key_escape);
    EXPECT_FALSE(game.run()) << "the program ended";
    EXPECT_EQ(game.state(), ScreenState::over);
    EXPECT_TRUE(same_picture(banner, snapshot(game.platform.surface()), "esc-while-over"));

    game.release(key_space);
    game.run();
    EXPECT_EQ(game.state(), ScreenState::title);
    game.release(key_escape);
    EXPECT_TRUE(game.run()) << "the farewell did not end the program";
    EXPECT_EQ(game.state(), ScreenState::exit);
    EXPECT_EQ(game.frames.size(), 900u);
}

TEST(Keys, OtherKeysAreIgnoredOnEveryScreen) {
    ShiftGame game;
    const Image title = snapshot(game.platform.surface());
    for (const std::int32_t key : {88, 90, 13, 32 + 256, 27 + 65536}) game.release(key);
    game.run();
    EXPECT_EQ(game.state(), ScreenState::title);
    EXPECT_TRUE(game.frames.empty());
    EXPECT_TRUE(same_picture(title, snapshot(game.platform.surface()), "other-keys-on-title"));

    game.after_frame = [&](const Frame& f) {
        if (f.vars.frames_left == 800) game.release(65, 5);
        return false;
    };
    game.play();
    EXPECT_EQ(game.frames.size(), 900u);
    EXPECT_EQ(game.releases.back().after, ScreenState::play);
}

}  // namespace
}  // namespace pompel::testing
