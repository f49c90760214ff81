#pragma once
// The keyboard as the game sees it, the same on every platform. A platform
// hands on what its window system reports, in order, as plain events; the
// keyboard tells which key releases the player made in the game's window,
// and answers the polls of X and Z.
//
// A release counts only when the window saw both the press and the
// release: the key went down while the game had the focus and came up while
// the game had the focus again, whatever other windows had it between. A
// window system also reports releases nobody made (SDL makes one up for
// every held key when the window loses the focus), and a key may go down in
// another program and come up in ours.
//
// A poll is true while the key is held, and once after each press since the
// previous poll, so that a tap between two frames counts. Both are
// forgotten when the focus goes, so that a grip never outlasts a key let go
// in another window; a key still held when the focus comes back shows
// itself again by its next key-down, its auto-repeat.
//
// Keys come from more than one source: the keyboard, and each gamepad,
// whose buttons stand for keys (pad_map.h). Each source is kept apart: a
// code is down while any source holds it, and comes up when the last one
// lets go, so that letting go of a pad's A does not drop an X still held on
// the keyboard.

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

#include "platform/platform.h"

namespace pompel {

// Keys by their codes (key_codes.h); every code the game knows is below 256.
using KeySet = std::bitset<256>;

// Where a key event came from: the keyboard, or a gamepad by a number its
// platform gives it, not the keyboard's.
using InputSource = std::int32_t;
inline constexpr InputSource keyboard_source = 0;
// The source of the gamepad its platform numbers `pad` (from 0).
constexpr InputSource pad_source(std::int32_t pad) { return keyboard_source + 1 + pad; }

// One thing the window system reported about the keyboard.
struct KeyEvent {
    enum class Kind : std::uint8_t {
        down,          // a key went down, or repeated while held down
        up,            // a key came up
        focus_lost,    // the window lost the keyboard focus
        focus_gained,  // the window has the focus again
        source_gone,   // a gamepad was pulled out: what it held is let go, and no release counts
    };
    Kind kind = Kind::down;
    std::int32_t key_code = 0;   // down and up: which key
    bool repeat = false;         // down: an auto-repeat, where the platform says so
    std::optional<KeySet> held;  // focus_gained: the keyboard's keys down at that moment, where the platform can tell
    InputSource source = keyboard_source;  // down, up and source_gone: whose key

    static KeyEvent down(std::int32_t key_code, bool repeat, InputSource source = keyboard_source) {
        return {Kind::down, key_code, repeat, {}, source};
    }
    static KeyEvent up(std::int32_t key_code, InputSource source = keyboard_source) {
        return {Kind::up, key_code, false, {}, source};
    }
    static KeyEvent focus_lost() { return {Kind::focus_lost, 0, false, {}, keyboard_source}; }
    static KeyEvent focus_gained(std::optional<KeySet> held) {
        return {Kind::focus_gained, 0, false, held, keyboard_source};
    }
    static KeyEvent source_gone(InputSource source) { return {Kind::source_gone, 0, false, {}, source}; }
};

class Keyboard {
public:
    // Takes the next event; gives the key code of a release that counts.
    std::optional<std::int32_t> take(const KeyEvent& event);

    // For a platform that takes its events off the window system's queue a
    // batch at a time: the batch it has just taken holds a focus loss, to be
    // handed on in turn. SDL queues a key-up for every key still held just
    // before it reports a focus loss, so a key-up handed on before that loss
    // is SDL's and is ignored. A release the player made in the same batch
    // looks just the same, and is ignored with them. A gamepad's releases
    // are its own, and count.
    void focus_loss_ahead() { ++focus_losses_ahead_; }

    // True while the key is held, or once after it was pressed since the
    // previous poll of the same key.
    bool poll(PolledKey key);

private:
    // What one source holds.
    struct SourceKeys {
        InputSource source = keyboard_source;
        KeySet down;  // down as far as the window knows: a press of such a key is its auto-repeat
        KeySet ours;  // went down while the window had the focus, not up since: its release counts
        KeySet held;  // down, by a key-down since the focus came: what a poll reads
    };

    SourceKeys& keys_of(InputSource source);
    void key_down(SourceKeys& keys, std::size_t key, bool repeat);
    bool key_up(SourceKeys& keys, std::size_t key);
    void focus_lost();
    void focus_gained(const std::optional<KeySet>& held);
    void source_gone(InputSource source);

    std::vector<SourceKeys> sources_{SourceKeys{}};  // the keyboard's first, then each gamepad's
    KeySet pressed_;  // pressed since the key's last poll, by any source
    int focus_losses_ahead_ = 0;
};

}  // namespace pompel
