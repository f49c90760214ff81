#pragma once
// The goodbye shown when Esc is released on the title.

#include <cstdint>

namespace pompel::farewell_layout {

// "Thank you kindly." large at the top left, then a small sign-off line
// ("do come again") in the bottom right corner.
inline constexpr const char* markup = "s12d3p,8 m159,411s9dp9";
inline constexpr const char16_t* text = u"毎度、おおきに。またおいでや。";
// How long the farewell stays before the window closes: more than this.
inline constexpr std::int32_t shown_ms = 2000;

}  // namespace pompel::farewell_layout
