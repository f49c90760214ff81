// The desktop's glyph source keeps a bounded number of faces open, however
// many sizes it is asked for, and gives the same answers after closing and
// opening a face again as the first time.

#include <gtest/gtest.h>

#include <vector>

#include "platform/desktop/ttf_glyph_source.h"
#include "support/shared_font.h"

namespace pompel::testing {
namespace {

struct SizeAnswers {
    int line_height;
    TextLines lines;
    Glyph glyph;
};

SizeAnswers ask(TtfGlyphSource& font, int size, char16_t ch) {
    // The lines first, so that a face closed since is measured again.
    const TextLines lines = font.text_lines(size);
    const int line_height = font.line_height(size);
    const Glyph* g = font.glyph(size, style_bold, ch);
    return {line_height, lines, g ? *g : Glyph{}};
}

void expect_alike(const SizeAnswers& got, const SizeAnswers& want, int size) {
    EXPECT_EQ(got.line_height, want.line_height) << size << " pt";
    EXPECT_EQ(got.lines, want.lines) << size << " pt";
    EXPECT_EQ(got.glyph.mask, want.glyph.mask) << size << " pt";
    EXPECT_EQ(got.glyph.advance, want.glyph.advance) << size << " pt";
    EXPECT_EQ(got.glyph.left, want.glyph.left) << size << " pt";
    EXPECT_EQ(got.glyph.top, want.glyph.top) << size << " pt";
}

TEST(OpenFaces, StayBoundedAndAnswerAlike) {
    TtfGlyphSource font(shared_font().font_path());
    constexpr int sizes = 40;
    std::vector<SizeAnswers> first;
    for (int size = 1; size <= sizes; ++size) {
        first.push_back(ask(font, size, u'ぽ'));
        EXPECT_LE(font.open_faces(), TtfGlyphSource::max_open_faces) << "after " << size << " pt";
    }
    EXPECT_EQ(first[35].line_height, 48) << "36 pt, as the layouts are measured";
    // Back down through faces closed since, with a glyph not made before:
    // as a source that opened only that size answers.
    for (int size = sizes; size >= 1; --size) {
        const SizeAnswers again = ask(font, size, u'こ');
        TtfGlyphSource fresh(shared_font().font_path());
        expect_alike(again, ask(fresh, size, u'こ'), size);
        EXPECT_EQ(again.lines, first[static_cast<std::size_t>(size - 1)].lines) << size << " pt";
    }
}

}  // namespace
}  // namespace pompel::testing
