#pragma once
// A glyph source that passes every request on and notes what was asked:
// the list of glyphs a drawing needs.

#include <set>
#include <vector>

#include "image/glyph_atlas.h"
#include "image/glyph_source.h"

namespace pompel::census {

class RecordingGlyphSource final : public GlyphSource {
public:
    explicit RecordingGlyphSource(GlyphSource& inner) : inner_(inner) {}

    const Glyph* glyph(int size_pt, int style, char16_t ch) override {
        asked_.insert({size_pt, style & glyph_styles, ch});
        return inner_.glyph(size_pt, style, ch);
    }
    int line_height(int size_pt) override { return inner_.line_height(size_pt); }
    TextLines text_lines(int size_pt) override { return inner_.text_lines(size_pt); }

    std::vector<GlyphKey> asked() const { return {asked_.begin(), asked_.end()}; }

private:
    GlyphSource& inner_;
    std::set<GlyphKey> asked_;
};

}  // namespace pompel::census
