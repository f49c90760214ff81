#pragma once
// The check both fuzzers make of every text they print: the part of it that
// Print composes for the image is the whole text cut to the image.

#include <cstdint>
#include <string_view>

#include "image/glyph_source.h"
#include "image/surface.h"

namespace pompel::fuzz {

// Aborts, with a line on stderr, where the part composed for the image
// with the pen at (x, y) is not the whole text's pixels there. A text that
// lies off the image must give an empty part; one whose whole image passes
// 65,536 pixels is not composed whole, and only its part's place is checked.
void check_part(GlyphSource& glyphs, int size_pt, int style, std::u16string_view text, std::int64_t x,
                std::int64_t y);

// Checks each text a surface prints, as it is about to print it, with the
// surface's pen and glyphs.
class PrintChecker final : public PrintListener {
public:
    PrintChecker(const Surface& surface, GlyphSource& glyphs) : surface_(surface), glyphs_(glyphs) {}
    void printed(int size_pt, int style, std::u16string_view text) override {
        check_part(glyphs_, size_pt, style, text, surface_.CurrentX, surface_.CurrentY);
    }

private:
    const Surface& surface_;
    GlyphSource& glyphs_;
};

}  // namespace pompel::fuzz
