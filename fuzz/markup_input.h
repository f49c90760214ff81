#pragma once
// How the fuzzer reads one input. Plain text, so that the seeds are easy to
// read and write by hand:
//
//   line 1  up to ten numbers: pen x, pen y, font size, style bits, text
//           red, green, blue, then the pad character, value and width for
//           the number field; missing ones keep the title's state
//   line 2  the mark-up, as raw bytes
//   rest    the text, UTF-8; a byte that starts no valid sequence becomes
//           the lone surrogate U+DC00 + byte, so any UTF-16 can be spelt

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace pompel::fuzz {

struct MarkupInput {
    std::int32_t pen_x = 0;
    std::int32_t pen_y = 0;
    std::int32_t font_size = 9;
    std::int32_t style = 0;
    std::uint8_t red = 255;
    std::uint8_t green = 255;
    std::uint8_t blue = 255;
    std::optional<char16_t> pad;  // none: an empty pad
    std::int16_t value = 0;
    std::int32_t width = 6;
    std::string markup;
    std::u16string text;
};

MarkupInput read_markup_input(std::string_view bytes);

// Lenient UTF-8 to UTF-16, as described above.
std::u16string decode_utf8(std::string_view bytes);

}  // namespace pompel::fuzz
