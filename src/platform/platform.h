#pragma once
// The seam between the game and whatever gives it a window. The form
// (shell/) and the shift (shift/) see only this class. Three classes
// implement it:
//   - DesktopPlatform (desktop/), on SDL2, for the desktop's main.cpp;
//   - WebPlatform (web/), in a browser page, where the page's script fills
//     its event queue and dispatch sleeps through Asyncify (web_main.cpp);
//   - the tests' ScriptedPlatform (tests/support/), with a fake clock and
//     scripted keys and pointer, which plays a whole shift in milliseconds.
// Each process entry (or test) builds its platform, gives it the form as
// its event sink and runs it; from then on the form and the shift make the
// calls below, each named with its caller.

#include <cstdint>
#include <string>

#include "image/surface.h"
#include "platform/key_codes.h"

namespace pompel {

// Keys the game polls every frame.
enum class PolledKey {
    grip,     // X: grip the pump handle
    hand_back,  // Z: hand the bicycle back
};

// Where window events go. The form implements it; each platform calls it
// from inside its dispatch.
class EventSink {
public:
    virtual ~EventSink() = default;
    // A key was released. Called from dispatch; may re-enter dispatch.
    virtual void key_released(std::int32_t key_code) = 0;
    // The window was asked to close, by its close box or by close_window.
    virtual void close_requested() = 0;
};

// Wait without a deadline: dispatch sleeps until an event arrives.
inline constexpr std::uint32_t forever = UINT32_MAX;

class Platform {
public:
    virtual ~Platform() = default;

    // The retained image. Drawn by the form (the title, the farewell) and
    // by game_main (each frame), presented by dispatch.
    virtual Surface& surface() = 0;
    // Where events are delivered. Set by the process entry (or the test)
    // before the first dispatch.
    virtual void set_event_sink(EventSink& sink) = 0;

    // Window set-up, called once by the form's load handler in this order.
    virtual void set_caption(const std::string& utf8) = 0;
    virtual void set_client_size(int width, int height) = 0;
    virtual void show() = 0;

    // Milliseconds since some start, wrapping at 2^32. Take differences of
    // two ticks as unsigned 32-bit numbers. Read by game_main (each frame's
    // start and the frame-rate count) and by wait.
    virtual std::uint32_t tick() = 0;
    // True when the key is down now or was pressed since the previous poll
    // of the same key; the poll forgets the press. Polled by game_main:
    // once at the shift's start, to forget earlier presses, then once a
    // frame for each key.
    virtual bool poll_key(PolledKey key) = 0;
    // The picture row the pointer is over, wherever the pointer is (above
    // the picture it is negative, below it beyond the height), whatever the
    // scale the window or page shows the picture at (pointer_rows.h).
    // Read by game_main once a frame, for the pump handle.
    virtual double pointer_client_y() = 0;

    // Handles every pending event (key releases and close requests go to the
    // sink), then presents the retained image if it changed or the window
    // was exposed. When no event is pending, sleeps until one arrives or
    // timeout_ms pass. Never spins. Called by wait, in a shift's frames and
    // while the farewell shows.
    virtual void dispatch(std::uint32_t timeout_ms) = 0;

    // A short beep that never holds up the caller; silent without audio.
    // game_main beeps at each hand-back.
    virtual void beep() = 0;
    // Seeds the random source from the clock. The form's load handler.
    virtual void randomize() = 0;
    // The next random number r, uniform, 0 <= r < 1: the run's bicycle
    // frame (the form's load handler) and each customer's wish (game_main).
    virtual float next_random() = 0;
    // Raises the window's close request (the sink's close_requested). The
    // form, after the farewell.
    virtual void close_window() = 0;
    // Ends the process at once with status 0. Does not return. The form,
    // on a close request.
    [[noreturn]] virtual void terminate() = 0;
};

}  // namespace pompel
