// A gamepad on the desktop, as SDL's virtual joystick: plugged in while the
// game runs, its buttons through the keyboard's rules (Start and Back act on
// release as Space and Esc do, A grips, B hands back), its trigger and stick
// moving the handle, and, pulled out, letting go of what it held. SDL does
// not read a pad by itself here: the platform must, as it waits.

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <optional>
#include <vector>

#include "platform/desktop/desktop_platform.h"
#include "release_recorder.h"
#include "platform/pointer_rows.h"
#include "support/shared_font.h"
#include "support/virtual_pad.h"

namespace pompel {
namespace {

using Recorder = testing::ReleaseRecorder;

class SdlPads : public ::testing::Test {
protected:
    SdlPads() {
        // A window without a display, and no sound card needed.
        setenv("SDL_VIDEODRIVER", "offscreen", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        // SDL hears pads only while one of its windows has the keyboard
        // focus, which an offscreen window never gets.
        setenv("SDL_JOYSTICK_ALLOW_BACKGROUND_EVENTS", "1", 1);
    }

    void SetUp() override {
        platform_.emplace(testing::shared_glyphs(), 1);
        platform_->set_event_sink(sink_);
        platform_->dispatch(0);
        plug_in();
    }

    void TearDown() override {
        if (pad_) pull_out();
    }

    void plug_in() {
        device_ = testing::plug_in_virtual_pad("test pad");
        ASSERT_GE(device_, 0) << SDL_GetError();
        pad_ = SDL_JoystickOpen(device_);
        ASSERT_NE(pad_, nullptr) << SDL_GetError();
        // A trigger at rest is at the joystick axis's least value.
        SDL_JoystickSetVirtualAxis(pad_, SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MIN);
        settle();
    }

    void pull_out() {
        SDL_JoystickClose(pad_);
        pad_ = nullptr;
        SDL_JoystickDetachVirtual(device_);
        settle();
    }

    // Dispatches a few times, as frames of a shift would.
    void settle() {
        for (int i = 0; i < 3; ++i) platform_->dispatch(1);
    }

    void button(SDL_GameControllerButton b, bool down) {
        SDL_JoystickSetVirtualButton(pad_, b, down ? SDL_PRESSED : SDL_RELEASED);
        platform_->dispatch(1);
    }
    void tap(SDL_GameControllerButton b) {
        button(b, true);
        button(b, false);
    }
    // An axis, from -1 to 1 over the joystick's range.
    double handle_for_axis(SDL_GameControllerAxis axis, double value) {
        SDL_JoystickSetVirtualAxis(pad_, axis, static_cast<Sint16>(value < 0 ? value * 32768 : value * 32767));
        platform_->dispatch(1);
        return platform_->pointer_client_y();
    }

    std::optional<DesktopPlatform> platform_;
    Recorder sink_;
    int device_ = -1;
    SDL_Joystick* pad_ = nullptr;
};

TEST_F(SdlPads, StartAndBackActOnReleaseAsSpaceAndEsc) {
    button(SDL_CONTROLLER_BUTTON_START, true);
    EXPECT_TRUE(sink_.released.empty());
    button(SDL_CONTROLLER_BUTTON_START, false);
    tap(SDL_CONTROLLER_BUTTON_BACK);
    tap(SDL_CONTROLLER_BUTTON_Y);  // not the game's
    EXPECT_EQ(sink_.released, (std::vector<std::int32_t>{key_space, key_escape}));
}

TEST_F(SdlPads, ATriggerStrokeWithAHeldThenB) {
    // Read once as it is, then moved: let go is the top, fully pressed the bottom.
    platform_->pointer_client_y();
    EXPECT_EQ(handle_for_axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -0.5), handle_top_row + 53);
    EXPECT_EQ(handle_for_axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, -1), handle_top_row);
    button(SDL_CONTROLLER_BUTTON_A, true);
    EXPECT_TRUE(platform_->poll_key(PolledKey::grip));
    EXPECT_EQ(handle_for_axis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1), handle_bottom_row);
    EXPECT_TRUE(platform_->poll_key(PolledKey::grip));
    button(SDL_CONTROLLER_BUTTON_A, false);
    EXPECT_FALSE(platform_->poll_key(PolledKey::grip));
    EXPECT_FALSE(platform_->poll_key(PolledKey::hand_back));
    tap(SDL_CONTROLLER_BUTTON_B);
    EXPECT_TRUE(platform_->poll_key(PolledKey::hand_back));
    EXPECT_FALSE(platform_->poll_key(PolledKey::hand_back));
}

TEST_F(SdlPads, TheStickUpAndDownOutsideItsDeadZone) {
    platform_->pointer_client_y();
    EXPECT_EQ(handle_for_axis(SDL_CONTROLLER_AXIS_LEFTY, 1), handle_bottom_row);
    EXPECT_EQ(handle_for_axis(SDL_CONTROLLER_AXIS_LEFTY, 0.1), handle_bottom_row);
    EXPECT_EQ(handle_for_axis(SDL_CONTROLLER_AXIS_LEFTY, -1), handle_top_row);
}

TEST_F(SdlPads, APadPulledOutLetsGoAndOnePluggedInWorksAtOnce) {
    button(SDL_CONTROLLER_BUTTON_A, true);
    button(SDL_CONTROLLER_BUTTON_START, true);
    EXPECT_TRUE(platform_->poll_key(PolledKey::grip));
    pull_out();
    EXPECT_FALSE(platform_->poll_key(PolledKey::grip));
    plug_in();
    tap(SDL_CONTROLLER_BUTTON_BACK);
    EXPECT_EQ(sink_.released, (std::vector<std::int32_t>{key_escape}));
}

// On the idle title the game waits for events without a deadline: a pad's
// Start, pressed and let go during the wait, still reaches it. Should it
// never, a timer ends the wait in 10 s.
struct Timed {
    SDL_Joystick* pad;
    bool given_up = false;
};

Uint32 press_start(Uint32, void* timed) {
    SDL_JoystickSetVirtualButton(static_cast<Timed*>(timed)->pad, SDL_CONTROLLER_BUTTON_START, SDL_PRESSED);
    return 0;
}
Uint32 release_start(Uint32, void* timed) {
    SDL_JoystickSetVirtualButton(static_cast<Timed*>(timed)->pad, SDL_CONTROLLER_BUTTON_START, SDL_RELEASED);
    return 0;
}
Uint32 give_up(Uint32, void* timed) {
    static_cast<Timed*>(timed)->given_up = true;
    SDL_Event event{};
    event.type = SDL_USEREVENT;
    SDL_PushEvent(&event);
    return 0;
}

TEST_F(SdlPads, TheIdleTitleHearsStart) {
    ASSERT_EQ(SDL_InitSubSystem(SDL_INIT_TIMER), 0) << SDL_GetError();
    Timed timed{pad_};
    const SDL_TimerID timers[] = {
        SDL_AddTimer(150, press_start, &timed),
        SDL_AddTimer(300, release_start, &timed),
        SDL_AddTimer(10000, give_up, &timed),
    };
    while (sink_.released.empty() && !timed.given_up) platform_->dispatch(forever);
    for (const SDL_TimerID timer : timers) SDL_RemoveTimer(timer);
    SDL_QuitSubSystem(SDL_INIT_TIMER);
    EXPECT_EQ(sink_.released, (std::vector<std::int32_t>{key_space}));
}

}  // namespace
}  // namespace pompel
