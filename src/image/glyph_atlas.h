#pragma once
// A glyph atlas: the glyphs of the faces a game draws with, in a compact
// binary form, so that a platform without the font draws the same texts.
// The desktop writes it at build time from its own glyphs; AtlasGlyphSource
// reads it back.
//
// The format, little-endian throughout:
//   "PGLA"  magic, then u16 version (1) and u16 face count;
//   per face, in ascending (size, style):
//     u16 size in points, u8 glyph style bits, u8 zero,
//     i16 line height, i16 underline top, i16 strikethrough top, i16 line thickness,
//     u16 glyph count;
//     per glyph, in ascending character order:
//       u16 UTF-16 unit, i16 left, i16 top, i16 advance, u16 width, u16 height,
//       the mask at 1 bit per pixel, row after row with no padding between
//       rows, least significant bit first, padded to a whole byte.
// Nothing follows the last face.

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <vector>

#include "image/glyph_source.h"

namespace pompel {

namespace atlas_format {
inline constexpr std::uint16_t version = 1;
inline constexpr int min_size_pt = 1;
inline constexpr int max_size_pt = 320;
// No glyph, offset or line of a face up to the largest size comes near this.
inline constexpr int max_extent = 2048;
}  // namespace atlas_format

// One face at one size and glyph style, as the atlas keeps it.
struct AtlasFace {
    int size_pt = 0;
    int style = 0;  // glyph style bits
    int line_height = 0;
    TextLines lines;
    std::vector<std::pair<char16_t, Glyph>> glyphs;  // any order
};

// The atlas's bytes. Faces and glyphs are sorted on the way; a mask byte
// counts as ink when it is not 0.
std::vector<std::uint8_t> write_atlas(std::vector<AtlasFace> faces);

// The faces of `glyphs` for every (size, glyph style, character) wanted.
struct GlyphKey {
    int size_pt = 0;
    int style = 0;
    char16_t ch = 0;
    auto operator<=>(const GlyphKey&) const = default;
};
std::vector<AtlasFace> collect_faces(GlyphSource& glyphs, std::span<const GlyphKey> wanted);

class AtlasGlyphSource final : public GlyphSource {
public:
    // The atlas in `bytes`, or nothing when they are not a whole, well-formed
    // atlas of this version: truncated, of another format, or with a size,
    // count or extent out of range.
    static std::optional<AtlasGlyphSource> parse(std::span<const std::uint8_t> bytes);

    const Glyph* glyph(int size_pt, int style, char16_t ch) override;
    int line_height(int size_pt) override;
    TextLines text_lines(int size_pt) override;

    std::size_t face_count() const { return faces_.size(); }

private:
    struct Face {
        int size_pt = 0;
        int style = 0;
        int line_height = 0;
        TextLines lines;
        std::vector<char16_t> chars;  // ascending, parallel to glyphs
        std::vector<Glyph> glyphs;
    };
    AtlasGlyphSource() = default;
    const Face* face_of_size(int size_pt) const;

    std::vector<Face> faces_;  // ascending (size, style)
};

}  // namespace pompel
