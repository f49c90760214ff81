// The desktop's glyphs for the scripted platform: the game's face found
// through fontconfig and rendered by SDL_ttf. A build without the font (the
// browser's tests) gives shared_glyphs() from an atlas instead.

#include <stdexcept>

#include "platform/desktop/font_lookup.h"
#include "support/scripted_platform.h"

namespace pompel::testing {

namespace {

DesktopGlyphs& desktop_glyphs() {
    static DesktopGlyphs glyphs = [] {
        const FontLookup found = find_font("ＭＳ ゴシック", u"ぽこりん┌│ｙ");
        if (!found.path) throw std::runtime_error("no Japanese fixed-pitch font; install fonts-ipafont-gothic");
        return DesktopGlyphs(*found.path);
    }();
    return glyphs;
}

}  // namespace

TtfGlyphSource& shared_font() { return desktop_glyphs().font; }
GlyphSource& shared_glyphs() { return desktop_glyphs().glyphs; }

}  // namespace pompel::testing
