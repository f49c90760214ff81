#pragma once
// The keys the game knows, by the codes the form compares: Windows'
// virtual-key codes, in which a letter key goes by its capital letter. Each
// platform maps its own names of these keys to them; the page reads them
// from the game's module.

#include <cstddef>
#include <cstdint>
#include <optional>

namespace pompel {

inline constexpr std::int32_t key_escape = 27;  // on release: leaves a shift, or says goodbye
inline constexpr std::int32_t key_space = 32;   // on release: opens the shop
inline constexpr std::int32_t key_x = 88;       // polled: grips the pump handle while held
inline constexpr std::int32_t key_z = 90;       // polled: hands the bicycle back

// A platform's name for one of these keys.
template <class Name>
struct KeyName {
    Name name;
    std::int32_t key_code;
};

// The code of the key a platform calls `name`, from its table of names;
// empty for a key the game does not know.
template <class Name, std::size_t count>
constexpr std::optional<std::int32_t> key_code_of(const KeyName<Name> (&names)[count], Name name) {
    for (const KeyName<Name>& key : names)
        if (key.name == name) return key.key_code;
    return std::nullopt;
}

}  // namespace pompel
