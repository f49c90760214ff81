#include "platform/desktop/face_check.h"

#include <algorithm>

namespace pompel {

namespace {

// A noncharacter: no face maps it, so it gets the face's own box (.notdef).
constexpr char16_t lacked = u'\uFFFF';
constexpr int sample_size_pt = 12;

bool has_ink(const Glyph& glyph) {
    return std::any_of(glyph.mask.begin(), glyph.mask.end(), [](std::uint8_t v) { return v != 0; });
}

// The same picture, wherever it is placed.
bool same_picture(const Glyph& a, const Glyph& b) {
    return a.width == b.width && a.height == b.height && a.mask == b.mask;
}

}  // namespace

std::optional<char16_t> first_undrawn(GlyphSource& glyphs, std::u16string_view samples) {
    // Kept as a copy: the next question may replace the source's glyph.
    std::optional<Glyph> box;
    if (const Glyph* g = glyphs.glyph(sample_size_pt, 0, lacked)) box = *g;
    for (char16_t ch : samples) {
        const Glyph* g = glyphs.glyph(sample_size_pt, 0, ch);
        if (!g || !has_ink(*g) || (box && same_picture(*g, *box))) return ch;
    }
    return std::nullopt;
}

}  // namespace pompel
