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

#include <bitset>
#include <cstddef>
#include <cstdint>
#include <optional>

#include "platform/platform.h"

namespace pompel {

// Keys by their codes (key_codes.h); every code the game knows is below 256.
using KeySet = std::bitset<256>;

// One thing the window system reported about the keyboard.
struct KeyEvent {
    enum class Kind : std::uint8_t {
        down,          // a key went down, or repeated while held down
        up,            // a key came up
        focus_lost,    // the window lost the keyboard focus
        focus_gained,  // the window has the focus again
    };
    Kind kind = Kind::down;
    std::int32_t key_code = 0;   // down and up: which key
    bool repeat = false;         // down: an auto-repeat, where the platform says so
    std::optional<KeySet> held;  // focus_gained: the keys down at that moment, where the platform can tell

    static KeyEvent down(std::int32_t key_code, bool repeat) { return {Kind::down, key_code, repeat, {}}; }
    static KeyEvent up(std::int32_t key_code) { return {Kind::up, key_code, false, {}}; }
    static KeyEvent focus_lost() { return {Kind::focus_lost, 0, false, {}}; }
    static KeyEvent focus_gained(std::optional<KeySet> held) { return {Kind::focus_gained, 0, false, held}; }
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
    // looks just the same, and is ignored with them.
    void focus_loss_ahead() { ++focus_losses_ahead_; }

    // True while the key is held, or once after it was pressed since the
    // previous poll of the same key.
    bool poll(PolledKey key);

private:
    void key_down(std::size_t key, bool repeat);
    bool key_up(std::size_t key);
    void focus_lost();
    void focus_gained(const std::optional<KeySet>& held);

    KeySet down_;     // down as far as the window knows: a press of such a key is its auto-repeat
    KeySet ours_;     // went down while the window had the focus, not up since: its release counts
    KeySet held_;     // down, by a key-down since the focus came: what a poll reads
    KeySet pressed_;  // pressed since the key's last poll
    int focus_losses_ahead_ = 0;
};

}  // namespace pompel
