#pragma once
// The fixture of the end-to-end tests: the real game on a private Xvfb,
// started by each test with the options it needs and torn down after it.

#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "support/expected_screens.h"
#include "game_screen.h"
#include "game_session.h"

namespace pompel::e2e {

// Generous: CI machines are small and busy. Nothing waits this long when
// the game behaves.
inline constexpr milliseconds screen_timeout(10000);
inline constexpr milliseconds exit_timeout(10000);

class GameOnXvfb : public ::testing::Test {
protected:
    void launch(const SessionSetup& setup = {}) { session_.emplace(POMPEL_BINARY, setup); }
    void TearDown() override { session_.reset(); }
    GameSession& game() { return *session_; }

    // Waits for the screen to equal `expected`. On failure the test fails
    // and the last shot and the expectation are kept as images.
    void expect_screen(const testing::Image& expected, const std::string& what);
    // Waits for one of the two fresh titles and says which (-1 on failure).
    int expect_fresh_title();
    // A shot that satisfies `wanted`; fails the test with the last shot kept.
    testing::Image wait_for(const std::function<bool(const testing::Image&)>& wanted, const std::string& what,
                            milliseconds timeout = screen_timeout, milliseconds step = milliseconds(5));
    // Space on the title, then the play field.
    void open_shop();
    Clock::time_point shop_opened() const { return shop_opened_; }
    // Waits for the game to end and checks it ended well, within `within`.
    ExitStatus expect_clean_exit(milliseconds within = exit_timeout);
    // Closes the window as a window manager would and checks that the game
    // ends well at once: well short of the farewell's 2 s.
    void close_and_expect_prompt_exit();

private:
    std::optional<GameSession> session_;
    Clock::time_point shop_opened_;  // when Space was last sent by open_shop
};

}  // namespace pompel::e2e
