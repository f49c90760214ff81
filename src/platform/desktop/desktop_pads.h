#pragma once
// The gamepads on the desktop, through SDL's game controller API: each pad
// plugged in is opened at once, during a shift as well, and one pulled out
// lets go of what it held. Their buttons become key events for the one
// keyboard model, and their trigger and stick are read when the game reads
// the handle.
//
// SDL reads a connected pad's input on its own only by polling every
// millisecond while it waits for events (some 900 wake-ups a second), so
// while a pad (or any joystick) is connected the game reads them itself: once a frame in
// a shift, as a frame's wait begins, and every pad_update_ms on the idle
// title. SDL queues a pad's input in order, so no tap is lost between two
// reads. With no pad connected SDL looks for new ones every 3 s by itself.

#include <SDL.h>

#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "platform/handle_source.h"
#include "platform/keyboard.h"

namespace pompel {

// How often the pads are read while the game waits long for events.
inline constexpr std::uint32_t pad_update_ms = 60;

class DesktopPads {
public:
    // Starts SDL's game controller subsystem. Without it there are no pads,
    // and the game plays on.
    DesktopPads();
    ~DesktopPads();
    DesktopPads(const DesktopPads&) = delete;
    DesktopPads& operator=(const DesktopPads&) = delete;

    // What an SDL event about a pad (a button, a pad plugged in or pulled
    // out) means to the keyboard; empty for any other event, and for a
    // button or a plug-in the keyboard need not hear of.
    std::optional<KeyEvent> take(const SDL_Event& event);
    // Reads the connected pads' input into SDL's queue.
    void update();
    // Whether the game reads the pads itself: while any joystick is
    // connected, which would make SDL poll.
    bool reading() const { return reading_; }
    // Each connected pad's trigger and stick now.
    std::span<const PadAxes> axes();

private:
    struct Pad {
        SDL_GameController* controller = nullptr;
        SDL_JoystickID id = -1;
    };

    void plugged_in(int device_index);
    void pulled_out(SDL_JoystickID id);
    void recount();

    bool started_ = false;
    bool reading_ = false;
    std::vector<Pad> pads_;
    std::vector<PadAxes> axes_;  // as last read, kept for its room
};

}  // namespace pompel
