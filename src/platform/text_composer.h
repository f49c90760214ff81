#pragma once
// Texts composed from single glyphs: the one piece of code that lays a
// text out, on every platform. Each glyph's mask goes at the pen plus the
// glyph's own offset, the whole text shifted right and down so that nothing
// lies left of or above its image; the pen moves by each glyph's advance.
// Underline and strikethrough are drawn across the whole text. With glyphs
// rendered one by one by SDL_ttf (Solid, 96 dpi) this gives SDL_ttf's own
// render of the whole text, pixel for pixel.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/glyph_source.h"

namespace pompel {

// A stretch of ink along one row of a text.
struct InkRun {
    int y = 0;
    int x = 0;
    int length = 0;
    bool operator==(const InkRun&) const = default;
};

// A composed text: one byte per pixel, 1 where a glyph or line covers it,
// and the same ink as runs, row by row, for painting.
struct TextImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> mask;
    std::vector<InkRun> runs;
    bool operator==(const TextImage&) const = default;
};

// Fills the image's runs from its mask (in pixel_loops.cpp).
void find_ink_runs(TextImage& image);

// The text at a size in points and style bits (all four), from the
// source's glyphs. A character the source has no glyph for is left out.
TextImage compose_text(GlyphSource& glyphs, int size_pt, int style, std::u16string_view text);

// compose_text with a cache: most of a frame's texts are the same as in the
// frame before.
class TextComposer {
public:
    explicit TextComposer(GlyphSource& glyphs) : glyphs_(glyphs) {}
    TextComposer(const TextComposer&) = delete;
    TextComposer& operator=(const TextComposer&) = delete;

    // The reference is valid until the next call.
    const TextImage& render(int size_pt, int style, std::u16string_view text);

private:
    struct Key {
        int size_pt;
        int style;
        std::u16string text;
        bool operator==(const Key&) const = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const noexcept;
    };
    // Bounded in entries and in mask bytes, so that no sequence of texts can
    // grow it without end. A whole frame's texts take a few tens of KB.
    static constexpr std::size_t cache_limit = 512;
    static constexpr std::size_t cache_byte_limit = std::size_t{8} << 20;

    GlyphSource& glyphs_;
    std::unordered_map<Key, TextImage, KeyHash> cache_;
    std::size_t cache_bytes_ = 0;
    TextImage uncached_;  // a text too large to keep, valid until the next call
};

}  // namespace pompel
