#include "support/shared_font.h"

#include <stdexcept>

#include "platform/desktop/desktop_glyphs.h"
#include "platform/desktop/font_lookup.h"
#include "shell/form.h"

namespace pompel::testing {

namespace {

DesktopGlyphs& desktop_glyphs() {
    static DesktopGlyphs glyphs = [] {
        const FontLookup found = find_font(font_name, u"ぽこりん┌│ｙ");
        if (!found.path) throw std::runtime_error("no Japanese fixed-pitch font; install fonts-ipafont-gothic");
        return DesktopGlyphs(*found.path);
    }();
    return glyphs;
}

}  // namespace

TtfGlyphSource& shared_font() { return desktop_glyphs().font; }
GlyphSource& shared_glyphs() { return desktop_glyphs().glyphs; }

}  // namespace pompel::testing
