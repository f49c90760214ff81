#pragma once
// The desktop's glyphs as the game draws with them: the face rendered by
// SDL_ttf, with box-drawing characters drawn from their cells.

#include <string>
#include <utility>

#include "image/box_drawing.h"
#include "platform/desktop/ttf_glyph_source.h"

namespace pompel {

struct DesktopGlyphs {
    explicit DesktopGlyphs(std::string font_path) : font(std::move(font_path)) {}
    DesktopGlyphs(const DesktopGlyphs&) = delete;
    DesktopGlyphs& operator=(const DesktopGlyphs&) = delete;

    TtfGlyphSource font;
    BoxDrawingGlyphs glyphs{font};  // what a surface draws with
};

}  // namespace pompel
