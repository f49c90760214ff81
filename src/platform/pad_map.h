#pragma once
// A gamepad as the game reads it, the same on every platform: four of its
// buttons stand for the game's keys, and the right trigger and the left
// stick move the pump handle (handle_source.h). Each platform names the
// buttons of the standard layout its own way and maps those names to these.

#include <cstdint>

#include "platform/key_codes.h"

namespace pompel {

// The buttons the game knows, by their place on a standard pad.
enum class PadButton : std::uint8_t {
    a,      // the bottom face button
    b,      // the right face button
    back,   // Back, or Select
    start,  // Start
};

// The key each button stands for: it goes through the keyboard's rules
// (keyboard.h) just as that key does, releases and polls alike.
inline constexpr KeyName<PadButton> pad_keys[] = {
    {PadButton::a, key_x},           // grips while held
    {PadButton::b, key_z},           // hands the bicycle back
    {PadButton::start, key_space},   // on release: opens the shop
    {PadButton::back, key_escape},   // on release: leaves a shift, or says goodbye
};

// The key a pad's button stands for.
constexpr std::int32_t key_of(PadButton button) { return *key_code_of(pad_keys, button); }

}  // namespace pompel
