#pragma once
// Glyphs kept once made, by size, style and character. The cache is
// bounded in bytes, so that no run of sizes and characters can grow it
// without end; when full it starts afresh, which a glyph source may do
// (a glyph it hands out need only live until its next call).

#include <cstddef>
#include <cstdint>
#include <unordered_map>
#include <utility>

#include "image/glyph_source.h"

namespace pompel {

// One key for a size, a style and a character.
inline std::uint64_t glyph_key(int size_pt, int style, char16_t ch) {
    return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(size_pt)) << 32) |
           (static_cast<std::uint64_t>(static_cast<std::uint32_t>(style)) << 16) | ch;
}

class GlyphCache {
public:
    // The game's whole set of glyphs takes well under a megabyte.
    static constexpr std::size_t byte_limit = std::size_t{16} << 20;

    const Glyph* find(int size_pt, int style, char16_t ch) const {
        const auto hit = glyphs_.find(glyph_key(size_pt, style, ch));
        return hit == glyphs_.end() ? nullptr : &hit->second;
    }
    const Glyph* keep(int size_pt, int style, char16_t ch, Glyph glyph) {
        if (bytes_ + glyph.mask.size() > byte_limit) {
            glyphs_.clear();
            bytes_ = 0;
        }
        bytes_ += glyph.mask.size();
        return &glyphs_.insert_or_assign(glyph_key(size_pt, style, ch), std::move(glyph)).first->second;
    }

private:
    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    std::size_t bytes_ = 0;
};

// Glyph boxes kept once measured, for a source that measures a box without
// rendering its glyph. Bounded in count; when full it starts afresh.
class BoxCache {
public:
    // Some 4 MB, and many times the boxes of a whole game.
    static constexpr std::size_t count_limit = std::size_t{1} << 16;

    const GlyphBox* find(int size_pt, int style, char16_t ch) const {
        const auto hit = boxes_.find(glyph_key(size_pt, style, ch));
        return hit == boxes_.end() ? nullptr : &hit->second;
    }
    void keep(int size_pt, int style, char16_t ch, const GlyphBox& box) {
        if (boxes_.size() >= count_limit) boxes_.clear();
        boxes_.insert_or_assign(glyph_key(size_pt, style, ch), box);
    }

private:
    std::unordered_map<std::uint64_t, GlyphBox> boxes_;
};

}  // namespace pompel
