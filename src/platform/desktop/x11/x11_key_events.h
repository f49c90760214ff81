#pragma once
// The keyboard as the X server reports it to our window, for the keyboard
// rules. SDL's own key-ups cannot tell a release the player made from the
// ones SDL makes up when the window loses the focus with keys held (it sends
// one for every held key, while the key is still down); and once the focus
// is back, SDL drops a real release of a key it no longer counts as held.
// The X server's key events, and its keymap each time the focus comes, tell
// it exactly.

#include <optional>

#include "platform/keyboard.h"

struct SDL_Window;
union SDL_Event;
typedef struct _XDisplay Display;

namespace pompel {

class X11KeyEvents {
public:
    // Listens to the X server's events for `window`: SDL then passes them on
    // as window-system events. Stays inactive when the window is not an X11
    // window, or when the server would report auto-repeat as releases.
    explicit X11KeyEvents(SDL_Window* window);

    // True when the keyboard is fed from here rather than from SDL's key
    // events.
    bool active() const { return display_ != nullptr; }

    // The keyboard event in one window-system event, if it holds one: a
    // press or release of a key the game knows (as a press, an auto-repeat
    // looks like any other), or the keys held when the focus came.
    // Read at once: SDL keeps the X event only until its queue is read again.
    std::optional<KeyEvent> read(const SDL_Event& event);

    // True when `event` is a press of F11 or Alt+Enter, which toggle full
    // screen: its first press, not its auto-repeats.
    bool asks_full_screen(const SDL_Event& event);

    // True when `event` is one `read` takes anything from. SDL passes on
    // every event the X server sends, its own wake-up messages among them;
    // the rest need not be queued at all.
    bool heard(const SDL_Event& event) const;

private:
    Display* display_ = nullptr;
    // The server sends its keymap after every focus change and pointer
    // entry alike: only those after the focus came are the focus's.
    bool focus_came_ = false;
    // The key of the last full-screen press while it is held, to tell its
    // auto-repeats, which come as presses alone.
    unsigned full_screen_key_ = 0;
};

}  // namespace pompel
