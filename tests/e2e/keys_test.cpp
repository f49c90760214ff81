// Space and Esc between the screens, the farewell, and closing mid-shift.

#include "game_on_xvfb.h"

namespace pompel::e2e {
namespace {

class Keys : public GameOnXvfb {};

TEST_F(Keys, SpaceOpensTheShopAndEscReturnsToTheTitle) {
    launch();
    const int title = expect_fresh_title();
    ASSERT_GE(title, 0);
    open_shop();
    game().tap(Key::escape);
    // The same title as before, high score 0: a shift left early never counts.
    expect_screen(fresh_titles()[static_cast<std::size_t>(title)], "the title again after Esc");
    EXPECT_TRUE(game().game().running());
}

TEST_F(Keys, EscOnTheTitleSaysGoodbyeForMoreThanTwoSeconds) {
    launch();
    ASSERT_GE(expect_fresh_title(), 0);
    const Clock::time_point released = Clock::now();
    game().tap(Key::escape);
    wait_for([](const testing::Image& shot) { return which_title(shot) < 0; }, "the farewell");
    expect_clean_exit();
    const double shown = elapsed_ms(released, game().game().ended());
    EXPECT_GT(shown, 2000.0);
    EXPECT_LT(shown, 8000.0);
}

TEST_F(Keys, ClosingDuringAShiftEndsTheGameAtOnce) {
    launch();
    ASSERT_GE(expect_fresh_title(), 0);
    open_shop();
    close_and_expect_prompt_exit();
}

}  // namespace
}  // namespace pompel::e2e
