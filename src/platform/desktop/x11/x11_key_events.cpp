#include "platform/desktop/x11/x11_key_events.h"

#include <SDL.h>
#include <SDL_syswm.h>
#include <X11/XKBlib.h>
#include <X11/keysym.h>

#include <algorithm>
#include <iterator>

#include "platform/desktop/x11/x11_handles.h"

namespace pompel {

namespace {

// The X server's names of the keys the game knows, by the key's first
// symbol, whatever the modifiers: Shift+Space is Space.
constexpr KeyName<KeySym> x11_key_names[] = {
    {XK_Escape, key_escape},
    {XK_space, key_space},
    {XK_x, key_x},
    {XK_z, key_z},
};

// The X server's events that read() looks at.
constexpr int event_types_read[] = {KeyPress, KeyRelease, FocusIn, EnterNotify, KeymapNotify};

}  // namespace

X11KeyEvents::X11KeyEvents(SDL_Window* window) {
    const std::optional<X11Handles> x11 = x11_handles(window);
    if (!x11) return;
    // Held keys must repeat as presses alone, or every repeat would end a
    // keystroke with a release of its own.
    Bool detectable = False;
    if (!XkbSetDetectableAutoRepeat(x11->display, True, &detectable) || !detectable) return;
    // Key events, the focus's comings and goings, pointer entries, and the
    // keymap after each of the last two.
    if (!x11_change_event_mask(*x11, KeyPressMask | KeyReleaseMask | FocusChangeMask | EnterWindowMask |
                                         KeymapStateMask, 0))
        return;
    SDL_EventState(SDL_SYSWMEVENT, SDL_ENABLE);
    display_ = x11->display;
}

bool X11KeyEvents::heard(const SDL_Event& event) const {
    if (!active() || event.type != SDL_SYSWMEVENT || !event.syswm.msg ||
        event.syswm.msg->subsystem != SDL_SYSWM_X11)
        return false;
    const int type = event.syswm.msg->msg.x11.event.type;
    return std::find(std::begin(event_types_read), std::end(event_types_read), type) != std::end(event_types_read);
}

bool X11KeyEvents::asks_full_screen(const SDL_Event& event) {
    if (!heard(event)) return false;
    const XEvent& x = event.syswm.msg->msg.x11.event;
    if (x.type == KeyRelease) {
        if (x.xkey.keycode == full_screen_key_) full_screen_key_ = 0;
        return false;
    }
    if (x.type != KeyPress) return false;
    XKeyEvent key = x.xkey;
    const KeySym symbol = XLookupKeysym(&key, 0);
    const bool enter = symbol == XK_Return || symbol == XK_KP_Enter;
    const bool asks = symbol == XK_F11 || (enter && (x.xkey.state & Mod1Mask) != 0);
    if (!asks || x.xkey.keycode == full_screen_key_) return false;
    full_screen_key_ = x.xkey.keycode;
    return true;
}

std::optional<KeyEvent> X11KeyEvents::read(const SDL_Event& event) {
    if (!heard(event)) return std::nullopt;
    XEvent x = event.syswm.msg->msg.x11.event;
    switch (x.type) {
        case KeyPress:
        case KeyRelease: {
            const std::optional<std::int32_t> key = key_code_of(x11_key_names, XLookupKeysym(&x.xkey, 0));
            if (!key) return std::nullopt;
            return x.type == KeyPress ? KeyEvent::down(*key, false) : KeyEvent::up(*key);
        }
        case FocusIn:
            focus_came_ = true;
            return std::nullopt;
        case EnterNotify:
            focus_came_ = false;
            return std::nullopt;
        case KeymapNotify: {
            if (!focus_came_) return std::nullopt;
            focus_came_ = false;
            KeySet held;
            // The vector's bits are the keyboard's key numbers, from 8 up.
            for (int number = 8; number < 256; ++number) {
                const auto byte = static_cast<unsigned char>(x.xkeymap.key_vector[number / 8]);
                if (((byte >> (number % 8)) & 1u) == 0) continue;
                const KeySym symbol = XkbKeycodeToKeysym(display_, static_cast<KeyCode>(number), 0, 0);
                if (const std::optional<std::int32_t> key = key_code_of(x11_key_names, symbol))
                    held[static_cast<std::size_t>(*key)] = true;
            }
            return KeyEvent::focus_gained(held);
        }
        default:
            return std::nullopt;
    }
}

}  // namespace pompel
