#pragma once
// The glyphs the browser draws with: the atlas that the desktop's glyph
// source wrote at build time, with the box-drawing characters drawn from
// their cells over it, exactly as the desktop draws them over its font.

#include <utility>

#include "image/box_drawing.h"
#include "image/glyph_atlas.h"

namespace pompel {

struct WebGlyphs {
    explicit WebGlyphs(AtlasGlyphSource parsed) : atlas(std::move(parsed)) {}
    WebGlyphs(const WebGlyphs&) = delete;
    WebGlyphs& operator=(const WebGlyphs&) = delete;

    AtlasGlyphSource atlas;
    BoxDrawingGlyphs glyphs{atlas};  // what a surface draws with
};

}  // namespace pompel
