#include "support/expected_screens.h"

#include <stdexcept>

#include "platform/platform.h"
#include "support/loaded_game.h"
#include "support/surface_image.h"

namespace pompel::e2e {

namespace {

// The random number that makes a fresh run pick each title's bicycle.
constexpr std::array<float, 2> bicycle_pick = {testing::town_frame, testing::sporty_frame};

testing::Image fresh_title(float pick) {
    testing::LoadedGame game({pick});
    return testing::snapshot(game.surface());
}

}  // namespace

const std::array<testing::Image, 2>& fresh_titles() {
    static const std::array<testing::Image, 2> titles = {fresh_title(bicycle_pick[0]), fresh_title(bicycle_pick[1])};
    return titles;
}

int which_title(const testing::Image& shot) {
    for (std::size_t i = 0; i < fresh_titles().size(); ++i)
        if (shot == fresh_titles()[i]) return static_cast<int>(i);
    return -1;
}

TitleWithScore title_after_one_sale(int title_index, int tyre_kind, int stroke) {
    constexpr std::uint32_t start = 1000;
    // The first bicycle's wish is the integer part of r * 3.
    testing::LoadedGame game({bicycle_pick.at(static_cast<std::size_t>(title_index)),
                              (static_cast<float>(tyre_kind) + 0.5f) / 3.0f},
                             start);
    testing::ScriptedPlatform& platform = game.platform;
    const Form& form = game.form;
    // The first bicycle stops at the pump in frame 7. Grip at the top in
    // frame 10, push down by `stroke` in frame 12, let go, hand back in 30.
    platform.pointer = [=](int frame) { return frame < 12 ? 172.0 : 172.0 + stroke; };
    platform.keys = [](PolledKey key, int frame) {
        return key == PolledKey::grip ? frame >= 10 && frame <= 20 : frame == 30;
    };
    // Space opens the shop; well after its 900 frames Space leaves the banner.
    platform.release_key_at(start + 10, key_space);
    platform.release_key_at(start + 10 + 120000, key_space);
    platform.run_script();
    if (form.form_state().state != ScreenState::title || form.form_state().high_score <= 0)
        throw std::logic_error("the scripted shift did not end on the title with a high score");
    return {testing::snapshot(platform.surface()), form.form_state().high_score};
}

}  // namespace pompel::e2e
