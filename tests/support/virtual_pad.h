#pragma once
// A gamepad for tests and benchmarks: SDL's virtual joystick, of the game
// controller kind, its buttons and axes in SDL's own order, so that SDL
// maps each to the controller's of the same number. SDL's joystick
// subsystem must be running (the desktop platform starts it).

#include <SDL.h>

namespace pompel::testing {

// Plugs the pad in; its device index, or -1 with SDL_GetError saying why.
inline int plug_in_virtual_pad(const char* name) {
    SDL_VirtualJoystickDesc desc{};
    desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
    desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
    desc.naxes = SDL_CONTROLLER_AXIS_MAX;
    desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
    desc.name = name;
    return SDL_JoystickAttachVirtualEx(&desc);
}

}  // namespace pompel::testing
