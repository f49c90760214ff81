// Keys held while the keyboard focus moves to another program and back.
// Space and Esc act when they are let go, but only on a keystroke made in
// the game's window: pressed there, and let go there. A key let go in
// another window was that window's; a key pressed in another window and let
// go in ours was never the game's; a key pressed in ours, held while the
// focus went away and came back, and let go in ours, is the player's own.

#include <thread>
#include <vector>

#include "game_on_xvfb.h"
#include "support/by_case_name.h"

namespace pompel::e2e {
namespace {

enum class Step {
    press,            // the key goes down
    release,          // the key comes up
    focus_elsewhere,  // another program's window takes the keyboard focus
    focus_game,       // the game's window takes it back
    hold_on,          // a second passes: the key, if down, auto-repeats
};

enum class Start { title, shift };

struct FocusCase {
    const char* name;
    Start start;
    Key key;
    std::vector<Step> steps;
    bool acts;  // the steps end in what the key does; else the screen stays
};

void PrintTo(const FocusCase& c, std::ostream* out) { *out << c.name; }

// What the key does from the start screen has shown.
bool key_has_acted(Start start, Key key, const testing::Image& shot) {
    if (start == Start::shift) return which_title(shot) >= 0;  // Esc: back to the title
    if (key == Key::space) return screen::play_field(shot);    // Space: a shift
    return which_title(shot) < 0 && !screen::play_field(shot);  // Esc: the farewell
}

bool start_screen(Start start, const testing::Image& shot) {
    return start == Start::shift ? screen::play_field(shot) : which_title(shot) >= 0;
}

// Long enough for a handful of frames: what a key does shows in the next.
constexpr milliseconds settle(200);
// Longer than the server's auto-repeat delay.
constexpr milliseconds past_auto_repeat(1000);
// How long a screen that should stay is watched.
constexpr milliseconds stays_for(700);

class KeysAcrossFocus : public GameOnXvfb, public ::testing::WithParamInterface<FocusCase> {
protected:
    void run(Step step, Key key) {
        switch (step) {
            case Step::press: game().press(key); break;
            case Step::release: game().release(key); break;
            case Step::focus_elsewhere: game().focus_elsewhere(); break;
            case Step::focus_game: game().focus_game(); break;
            case Step::hold_on: std::this_thread::sleep_for(past_auto_repeat); break;
        }
        std::this_thread::sleep_for(settle);
    }
};

TEST_P(KeysAcrossFocus, OnlyAKeystrokeMadeInTheGameActs) {
    const FocusCase& c = GetParam();
    launch();
    ASSERT_GE(expect_fresh_title(), 0);
    if (c.start == Start::shift) open_shop();
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        run(c.steps[i], c.key);
        if (i + 1 == c.steps.size()) break;
        // Nothing the key does may come before its last step.
        const std::optional<testing::Image> shot = game().shot();
        ASSERT_TRUE(shot && start_screen(c.start, *shot)) << "the screen changed after step " << i + 1;
    }

    const auto acted = [&](const testing::Image& shot) { return key_has_acted(c.start, c.key, shot); };
    if (c.acts) {
        wait_for(acted, "what the key does");
        return;
    }
    const bool left = poll_until(
        [&] {
            const std::optional<testing::Image> shot = game().shot();
            return !shot || !start_screen(c.start, *shot);
        },
        stays_for);
    ASSERT_FALSE(left) << "the screen changed, although the keystroke was not the game's";
    // A fresh keystroke in the game's window still acts.
    game().focus_game();
    game().tap(c.key);
    wait_for(acted, "what a fresh keystroke does");
}

using enum Step;

INSTANTIATE_TEST_SUITE_P(
    Cases, KeysAcrossFocus,
    ::testing::Values(
        FocusCase{"EscLetGoElsewhereLeavesTheShiftRunning", Start::shift, Key::escape,
                  {press, focus_elsewhere, release}, false},
        FocusCase{"SpaceLetGoElsewhereOpensNoShop", Start::title, Key::space, {press, focus_elsewhere, release},
                  false},
        FocusCase{"EscLetGoElsewhereSaysNoGoodbye", Start::title, Key::escape, {press, focus_elsewhere, release},
                  false},
        FocusCase{"EscHeldWhileAwayAndLetGoHereEndsTheShift", Start::shift, Key::escape,
                  {press, focus_elsewhere, focus_game, release}, true},
        FocusCase{"SpaceHeldWhileAwayAndLetGoHereOpensTheShop", Start::title, Key::space,
                  {press, focus_elsewhere, hold_on, focus_game, release}, true},
        FocusCase{"SpacePressedElsewhereAndLetGoHereOpensNoShop", Start::title, Key::space,
                  {focus_elsewhere, press, focus_game, release}, false},
        FocusCase{"SpacePressedElsewhereRepeatingHereOpensNoShop", Start::title, Key::space,
                  {focus_elsewhere, press, focus_game, hold_on, release}, false}),
    pompel::testing::ByCaseName());

}  // namespace
}  // namespace pompel::e2e
