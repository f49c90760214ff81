#pragma once
// What the page's script gives the game: its clock, its input queue, the
// canvas, the speaker and the one way to sleep. web/game.js implements each
// of these under the same name; keep the two in step.

#include <cstddef>
#include <cstdint>

namespace pompel::page {

// Kinds of input event in the page's queue, as input.js numbers them. The
// page queues every focus change and every key-down, auto-repeat and key-up
// of the game's keys as the browser reports them, and judges none of them:
// which releases count is keyboard.h's to decide. It drops only the keys
// the game does not use, and queues nothing while no game runs. Clicks
// are queued too: the closed shop opens again on one.
enum class EventKind : std::int32_t {
    none = 0,          // the queue is empty
    key_down = 1,      // a game key went down, or repeated while held down
    key_up = 2,        // a game key came up
    focus_lost = 3,    // the page lost the keyboard focus
    focus_gained = 4,  // the page has it again (the browser does not say which keys are held)
    pad_down = 5,      // a gamepad's button was seen pressed, in an animation frame's snapshot
    pad_up = 6,        // and then let go
    pad_gone = 7,      // a gamepad was disconnected
    click = 8,         // a click or a tap anywhere on the page
};

// One event taken off the queue, as four 32-bit words.
struct Event {
    EventKind kind = EventKind::none;
    std::int32_t key_code = 0;  // key_down, key_up: one of key_codes.h; pad_down, pad_up: the button's index
    std::int32_t repeat = 0;    // key_down: 1 for an auto-repeat
    std::int32_t pad = 0;       // pad_down, pad_up, pad_gone: the gamepad's index
};

// A gamepad's trigger and stick in the latest snapshot, as a 32-bit word,
// room, and two 64-bit floats.
struct PadValues {
    std::int32_t pad = 0;   // the gamepad's index
    std::int32_t unused = 0;
    double button = 0;      // the asked button's value, 0 to 1
    double axis = 0;        // the asked axis's, -1 to 1
};

// The pointer as the page measures it, as two 64-bit floats.
struct PointerPlace {
    double offset = 0;  // its client y less the canvas's top edge, in CSS pixels
    double scale = 1;   // the CSS pixels the canvas shows each picture row in
};

// Sleeping without a deadline.
inline constexpr double sleep_forever = -1;

extern "C" {

// performance.timeOrigin + performance.now(): milliseconds since 1970.
__attribute__((import_module("env"), import_name("pompel_now_ms"))) double pompel_now_ms();

// Moves the oldest queued event into *event and returns 1, or returns 0
// when the queue is empty. Never suspends.
__attribute__((import_module("env"), import_name("pompel_take_event"))) std::int32_t pompel_take_event(Event* event);

// Fills *place with where the latest pointer or touch anywhere on the page
// lies, and returns 1; returns 0 while none has been seen.
__attribute__((import_module("env"), import_name("pompel_pointer"))) std::int32_t pompel_pointer(
    PointerPlace* place);

// Fills *values with the value of button `button` and axis `axis` of the
// `slot`th connected gamepad of the standard layout, as the latest
// animation frame read them, and returns 1; returns 0 when there is no such
// pad. Reads nothing from the browser.
__attribute__((import_module("env"), import_name("pompel_pad"))) std::int32_t pompel_pad(std::int32_t slot,
                                                                                  std::int32_t button,
                                                                                  std::int32_t axis,
                                                                                  PadValues* values);

// Puts width x height RGBA pixels on the canvas.
__attribute__((import_module("env"), import_name("pompel_present"))) void pompel_present(const std::uint8_t* rgba,
                                                                                  std::int32_t width,
                                                                                  std::int32_t height);

// Returns when an event is queued or timeout_ms have passed (never, for
// sleep_forever); at once if one is queued already. The only import that
// suspends: the page unwinds the stack into the Asyncify buffer, lets the
// browser run, and rewinds it when the timer fires or input arrives.
__attribute__((import_module("env"), import_name("pompel_sleep"))) void pompel_sleep(double timeout_ms);

// Plays a sine tone; silent until the page has been touched or typed at.
__attribute__((import_module("env"), import_name("pompel_beep"))) void pompel_beep(double pitch_hz, double length_s,
                                                                            double fade_s, double loudness);

// A 32-bit seed from the page's clock.
__attribute__((import_module("env"), import_name("pompel_seed"))) std::uint32_t pompel_seed();

// Tells the player, in words beside the picture, a piece of the game's
// news: its kind and its figures, as the page's words put them.
__attribute__((import_module("env"), import_name("pompel_tell"))) void pompel_tell(std::int32_t kind,
                                                                            std::int32_t count,
                                                                            std::int32_t figure,
                                                                            std::int32_t takings);

// Shows the shop closed: the picture cleared, and the sign that says how
// to open it again.
__attribute__((import_module("env"), import_name("pompel_close_shop"))) void pompel_close_shop();

// Sets the page's title to the UTF-8 text.
__attribute__((import_module("env"), import_name("pompel_set_title"))) void pompel_set_title(const char* utf8,
                                                                                      std::size_t length);

}  // extern "C"

}  // namespace pompel::page
