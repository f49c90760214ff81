#pragma once
// Where the surface's glyphs come from. The surface composes every text
// from single-character glyphs, so the desktop (glyphs rendered from the
// font) and the browser (glyphs from an atlas the desktop made at build
// time) draw the same pixels from the same composing code.

#include <cstdint>
#include <optional>
#include <vector>

namespace pompel {

// Font style bits, as the mark-up's style command numbers them.
inline constexpr int style_bold = 1;
inline constexpr int style_italic = 2;
inline constexpr int style_strikethru = 4;
inline constexpr int style_underline = 8;
// The styles that change a glyph's shape. Underline and strikethrough are
// lines the composer draws across a whole text; glyphs never carry them.
inline constexpr int glyph_styles = style_bold | style_italic;

// One character at one size and style, rendered hard-edged (no
// anti-aliasing): a mask placed relative to the pen and the top of the line.
struct Glyph {
    int left = 0;     // the mask's first column, relative to the pen; left of it when negative
    int top = 0;      // the mask's first row, relative to the top of the line; above it when negative
    int advance = 0;  // how far the pen moves after this glyph, in pixels, never negative
    int width = 0;    // the mask's size in pixels
    int height = 0;
    std::vector<std::uint8_t> mask;  // width * height bytes, row by row: 1 where ink covers, else 0
};

// A glyph's place without its mask: what laying a text out needs.
struct GlyphBox {
    int left = 0;
    int top = 0;
    int advance = 0;
    int width = 0;
    int height = 0;
    bool operator==(const GlyphBox&) const = default;
};

inline GlyphBox box_of(const Glyph& g) { return {g.left, g.top, g.advance, g.width, g.height}; }

// Where a size's underline and strikethrough go, in rows from the top of
// the line, and how thick they are (0: the size draws none).
struct TextLines {
    int underline_top = 0;
    int strikethrough_top = 0;
    int thickness = 0;
    bool operator==(const TextLines&) const = default;
};

class GlyphSource {
public:
    virtual ~GlyphSource() = default;
    // The glyph of one UTF-16 unit at a size in points (96 dpi) and glyph
    // style bits (glyph_styles only), or null where the source has none.
    // The glyph stays valid until the next call of glyph() or box() on the
    // source; the same question always gets the same glyph.
    virtual const Glyph* glyph(int size_pt, int style, char16_t ch) = 0;
    // The same glyph's box, or nothing where glyph() gives null. A text is
    // laid out from every glyph's box and painted from the glyphs that land
    // on the image only, so a source that can measure a glyph without
    // rendering it does so here; by default the glyph is asked for.
    virtual std::optional<GlyphBox> box(int size_pt, int style, char16_t ch) {
        const Glyph* g = glyph(size_pt, style, ch);
        return g ? std::optional(box_of(*g)) : std::nullopt;
    }
    // The face's line height in pixels at a size (0 where the source has
    // no face of that size).
    virtual int line_height(int size_pt) = 0;
    // The underline and strikethrough of a size.
    virtual TextLines text_lines(int size_pt) = 0;
};

}  // namespace pompel
