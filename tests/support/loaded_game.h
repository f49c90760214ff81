#pragma once
// A game loaded on the scripted platform and showing its title. The title
// leaves the drawing state every shift frame starts from: white 9 pt plain
// text, 1-pixel lines, no fill.

#include <cstdint>
#include <utility>
#include <vector>

#include "shell/form.h"
#include "support/bicycle_pick.h"
#include "support/scripted_platform.h"

namespace pompel::testing {

struct LoadedGame {
    // The numbers are answered in turn: the bicycle pick first, then the
    // customers' wishes.
    explicit LoadedGame(std::vector<float> random_numbers = {sporty_frame}, std::uint32_t start_tick = 1000)
        : platform(start_tick) {
        platform.random_numbers = std::move(random_numbers);
        platform.set_event_sink(form);
        form.load();
    }
    LoadedGame(const LoadedGame&) = delete;
    LoadedGame& operator=(const LoadedGame&) = delete;

    Surface& surface() { return platform.surface(); }

    ScriptedPlatform platform;
    Form form{platform};
};

}  // namespace pompel::testing
