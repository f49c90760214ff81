// The desktop's keys where it hears the X server's own key events. SDL's
// made-up key-ups at a focus loss never reach the keyboard on this path, so
// nothing in a batch that holds a focus loss is taken for one of them: a
// release the player made there counts. The events are put on SDL's queue
// as SDL passes the X server's on, for a window on a private Xvfb.

// GoogleTest before Xlib, whose macros (None, Bool) clash with its names.
#include <gtest/gtest.h>

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/Xlib.h>
#include <X11/keysym.h>

#include <cstdlib>
#include <optional>
#include <vector>

#include "platform/desktop/desktop_platform.h"
#include "release_recorder.h"
#include "support/shared_font.h"
#include "xvfb_server.h"

namespace pompel {
namespace {

using Recorder = testing::ReleaseRecorder;

class X11Keys : public ::testing::Test {
protected:
    X11Keys() {
        setenv("DISPLAY", xvfb_.display_name().c_str(), 1);
        setenv("SDL_VIDEODRIVER", "x11", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
    }

    void SetUp() override {
        platform_.emplace(testing::shared_glyphs(), 1);
        platform_->set_event_sink(sink_);
        platform_->show();
        platform_->dispatch(0);  // whatever the server sent the new window
        sink_.released.clear();
    }

    // A key event as SDL hands the X server's on: a window-system event.
    void push_x11_key(int type, KeySym symbol) {
        SDL_SysWMmsg msg{};
        SDL_VERSION(&msg.version);
        msg.subsystem = SDL_SYSWM_X11;
        XEvent& x = msg.msg.x11.event;
        x.type = type;
        x.xkey.display = xvfb_.display();
        x.xkey.keycode = XKeysymToKeycode(x.xkey.display, symbol);
        SDL_Event event{};
        event.type = SDL_SYSWMEVENT;
        event.syswm.msg = &msg;
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();  // SDL copies the message
    }

    static void push_focus_lost() {
        SDL_Event event{};
        event.type = SDL_WINDOWEVENT;
        event.window.event = SDL_WINDOWEVENT_FOCUS_LOST;
        ASSERT_EQ(SDL_PushEvent(&event), 1) << SDL_GetError();
    }

    e2e::XvfbServer xvfb_;
    std::optional<DesktopPlatform> platform_;
    Recorder sink_;
};

TEST_F(X11Keys, AReleaseInTheBatchOfAFocusLossCounts) {
    push_x11_key(KeyPress, XK_space);
    platform_->dispatch(0);
    push_x11_key(KeyRelease, XK_space);
    push_focus_lost();
    platform_->dispatch(0);
    EXPECT_EQ(sink_.released, std::vector<std::int32_t>{key_space});
}

}  // namespace
}  // namespace pompel
