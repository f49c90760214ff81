// The desktop's keys where it hears no X11 key events (native Wayland, or an
// X server that reports auto-repeat as releases): SDL's own key events. When
// the window loses the focus with keys held, SDL makes up a key-up for each
// and queues them just before the focus loss, so both are taken off its
// queue together. Those key-ups were never the player's and must not act;
// a release the player made, before or after, still does.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <vector>

#include "platform/desktop/desktop_platform.h"
#include "release_recorder.h"
#include "support/shared_font.h"
#include "support/by_case_name.h"

namespace pompel {
namespace {

using Recorder = testing::ReleaseRecorder;

// What SDL queues.
enum class Sdl {
    space_down,
    space_up,
    escape_down,
    escape_up,
    x_down,
    x_up,
    focus_lost,
    focus_gained,
};

void push(Sdl what) {
    SDL_Event event{};
    const auto key = [&](Uint32 type, SDL_Keycode sym) {
        event.type = type;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = sym;
        event.key.keysym.scancode = SDL_GetScancodeFromKey(sym);
    };
    switch (what) {
        case Sdl::space_down: key(SDL_KEYDOWN, SDLK_SPACE); break;
        case Sdl::space_up: key(SDL_KEYUP, SDLK_SPACE); break;
        case Sdl::escape_down: key(SDL_KEYDOWN, SDLK_ESCAPE); break;
        case Sdl::escape_up: key(SDL_KEYUP, SDLK_ESCAPE); break;
        case Sdl::x_down: key(SDL_KEYDOWN, SDLK_x); break;
        case Sdl::x_up: key(SDL_KEYUP, SDLK_x); break;
        case Sdl::focus_lost:
        case Sdl::focus_gained:
            event.type = SDL_WINDOWEVENT;
            event.window.event = what == Sdl::focus_lost ? SDL_WINDOWEVENT_FOCUS_LOST : SDL_WINDOWEVENT_FOCUS_GAINED;
            break;
    }
    ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
}

class SdlKeys : public ::testing::Test {
protected:
    SdlKeys() {
        // A window without a display, and no sound card needed.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

    void SetUp() override {
        platform_.emplace(testing::shared_glyphs(), 1);
        platform_->set_event_sink(sink_);
        platform_->dispatch(0);  // whatever SDL queued for the new window
        sink_.released.clear();
    }

    // Queues the events of one batch, then has the platform dispatch them.
    void batch(const std::vector<Sdl>& events) {
        for (const Sdl e : events) push(e);
        platform_->dispatch(0);
    }

    std::optional<DesktopPlatform> platform_;
    Recorder sink_;
};

struct BatchCase {
    const char* name;
    std::vector<std::vector<Sdl>> batches;  // each taken off SDL's queue at once
    std::vector<std::int32_t> released;     // what reaches the game
};

void PrintTo(const BatchCase& c, std::ostream* out) { *out << c.name; }

class SdlBatches : public SdlKeys, public ::testing::WithParamInterface<BatchCase> {};

TEST_P(SdlBatches, OnlyTheReleasesThePlayerMadeAct) {
    for (const std::vector<Sdl>& events : GetParam().batches) batch(events);
    EXPECT_EQ(sink_.released, GetParam().released);
}

using enum Sdl;

INSTANTIATE_TEST_SUITE_P(
    Cases, SdlBatches,
    ::testing::Values(
        BatchCase{"ATap", {{space_down}, {space_up}}, {key_space}},
        BatchCase{"ATapInOneBatch", {{escape_down, escape_up}}, {key_escape}},
        BatchCase{"MadeUpAtAFocusLoss", {{space_down}, {space_up, focus_lost}}, {}},
        BatchCase{"EveryHeldKeyMadeUpAtAFocusLoss", {{space_down, escape_down}, {space_up, escape_up, focus_lost}}, {}},
        BatchCase{"ReleasedBeforeTheFocusWentInABatchOfItsOwn", {{space_down}, {space_up}, {focus_lost}}, {key_space}},
        BatchCase{"AFocusLossForgetsNothingThatFollows",
                  {{space_down}, {space_up, focus_lost, focus_gained, space_down, space_up}}, {key_space}},
        BatchCase{"ATapAfterTheFocusCameBack", {{space_down}, {space_up, focus_lost}, {focus_gained}, {space_down},
                                                {space_up}}, {key_space}}),
    pompel::testing::ByCaseName());

TEST_F(SdlKeys, XMadeUpAtAFocusLossGripsNoLonger) {
    batch({x_down});
    EXPECT_TRUE(platform_->poll_key(PolledKey::grip));
    batch({x_up, focus_lost});
    EXPECT_FALSE(platform_->poll_key(PolledKey::grip));
}

// A Space release runs a whole shift, which dispatches from inside: the
// inner dispatch goes on with the rest of the batch, in order, and nothing
// is handled twice; the made-up key-ups of a focus loss taken there do not
// act either.
TEST_F(SdlKeys, AShiftInsideAReleaseGoesOnWithTheBatch) {
    std::vector<std::int32_t> inside;
    sink_.on_release = [&](std::int32_t key_code) {
        if (key_code != key_space) return;
        const std::size_t before = sink_.released.size();
        platform_->dispatch(0);
        batch({escape_down});
        batch({escape_up, focus_lost});
        inside.assign(sink_.released.begin() + static_cast<std::ptrdiff_t>(before), sink_.released.end());
    };
    batch({space_down, space_up, escape_down, escape_up, x_down});
    EXPECT_EQ(sink_.released, (std::vector<std::int32_t>{key_space, key_escape}));
    EXPECT_EQ(inside, (std::vector<std::int32_t>{key_escape}));
}

}  // namespace
}  // namespace pompel
