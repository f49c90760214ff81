#pragma once
// The keys the game knows, by the codes the form compares: Windows'
// virtual-key codes, in which a letter key goes by its capital letter. Each
// platform maps its own names of these keys to them; the page reads them
// from the game's module.

#include <cstdint>

namespace pompel {

inline constexpr std::int32_t key_escape = 27;  // on release: leaves a shift, or says goodbye
inline constexpr std::int32_t key_space = 32;   // on release: opens the shop
inline constexpr std::int32_t key_x = 88;       // polled: grips the pump handle while held
inline constexpr std::int32_t key_z = 90;       // polled: hands the bicycle back

}  // namespace pompel
