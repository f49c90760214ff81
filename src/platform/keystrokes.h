#pragma once
// Which key releases the player made in our window. A window system also
// reports releases nobody made (SDL sends one for every held key when the
// window loses the focus), and a key may go down in another program and come
// up in ours. Only a keystroke whose press and release both reached our
// window counts: the player pressed the key while the game had the focus and
// let go of it while the game had the focus again, whatever other windows
// had the focus between.

#include <bitset>
#include <cstddef>

namespace pompel {

class Keystrokes {
public:
    static constexpr std::size_t key_count = 256;  // X key codes are 8 bits
    using KeySet = std::bitset<key_count>;

    // The window received a press. An auto-repeat of a key already down,
    // perhaps held since before the window had the focus, starts nothing.
    void pressed(std::size_t key) {
        if (!down_[key]) ours_[key] = true;
        down_[key] = true;
    }

    // The window received a release; true when it ends a keystroke of ours.
    bool released(std::size_t key) {
        const bool whole = ours_[key];
        down_[key] = false;
        ours_[key] = false;
        return whole;
    }

    // The keys held right now, as told when the window gains the focus or
    // the pointer: a key of ours that is up again was let go elsewhere, and
    // its release belonged to another program.
    void held_now(const KeySet& held) {
        down_ = held;
        ours_ &= held;
    }

private:
    KeySet down_;  // down as far as our window knows
    KeySet ours_;  // went down while our window had the focus, not yet up
};

}  // namespace pompel
