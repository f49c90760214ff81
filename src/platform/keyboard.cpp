#include "platform/keyboard.h"

namespace pompel {

namespace {

std::optional<std::size_t> index_of(std::int32_t key_code) {
    if (key_code < 0 || static_cast<std::size_t>(key_code) >= KeySet{}.size()) return std::nullopt;
    return static_cast<std::size_t>(key_code);
}

}  // namespace

std::optional<std::int32_t> Keyboard::take(const KeyEvent& event) {
    switch (event.kind) {
        case KeyEvent::Kind::down:
            if (const std::optional<std::size_t> key = index_of(event.key_code)) key_down(*key, event.repeat);
            break;
        case KeyEvent::Kind::up:
            if (const std::optional<std::size_t> key = index_of(event.key_code); key && key_up(*key))
                return event.key_code;
            break;
        case KeyEvent::Kind::focus_lost:
            focus_lost();
            break;
        case KeyEvent::Kind::focus_gained:
            focus_gained(event.held);
            break;
    }
    return std::nullopt;
}

void Keyboard::key_down(std::size_t key, bool repeat) {
    // A platform that does not mark auto-repeats has its repeats told by
    // the key being down already, perhaps since before the focus came.
    if (!repeat && !down_[key]) {
        ours_[key] = true;
        pressed_[key] = true;
    }
    down_[key] = true;
    held_[key] = true;
}

bool Keyboard::key_up(std::size_t key) {
    // SDL's, made up for a focus loss still to come: the key is not up.
    if (focus_losses_ahead_ > 0) return false;
    const bool counts = ours_[key];
    down_[key] = false;
    ours_[key] = false;
    held_[key] = false;
    return counts;
}

void Keyboard::focus_lost() {
    if (focus_losses_ahead_ > 0) --focus_losses_ahead_;
    // What happens to the keys from now on is another window's business.
    // A key pressed here stays ours: let go here again, it counts.
    down_.reset();
    held_.reset();
    pressed_.reset();
}

void Keyboard::focus_gained(const std::optional<KeySet>& held) {
    // Without the keys held now there is nothing to learn: those forgotten
    // at the loss show themselves again by their next key-down.
    if (!held) return;
    down_ = *held;
    // A key of ours that is up now was let go elsewhere, and its release
    // belonged to another program.
    ours_ &= *held;
}

bool Keyboard::poll(PolledKey key) {
    const auto i = static_cast<std::size_t>(key == PolledKey::grip ? key_x : key_z);
    const bool active = held_[i] || pressed_[i];
    pressed_[i] = false;
    return active;
}

}  // namespace pompel
