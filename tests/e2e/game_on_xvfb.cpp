#include "game_on_xvfb.h"

#include "support/artifacts.h"

namespace pompel::e2e {

using testing::keep_image;
using testing::keep_mismatch;

void GameOnXvfb::expect_screen(const testing::Image& expected, const std::string& what) {
    std::optional<testing::Image> last;
    const bool shown = poll_until(
        [&] {
            last = game().shot();
            return last && *last == expected;
        },
        screen_timeout);
    if (shown) return;
    ADD_FAILURE() << "the screen never showed " << what;
    if (last) {
        keep_mismatch(expected, *last);
    } else {
        keep_image(expected, "expected");
    }
}

int GameOnXvfb::expect_fresh_title() {
    std::optional<testing::Image> last;
    int index = -1;
    poll_until(
        [&] {
            last = game().shot();
            return last && (index = which_title(*last)) >= 0;
        },
        screen_timeout);
    if (index >= 0) return index;
    ADD_FAILURE() << "the screen never equalled either title image";
    keep_image(fresh_titles()[0], "expected-0");
    keep_image(fresh_titles()[1], "expected-1");
    if (last) keep_image(*last, "actual");
    return -1;
}

testing::Image GameOnXvfb::wait_for(const std::function<bool(const testing::Image&)>& wanted,
                                    const std::string& what, milliseconds timeout, milliseconds step) {
    if (std::optional<testing::Image> shot = game().wait_for_screen(wanted, timeout, step)) return *shot;
    ADD_FAILURE() << "the screen never showed " << what;
    std::optional<testing::Image> last = game().shot();
    if (last) keep_image(*last, "actual");
    return last.value_or(testing::Image{});
}

void GameOnXvfb::open_shop() {
    shop_opened_ = Clock::now();
    game().tap(Key::space);
    wait_for(screen::play_field, "the play field after Space");
}

ExitStatus GameOnXvfb::expect_clean_exit(milliseconds within) {
    const std::optional<ExitStatus> status = game().game().wait_exit(within);
    if (!status) {
        ADD_FAILURE() << "the game was still running after " << within.count() << " ms";
        return {};
    }
    EXPECT_TRUE(status->ok()) << describe(*status) << "; the game said: " << game().game().stderr_text();
    return *status;
}

void GameOnXvfb::close_and_expect_prompt_exit() {
    const Clock::time_point asked = Clock::now();
    game().close();
    expect_clean_exit();
    EXPECT_LT(elapsed_ms(asked, game().game().ended()), 1500.0);
}

}  // namespace pompel::e2e
