#pragma once
// The glyphs the tests draw with, made once per process. On the desktop
// they come from the game's face, found through fontconfig and rendered by
// SDL_ttf (shared_font.cpp); the browser build's tests have no font and give
// shared_glyphs() from the atlas the site ships instead (tests/web).

#include "image/glyph_source.h"
#include "platform/desktop/ttf_glyph_source.h"

namespace pompel::testing {

// The game's face as SDL_ttf renders it. Throws std::runtime_error where no
// fitting font is installed.
TtfGlyphSource& shared_font();
// The glyphs as the game draws with them, the scripted platform's among
// them: the face, with the box-drawing characters drawn from their cells.
GlyphSource& shared_glyphs();

}  // namespace pompel::testing
