#pragma once
// Where the surface's glyphs come from. The surface composes every text
// from single-character glyphs, so the desktop (glyphs rendered from the
// font) and the browser (glyphs from an atlas the desktop made at build
// time) draw the same pixels from the same composing code.

#include <cstdint>
#include <vector>

namespace pompel {

// Font style bits, as the mark-up's style command numbers them.
inline constexpr int style_bold = 1;
inline constexpr int style_italic = 2;
inline constexpr int style_strikethru = 4;
inline constexpr int style_underline = 8;

// One character at one size and style, rendered hard-edged (no anti-aliasing).
struct Glyph {
    int min_x = 0;    // left edge of the glyph's box relative to the pen; may be negative
    int advance = 0;  // how far the pen moves after this glyph, in pixels
    int width = 0;    // the mask's size; the height is the face's line height
    int height = 0;
    std::vector<std::uint8_t> mask;  // width * height bytes, non-zero where ink covers
};

class GlyphSource {
public:
    virtual ~GlyphSource() = default;
    // The glyph of one UTF-16 unit at a size in points (96 dpi) and style
    // bits, or null where the source has none. The pointer stays valid for
    // the source's lifetime.
    virtual const Glyph* glyph(int size_pt, int style, char16_t ch) = 0;
    // The face's line height in pixels at a size.
    virtual int line_height(int size_pt) = 0;
};

}  // namespace pompel
