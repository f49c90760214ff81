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

#include "image/glyph_source.h"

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

// A rectangle in a text's image, in its pixels from its top-left corner:
// columns [left, right) and rows [top, bottom). 64 bits, so that a window
// placed from any int pen can be spelt.
struct TextWindow {
    std::int64_t left = 0;
    std::int64_t top = 0;
    std::int64_t right = 0;
    std::int64_t bottom = 0;
};
// A window no text's image reaches beyond.
inline constexpr TextWindow whole_text{INT32_MIN, INT32_MIN, INT32_MAX, INT32_MAX};

// The part of a text's image that lies inside a window.
struct TextPart {
    int text_width = 0;  // the whole text's image
    int text_height = 0;
    int left = 0;  // where `image` lies in the whole text's image
    int top = 0;
    TextImage image;  // the pixels of the part; its runs are relative to (left, top)
    bool operator==(const TextPart&) const = default;
};

// The text at a size in points and style bits (all four), from the
// source's glyphs. A character the source has no glyph for is left out.
TextImage compose_text(GlyphSource& glyphs, int size_pt, int style, std::u16string_view text);

// The same text, composed only inside the window: its pixels there are
// compose_text's. A text of 256 characters at 320 pt is some 100,000
// pixels wide, and no more than the picture's 256 of them can be seen.
TextPart compose_text_part(GlyphSource& glyphs, int size_pt, int style, std::u16string_view text,
                           const TextWindow& window);

// compose_text_part with a cache: most of a frame's texts are the same as
// in the frame before.
class TextComposer {
public:
    explicit TextComposer(GlyphSource& glyphs) : glyphs_(glyphs) {}
    TextComposer(const TextComposer&) = delete;
    TextComposer& operator=(const TextComposer&) = delete;

    // At least the part of the text inside the window: a text kept whole
    // serves every window. The reference is valid until the next call.
    const TextPart& render(int size_pt, int style, std::u16string_view text, const TextWindow& window = whole_text);

private:
    struct Key {
        int size_pt;
        int style;
        std::u16string text;
    };
    // A key as a Print asks for it: looked up without copying its text,
    // which is copied only into a key that is kept.
    struct KeyView {
        int size_pt;
        int style;
        std::u16string_view text;
        KeyView(int size, int s, std::u16string_view t) : size_pt(size), style(s), text(t) {}
        // Implicit, so that a kept key is hashed and compared as a view.
        KeyView(const Key& k) : size_pt(k.size_pt), style(k.style), text(k.text) {}
        bool operator==(const KeyView&) const = default;
    };
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(const KeyView& k) const noexcept;
    };
    struct KeyEqual {
        using is_transparent = void;
        bool operator()(const KeyView& a, const KeyView& b) const noexcept { return a == b; }
    };
    // Bounded in entries and in the bytes of masks and runs, so that no
    // sequence of texts can grow it without end: when the next part would
    // pass a limit, it starts afresh with that part, which the window
    // bounds (Print's, by the image's 108,544 pixels). A whole frame's
    // texts take a few tens of KB.
    static constexpr std::size_t cache_limit = 512;
    static constexpr std::size_t cache_byte_limit = std::size_t{8} << 20;

    GlyphSource& glyphs_;
    std::unordered_map<Key, TextPart, KeyHash, KeyEqual> cache_;
    std::size_t cache_bytes_ = 0;
};

}  // namespace pompel
