#include "platform/desktop/desktop_pads.h"

#include <algorithm>

#include "platform/desktop/sdl_subsystems.h"
#include "platform/pad_map.h"

namespace pompel {

namespace {

// SDL's names of the buttons the game knows, by their place: with button
// labels off, A is the bottom face button on every pad, as in the page's
// standard layout.
constexpr PadButtonName<SDL_GameControllerButton> sdl_pad_buttons[] = {
    {SDL_CONTROLLER_BUTTON_A, PadButton::a},
    {SDL_CONTROLLER_BUTTON_B, PadButton::b},
    {SDL_CONTROLLER_BUTTON_BACK, PadButton::back},
    {SDL_CONTROLLER_BUTTON_START, PadButton::start},
};

// SDL's events about pads that the game has no use for: their axes are
// read when the handle is, and as events they would only wake the game.
// The joystick's button events are not among them: SDL's controller layer
// makes its own button events out of them as they are queued, and makes
// none where they are not. They are dropped once read instead.
constexpr Uint32 pad_events_ignored[] = {
    SDL_CONTROLLERAXISMOTION,     SDL_CONTROLLERTOUCHPADDOWN, SDL_CONTROLLERTOUCHPADMOTION,
    SDL_CONTROLLERTOUCHPADUP,     SDL_CONTROLLERSENSORUPDATE, SDL_CONTROLLERDEVICEREMAPPED,
    SDL_JOYAXISMOTION,            SDL_JOYBALLMOTION,          SDL_JOYHATMOTION,
    SDL_JOYBATTERYUPDATED,
};

double unit(Sint16 value) { return std::max(-1.0, value / 32767.0); }

}  // namespace

DesktopPads::DesktopPads() {
    SDL_SetHint(SDL_HINT_GAMECONTROLLER_USE_BUTTON_LABELS, "0");
    SDL_SetHint(SDL_HINT_AUTO_UPDATE_JOYSTICKS, "1");
    started_ = start_sdl_subsystems(SDL_INIT_GAMECONTROLLER);
    if (!started_) return;
    for (const Uint32 type : pad_events_ignored) SDL_EventState(type, SDL_IGNORE);
    recount();
}

DesktopPads::~DesktopPads() {
    for (const Pad& pad : pads_) SDL_GameControllerClose(pad.controller);
    if (started_) stop_sdl_subsystems(SDL_INIT_GAMECONTROLLER);
}

std::optional<KeyEvent> DesktopPads::take(const SDL_Event& event) {
    switch (event.type) {
        case SDL_JOYDEVICEADDED:
        case SDL_JOYDEVICEREMOVED:
            recount();
            break;
        case SDL_CONTROLLERDEVICEADDED:
            plugged_in(event.cdevice.which);
            break;
        case SDL_CONTROLLERDEVICEREMOVED:
            pulled_out(event.cdevice.which);
            return KeyEvent::source_gone(pad_source(event.cdevice.which));
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP: {
            const auto button = static_cast<SDL_GameControllerButton>(event.cbutton.button);
            const std::optional<std::int32_t> key = pad_key_of(sdl_pad_buttons, button);
            if (!key) break;
            const InputSource source = pad_source(event.cbutton.which);
            return event.type == SDL_CONTROLLERBUTTONDOWN ? KeyEvent::down(*key, false, source)
                                                          : KeyEvent::up(*key, source);
        }
        default:
            break;
    }
    return std::nullopt;
}

void DesktopPads::plugged_in(int device_index) {
    SDL_GameController* controller = SDL_GameControllerOpen(device_index);
    if (!controller) return;
    const SDL_JoystickID id = SDL_JoystickInstanceID(SDL_GameControllerGetJoystick(controller));
    // SDL tells of the pads already there when it starts as well, and
    // opening one twice only counts it twice.
    if (std::any_of(pads_.begin(), pads_.end(), [id](const Pad& pad) { return pad.id == id; })) {
        SDL_GameControllerClose(controller);
        return;
    }
    pads_.push_back({controller, id});
}

void DesktopPads::pulled_out(SDL_JoystickID id) {
    const auto pad = std::find_if(pads_.begin(), pads_.end(), [id](const Pad& p) { return p.id == id; });
    if (pad == pads_.end()) return;
    SDL_GameControllerClose(pad->controller);
    pads_.erase(pad);
}

void DesktopPads::recount() {
    // Any joystick makes SDL poll, a pad of ours or not. SDL reads the hint
    // whenever it is set.
    reading_ = SDL_NumJoysticks() > 0;
    SDL_SetHint(SDL_HINT_AUTO_UPDATE_JOYSTICKS, reading_ ? "0" : "1");
}

void DesktopPads::update() {
    if (!reading_) return;
    SDL_GameControllerUpdate();
    SDL_FlushEvents(SDL_JOYBUTTONDOWN, SDL_JOYBUTTONUP);
}

std::span<const PadAxes> DesktopPads::axes() {
    axes_.clear();
    for (const Pad& pad : pads_) {
        // A trigger goes from 0 let go to 32767 fully pressed.
        const double trigger =
            std::clamp(SDL_GameControllerGetAxis(pad.controller, SDL_CONTROLLER_AXIS_TRIGGERRIGHT) / 32767.0, 0.0, 1.0);
        const double stick = unit(SDL_GameControllerGetAxis(pad.controller, SDL_CONTROLLER_AXIS_LEFTY));
        axes_.push_back({pad_source(pad.id), trigger, stick});
    }
    return axes_;
}

}  // namespace pompel
