#pragma once
// Box-drawing characters (U+2500 to U+257F) drawn from their own cell
// geometry, as terminal emulators draw them, instead of from the font:
// strokes run through the middle of a full-width cell and reach its edges,
// so boxes built of them are closed and straight at every size. A font's
// own box glyphs need not meet (IPAGothic puts the verticals of ┌ and ┐ in
// different columns and leaves gaps where rows join). Every other
// character is passed on to the glyph source underneath.

#include "image/glyph_cache.h"
#include "image/glyph_source.h"

namespace pompel {

class BoxDrawingGlyphs final : public GlyphSource {
public:
    static constexpr char16_t first = 0x2500;
    static constexpr char16_t last = 0x257F;

    explicit BoxDrawingGlyphs(GlyphSource& font) : font_(font) {}

    // A cell is as wide as the font's full-width characters (the advance of
    // U+3000) and as high as its line. Bold strokes are heavier; italic
    // ones stay upright, so that slanted boxes still close.
    const Glyph* glyph(int size_pt, int style, char16_t ch) override;
    // A cell's box needs no drawing; every other character's is the font's.
    std::optional<GlyphBox> box(int size_pt, int style, char16_t ch) override;
    int line_height(int size_pt) override { return font_.line_height(size_pt); }
    TextLines text_lines(int size_pt) override { return font_.text_lines(size_pt); }

private:
    int cell_width(int size_pt, int style);  // 0 where the font has no full-width space

    GlyphSource& font_;
    GlyphCache drawn_;
};

// The cell of one box-drawing character, width x height pixels, 1 for ink.
// Strokes are `light` pixels thick, heavy ones thicker.
Glyph draw_box_character(char16_t ch, int width, int height, int light, bool bold);

}  // namespace pompel
