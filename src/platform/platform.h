#pragma once
// The seam between the game and whatever gives it a window. The game core
// sees only this class; the desktop build implements it on SDL2, the tests
// with a scripted clock, keyboard and pointer.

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

// Where window events go. The form implements it.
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

    // The retained image. Drawn by the game, presented by dispatch.
    virtual Surface& surface() = 0;
    // Where events are delivered. Must be set before the first dispatch.
    virtual void set_event_sink(EventSink& sink) = 0;

    // Window set-up, called once by the load handler in this order.
    virtual void set_caption(const std::string& utf8) = 0;
    virtual void set_client_size(int width, int height) = 0;
    virtual void show() = 0;

    // Milliseconds since some start, wrapping at 2^32. Take differences of
    // two ticks as unsigned 32-bit numbers.
    virtual std::uint32_t tick() = 0;
    // True when the key is down now or was pressed since the previous poll
    // of the same key; the poll forgets the press.
    virtual bool poll_key(PolledKey key) = 0;
    // The picture row the pointer is over, wherever the pointer is (above
    // the picture it is negative, below it beyond the height), whatever the
    // scale the window or page shows the picture at (pointer_rows.h).
    virtual double pointer_client_y() = 0;

    // Handles every pending event (key releases and close requests go to the
    // sink), then presents the retained image if it changed or the window
    // was exposed. When no event is pending, sleeps until one arrives or
    // timeout_ms pass. Never spins.
    virtual void dispatch(std::uint32_t timeout_ms) = 0;

    // A short beep that never holds up the caller; silent without audio.
    virtual void beep() = 0;
    // Seeds the random source from the clock.
    virtual void randomize() = 0;
    // The next random number r, uniform, 0 <= r < 1.
    virtual float next_random() = 0;
    // Raises the window's close request (the sink's close_requested).
    virtual void close_window() = 0;
    // Ends the process at once with status 0. Does not return.
    [[noreturn]] virtual void terminate() = 0;
};

}  // namespace pompel
