#pragma once
// An argument as an error line repeats it. Whatever came on the command
// line, the line stays one line of text that shows what was typed, and
// nothing in it can retitle, clear or reorder the terminal.

#include <cstddef>
#include <string>
#include <string_view>

namespace pompel {

// The most characters of an argument that an error line repeats.
inline constexpr std::size_t echoed_characters = 64;

// `raw` with C escapes in place of what must not reach the terminal as it
// is: control characters (\e, \a, \n, \x01, ...), each byte that is not part
// of a well-formed UTF-8 character (\xff), and the characters that break a
// line or turn its direction (\u2028, \u202e). A backslash is written
// twice, so that an escape always means one. Cut after echoed_characters
// characters, an ill-formed byte counting as one, with an ellipsis.
std::string printable_argument(std::string_view raw);

}  // namespace pompel
