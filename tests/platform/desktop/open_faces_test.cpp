// The desktop's glyph source keeps a bounded number of faces open, however
// many sizes it is asked for, and gives the same answers after closing and
// opening a face again as the first time, even once the font file is gone
// or cut short.

#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <string>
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

// A package upgrade removes or truncates the file under a running game:
// every face, the ones opened again after the cache closed them among
// them, comes from what was read at the start.
TEST(OpenFaces, OpenFromTheCopyReadAtTheStart) {
    struct Case {
        const char* what;
        void (*away)(const std::filesystem::path& file);
    };
    const Case cases[] = {
        {"removed", [](const std::filesystem::path& f) { std::filesystem::remove(f); }},
        {"truncated", [](const std::filesystem::path& f) { std::filesystem::resize_file(f, 0); }},
    };
    TtfGlyphSource whole(shared_font().font_path());
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        std::string pattern = (std::filesystem::temp_directory_path() / "pompel-open-faces-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        const std::filesystem::path dir = pattern;
        const std::filesystem::path copy = dir / "font.ttf";
        std::filesystem::copy_file(shared_font().font_path(), copy, std::filesystem::copy_options::overwrite_existing);
        TtfGlyphSource font(copy.string());
        const SizeAnswers before = ask(font, 12, u'ぽ');
        c.away(copy);
        // More sizes than stay open: 12 pt is closed and opened again.
        for (int size = 20; size < 20 + static_cast<int>(TtfGlyphSource::max_open_faces); ++size)
            expect_alike(ask(font, size, u'ん'), ask(whole, size, u'ん'), size);
        expect_alike(ask(font, 12, u'ぽ'), before, 12);
        expect_alike(ask(font, 12, u'こ'), ask(whole, 12, u'こ'), 12);
        std::filesystem::remove_all(dir);
    }
}

}  // namespace
}  // namespace pompel::testing
