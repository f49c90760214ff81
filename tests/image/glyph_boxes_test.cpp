// A text is laid out from its glyphs' boxes and painted from the glyphs
// that land on the image. Where a source measures a box without rendering
// the glyph, the box must be the rendered glyph's, or texts would move.

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "image/box_drawing.h"
#include "platform/desktop/ttf_glyph_source.h"
#include "support/shared_font.h"

namespace pompel::testing {
namespace {

// The game's sizes, the smallest and largest, and a few between; ASCII,
// kana, kanji, full-width forms, the full-width space, box-drawing
// characters, control characters, a lone surrogate and characters the face
// lacks.
constexpr int sizes[] = {1, 2, 5, 9, 12, 24, 27, 36, 72, 150, 320};
constexpr char16_t characters[] = {u'A', u'g', u'j', u'W', u' ', u'0', u'%', u'\0', u'\t', u'\n', u'\x7f',
                                   u'ぽ', u'ゃ', u'ン', u'円', u'終', u'ｙ', u'｜', u'：', u'　', u'─', u'┌',
                                   u'╳', u'\xD800', u'\xFFFD', u'\x0E01', u'\xFFFF'};

template <typename Source>
void expect_boxes_are_the_glyphs(const std::string& source_name, Source& measured, Source& rendered) {
    for (const int size : sizes) {
        for (const int style : {0, style_bold, style_italic, style_bold | style_italic}) {
            for (const char16_t ch : characters) {
                // Measured first, from a source that has rendered nothing of it.
                const std::optional<GlyphBox> box = measured.box(size, style, ch);
                const Glyph* glyph = rendered.glyph(size, style, ch);
                ASSERT_EQ(box.has_value(), glyph != nullptr);
                if (!glyph) continue;
                EXPECT_EQ(*box, box_of(*glyph)) << source_name << ": U+" << std::hex << int(ch) << std::dec << " at "
                                                << size << " pt, style " << style;
                EXPECT_EQ(measured.box(size, style, ch), box) << "asked again";
            }
        }
    }
}

TEST(GlyphBoxes, AreTheRenderedGlyphs) {
    TtfGlyphSource measured(shared_font().font_path());
    TtfGlyphSource rendered(shared_font().font_path());
    expect_boxes_are_the_glyphs("the font", measured, rendered);

    TtfGlyphSource measured_font(shared_font().font_path());
    TtfGlyphSource rendered_font(shared_font().font_path());
    BoxDrawingGlyphs measured_boxes(measured_font);
    BoxDrawingGlyphs rendered_boxes(rendered_font);
    expect_boxes_are_the_glyphs("with box drawing", measured_boxes, rendered_boxes);
}

}  // namespace
}  // namespace pompel::testing
