#pragma once
// UTF-16 to UTF-8, for SDL_ttf's UTF-8 calls and for messages.

#include <string>
#include <string_view>

namespace pompel {

// A lone surrogate becomes U+FFFD.
std::string to_utf8(std::u16string_view text);

}  // namespace pompel
