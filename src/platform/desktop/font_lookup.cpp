#include "platform/desktop/font_lookup.h"

#include <fontconfig/fontconfig.h>

#include <memory>

namespace pompel {

namespace {

struct PatternDeleter {
    void operator()(FcPattern* p) const { FcPatternDestroy(p); }
};
using Pattern = std::unique_ptr<FcPattern, PatternDeleter>;

}  // namespace

FontLookup find_font(const std::string& family, std::u16string_view must_cover) {
    FontLookup result;
    if (!FcInit()) return result;

    // The family name alone is not aliased on Debian and would match a face
    // without kana; the language and the spacing steer the match to one
    // that draws the game's texts in the widths the layouts expect.
    Pattern pattern(FcPatternCreate());
    if (!pattern) return result;
    FcPatternAddString(pattern.get(), FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddString(pattern.get(), FC_LANG, reinterpret_cast<const FcChar8*>("ja"));
    FcPatternAddInteger(pattern.get(), FC_SPACING, FC_MONO);
    FcConfigSubstitute(nullptr, pattern.get(), FcMatchPattern);
    FcDefaultSubstitute(pattern.get());

    FcResult outcome = FcResultNoMatch;
    Pattern match(FcFontMatch(nullptr, pattern.get(), &outcome));
    if (!match || outcome != FcResultMatch) return result;

    FcChar8* name = nullptr;
    if (FcPatternGetString(match.get(), FC_FAMILY, 0, &name) == FcResultMatch && name)
        result.matched_family = reinterpret_cast<const char*>(name);

    FcCharSet* charset = nullptr;
    if (FcPatternGetCharSet(match.get(), FC_CHARSET, 0, &charset) != FcResultMatch) return result;
    for (char16_t ch : must_cover) {
        if (!FcCharSetHasChar(charset, ch)) return result;
    }

    int spacing = FC_PROPORTIONAL;
    FcPatternGetInteger(match.get(), FC_SPACING, 0, &spacing);
    if (spacing != FC_MONO && spacing != FC_DUAL) return result;

    FcChar8* file = nullptr;
    if (FcPatternGetString(match.get(), FC_FILE, 0, &file) == FcResultMatch && file)
        result.path = reinterpret_cast<const char*>(file);
    return result;
}

}  // namespace pompel
