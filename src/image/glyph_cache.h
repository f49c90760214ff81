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

class GlyphCache {
public:
    // The game's whole set of glyphs takes well under a megabyte.
    static constexpr std::size_t byte_limit = std::size_t{16} << 20;

    const Glyph* find(int size_pt, int style, char16_t ch) const {
        const auto hit = glyphs_.find(key(size_pt, style, ch));
        return hit == glyphs_.end() ? nullptr : &hit->second;
    }
    const Glyph* keep(int size_pt, int style, char16_t ch, Glyph glyph) {
        if (bytes_ + glyph.mask.size() > byte_limit) {
            glyphs_.clear();
            bytes_ = 0;
        }
        bytes_ += glyph.mask.size();
        return &glyphs_.insert_or_assign(key(size_pt, style, ch), std::move(glyph)).first->second;
    }

private:
    static std::uint64_t key(int size_pt, int style, char16_t ch) {
        return (static_cast<std::uint64_t>(static_cast<std::uint32_t>(size_pt)) << 32) |
               (static_cast<std::uint64_t>(static_cast<std::uint32_t>(style)) << 16) | ch;
    }

    std::unordered_map<std::uint64_t, Glyph> glyphs_;
    std::size_t bytes_ = 0;
};

}  // namespace pompel
