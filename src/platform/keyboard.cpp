#include "platform/keyboard.h"

#include <algorithm>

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
            if (const std::optional<std::size_t> key = index_of(event.key_code))
                key_down(keys_of(event.source), *key, event.repeat);
            break;
        case KeyEvent::Kind::up:
            if (const std::optional<std::size_t> key = index_of(event.key_code);
                key && key_up(keys_of(event.source), *key))
                return event.key_code;
            break;
        case KeyEvent::Kind::focus_lost:
            focus_lost();
            break;
        case KeyEvent::Kind::focus_gained:
            focus_gained(event.held);
            break;
        case KeyEvent::Kind::source_gone:
            source_gone(event.source);
            break;
    }
    return std::nullopt;
}

Keyboard::SourceKeys& Keyboard::keys_of(InputSource source) {
    const auto found = std::find_if(sources_.begin(), sources_.end(),
                                    [source](const SourceKeys& keys) { return keys.source == source; });
    if (found != sources_.end()) return *found;
    return sources_.emplace_back(SourceKeys{source, {}, {}, {}});
}

void Keyboard::key_down(SourceKeys& keys, std::size_t key, bool repeat) {
    // A platform that does not mark auto-repeats has its repeats told by
    // the key being down already, perhaps since before the focus came.
    if (!repeat && !keys.down[key]) {
        keys.ours[key] = true;
        pressed_[key] = true;
    }
    keys.down[key] = true;
    keys.held[key] = true;
}

bool Keyboard::key_up(SourceKeys& keys, std::size_t key) {
    // SDL's, made up for a focus loss still to come: the key is not up.
    if (keys.source == keyboard_source && focus_losses_ahead_ > 0) return false;
    const bool counts = keys.ours[key];
    keys.down[key] = false;
    keys.ours[key] = false;
    keys.held[key] = false;
    // Another source still holds the code: it comes up when that one lets
    // go, and the release counts then if either press did.
    for (SourceKeys& other : sources_) {
        if (!other.down[key]) continue;
        other.ours[key] = other.ours[key] || counts;
        return false;
    }
    return counts;
}

void Keyboard::focus_lost() {
    if (focus_losses_ahead_ > 0) --focus_losses_ahead_;
    // What happens to the keys from now on is another window's business.
    // A key pressed here stays ours: let go here again, it counts.
    for (SourceKeys& keys : sources_) {
        keys.down.reset();
        keys.held.reset();
    }
    pressed_.reset();
}

void Keyboard::focus_gained(const std::optional<KeySet>& held) {
    // Without the keys held now there is nothing to learn: those forgotten
    // at the loss show themselves again by their next key-down.
    // A platform tells only of the keyboard's.
    if (!held) return;
    SourceKeys& keyboard = keys_of(keyboard_source);
    keyboard.down = *held;
    // A key of ours that is up now was let go elsewhere, and its release
    // belonged to another program.
    keyboard.ours &= *held;
}

void Keyboard::source_gone(InputSource source) {
    // A pad pulled out lets go of all it held; no player let go of anything.
    std::erase_if(sources_, [source](const SourceKeys& keys) {
        return keys.source == source && source != keyboard_source;
    });
}

bool Keyboard::poll(PolledKey key) {
    const auto i = static_cast<std::size_t>(key == PolledKey::grip ? key_x : key_z);
    const bool held =
        std::any_of(sources_.begin(), sources_.end(), [i](const SourceKeys& keys) { return keys.held[i]; });
    const bool active = held || pressed_[i];
    pressed_[i] = false;
    return active;
}

}  // namespace pompel
