#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/XKBlib.h>
#include <X11/keysym.h>

#include "platform/desktop/x11/x11_handles.h"
#include "platform/desktop/x11/x11_key_releases.h"

namespace pompel {

namespace {

// The key codes SDL gives the keys the form knows: printable ASCII keys by
// their (lower-case) character, as X names them too, and Esc.
SDL_Keycode sdl_key_of(KeySym symbol) {
    if (symbol == XK_Escape) return SDLK_ESCAPE;
    if (symbol >= XK_space && symbol <= XK_asciitilde) return static_cast<SDL_Keycode>(symbol);
    return SDLK_UNKNOWN;
}

}  // namespace

X11KeyReleases::X11KeyReleases(SDL_Window* window) {
    const std::optional<X11Handles> x11 = x11_handles(window);
    if (!x11) return;
    // Held keys must repeat as presses alone, or every repeat would end a
    // keystroke with a release of its own.
    Bool detectable = False;
    if (!XkbSetDetectableAutoRepeat(x11->display, True, &detectable) || !detectable) return;
    // Key events, and the keymap after each focus change and pointer entry.
    if (!x11_change_event_mask(*x11, KeyPressMask | KeyReleaseMask | KeymapStateMask, 0)) return;
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    active_ = true;
}

std::optional<SDL_Keycode> X11KeyReleases::released(const SDL_Event& event) {
    if (!active_ || event.type != SDL_SYSWMEVENT || !event.syswm.msg ||
        event.syswm.msg->subsystem != SDL_SYSWM_X11)
        return std::nullopt;
    XEvent x = event.syswm.msg->msg.x11.event;
    switch (x.type) {
        case KeyPress:
            keystrokes_.pressed(x.xkey.keycode % Keystrokes::key_count);
            return std::nullopt;
        case KeyRelease:
            if (!keystrokes_.released(x.xkey.keycode % Keystrokes::key_count)) return std::nullopt;
            // The key itself, whatever the modifiers: Shift+Space is Space.
            return sdl_key_of(XLookupKeysym(&x.xkey, 0));
        case KeymapNotify: {
            Keystrokes::KeySet held;
            for (std::size_t key = 0; key < Keystrokes::key_count; ++key) {
                const unsigned byte = static_cast<unsigned char>(x.xkeymap.key_vector[key / 8]);
                held[key] = ((byte >> (key % 8)) & 1u) != 0;
            }
            keystrokes_.held_now(held);
            return std::nullopt;
        }
        default:
            return std::nullopt;
    }
}

}  // namespace pompel
