#pragma once
// Key releases as the X server delivered them to our window. SDL's own
// key-up events cannot tell a release the player made from the ones SDL
// makes up when the window loses the focus with keys held (it sends one for
// every held key, while the key is still down); and once the focus is back,
// SDL drops a real release of a key it no longer counts as held. The X
// server's key events and its keymap at each focus change tell it exactly.

#include <SDL_keycode.h>

#include <optional>

#include "platform/keystrokes.h"

struct SDL_Window;
union SDL_Event;

namespace pompel {

class X11KeyReleases {
public:
    // Listens to the X server's events for `window`: SDL then passes them on
    // as window-system events. Stays inactive when the window is not an X11
    // window, or when the server would report auto-repeat as releases.
    explicit X11KeyReleases(SDL_Window* window);

    // True when releases come from here rather than from SDL's key-ups.
    bool active() const { return active_; }

    // Takes in one window-system event. When it is a release that ends a
    // keystroke made in our window, gives the key as SDL names it.
    std::optional<SDL_Keycode> released(const SDL_Event& event);

private:
    bool active_ = false;
    Keystrokes keystrokes_;
};

}  // namespace pompel
