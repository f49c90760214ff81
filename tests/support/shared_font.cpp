// The desktop's glyphs for the scripted platform: the game's face found
// through fontconfig and rendered by SDL_ttf. A build without the font (the
// browser's tests) gives shared_glyphs() from an atlas instead.

#include <stdexcept>

#include "platform/font_lookup.h"
#include "support/scripted_platform.h"

namespace pompel::testing {

TtfGlyphSource& shared_font() {
    static TtfGlyphSource font = [] {
        const FontLookup found = find_font("ＭＳ ゴシック", u"ぽこりん┌│ｙ");
        if (!found.path) throw std::runtime_error("no Japanese fixed-pitch font; install fonts-ipafont-gothic");
        return TtfGlyphSource(*found.path);
    }();
    return font;
}

GlyphSource& shared_glyphs() { return shared_font(); }

}  // namespace pompel::testing
