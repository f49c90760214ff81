#pragma once
// How the atlas fuzzer reads one input, little-endian throughout:
//
//   i32 pen x, i32 pen y   where the text is printed
//   i32 font size           in points, as the surface's FontSize
//   u8  style bits          bold, italic, strikethrough, underline
//   u16 length              of the text, in UTF-16 units
//   the text                that many UTF-16 units
//   the rest                the glyph atlas, as the page downloads it
//
// An input shorter than the fixed fields reads as no text and no atlas; a
// text longer than the bytes left takes them all, and leaves no atlas.

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace pompel::fuzz {

struct AtlasInput {
    std::int32_t pen_x = 0;
    std::int32_t pen_y = 0;
    std::int32_t font_size = 0;
    int style = 0;
    std::u16string text;
    std::span<const std::uint8_t> atlas;  // within the input's bytes
};

AtlasInput read_atlas_input(std::span<const std::uint8_t> bytes);

// The bytes of an input: what the seeds are written with.
std::vector<std::uint8_t> write_atlas_input(const AtlasInput& in);

}  // namespace pompel::fuzz
