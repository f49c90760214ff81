#pragma once
// A gamepad as the game reads it, the same on every platform: four of its
// buttons stand for the game's keys, and the right trigger and the left
// stick move the pump handle (handle_source.h). Each platform names the
// buttons of the standard layout its own way and maps those names to these.

#include <cstddef>
#include <cstdint>
#include <optional>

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

// A platform's name for one of these buttons.
template <class Name>
struct PadButtonName {
    Name name;
    PadButton button;
};

// The key of the button a platform calls `name`, from its table of names;
// empty for a button the game does not know.
template <class Name, std::size_t count>
constexpr std::optional<std::int32_t> pad_key_of(const PadButtonName<Name> (&names)[count], Name name) {
    for (const PadButtonName<Name>& b : names)
        if (b.name == name) return key_of(b.button);
    return std::nullopt;
}

}  // namespace pompel
