// Composing texts from glyphs, with a small made-up face whose every
// number is known: where each glyph goes, how big the text's image is, and
// where the underline and strikethrough lie.

#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>

#include "image/glyph_cache.h"
#include "image/text_composer.h"

namespace pompel::testing {
namespace {

// A face of a few characters at one size (9 pt): lines 6 high, with an
// underline in row 5 and a strikethrough in row 3, both 1 thick. It hands
// out each glyph in the same scratch place, so a glyph lives only until the
// next call, as the contract allows.
class TinyFace final : public GlyphSource {
public:
    TinyFace() {
        glyphs_[u'a'] = {0, 0, 3, 2, 2, {1, 1, 1, 1}};               // a 2x2 block, advance 3
        glyphs_[u'j'] = {-2, 0, 2, 3, 6, std::vector<std::uint8_t>(18, 0)};  // reaches 2 left of the pen
        glyphs_[u'j'].mask[0] = 1;                                      // one pixel, top left
        glyphs_[u'^'] = {0, -2, 2, 1, 8, std::vector<std::uint8_t>(8, 0)};   // reaches 2 above the line
        glyphs_[u'^'].mask[0] = 1;
        glyphs_[u' '] = {0, 0, 4, 0, 0, {}};                            // ink-less, advance 4
        glyphs_[u'0'] = {0, 0, 0, 0, 0, {}};                            // nothing at all
    }
    const Glyph* glyph(int size_pt, int style, char16_t ch) override {
        ++calls;
        const auto found = glyphs_.find(ch);
        if (size_pt != 9 || style != 0 || found == glyphs_.end()) return nullptr;
        scratch_ = found->second;
        return &scratch_;
    }
    int line_height(int size_pt) override { return size_pt == 9 ? 6 : 0; }
    TextLines text_lines(int) override { return {5, 3, 1}; }
    int calls = 0;

private:
    std::map<char16_t, Glyph> glyphs_;
    Glyph scratch_;
};

// The image as rows of '#' and '.'.
std::vector<std::string> picture(const TextImage& image) {
    std::vector<std::string> rows;
    for (int y = 0; y < image.height; ++y) {
        std::string row;
        for (int x = 0; x < image.width; ++x) row += image.mask[static_cast<std::size_t>(y * image.width + x)] ? '#' : '.';
        rows.push_back(row);
    }
    return rows;
}

struct ComposeCase {
    std::string name;
    std::u16string text;
    int style;
    std::vector<std::string> rows;
};

void PrintTo(const ComposeCase& c, std::ostream* out) { *out << c.name; }

class Compose : public ::testing::TestWithParam<ComposeCase> {};

TEST_P(Compose, PlacesEveryGlyphAndLine) {
    TinyFace face;
    const TextImage image = compose_text(face, 9, GetParam().style, GetParam().text);
    EXPECT_EQ(picture(image), GetParam().rows);
    // The runs hold the same ink as the mask.
    TextImage from_mask = image;
    from_mask.runs.clear();
    find_ink_runs(from_mask);
    EXPECT_EQ(from_mask.runs, image.runs);
}

INSTANTIATE_TEST_SUITE_P(
    TextComposer, Compose,
    ::testing::Values(
        ComposeCase{"OneGlyphOneLineHigh", u"a", 0, {"##.", "##.", "...", "...", "...", "..."}},
        ComposeCase{"PenMovesByEachAdvance", u"aa", 0, {"##.##.", "##.##.", "......", "......", "......", "......"}},
        ComposeCase{"InkLessGlyphStillMovesThePen", u" a", 0,
                    {"....##.", "....##.", ".......", ".......", ".......", "......."}},
        // 'j' reaches two pixels left of the pen: the whole text moves right.
        ComposeCase{"LeftOfThePenShiftsTheText", u"ja", 0,
                    {"#...##.", "....##.", ".......", ".......", ".......", "......."}},
        // '^' reaches two rows above the line: the image grows upwards.
        ComposeCase{"AboveTheLineGrowsTheImage", u"a^", 0,
                    {"...#.", ".....", "##...", "##...", ".....", ".....", ".....", "....."}},
        ComposeCase{"UnknownCharactersAreLeftOut", u"a?a", 0,
                    {"##.##.", "##.##.", "......", "......", "......", "......"}},
        ComposeCase{"UnderlineAcrossTheWholeText", u"a a", style_underline,
                    {"##.....##.", "##.....##.", "..........", "..........", "..........", "##########"}},
        ComposeCase{"StrikethroughAcrossTheWholeText", u"aa", style_strikethru,
                    {"##.##.", "##.##.", "......", "######", "......", "......"}},
        ComposeCase{"NoTextNoImage", u"", style_underline, {}},
        ComposeCase{"NothingWideNoLine", u"00", style_underline | style_strikethru, {}}),
    [](const ::testing::TestParamInfo<ComposeCase>& param_info) { return param_info.param.name; });

TEST(TextComposer, ASizeWithoutAFaceDrawsNothing) {
    TinyFace face;
    EXPECT_EQ(compose_text(face, 12, 0, u"aa"), TextImage{});
}

TEST(TextComposer, KeepsComposedTextsAndAsksNoGlyphAgain) {
    TinyFace face;
    TextComposer composer(face);
    const TextImage first = composer.render(9, 0, u"aja");
    const int calls = face.calls;
    EXPECT_EQ(composer.render(9, 0, u"aja"), first);
    EXPECT_EQ(face.calls, calls) << "a kept text is not composed again";
    EXPECT_NE(composer.render(9, style_underline, u"aja"), first) << "kept by style too";
}

TEST(GlyphCache, StartsAfreshWhenFull) {
    GlyphCache cache;
    const std::size_t big = GlyphCache::byte_limit / 3 + 1;
    const auto glyph_of = [&](int advance) { return Glyph{0, 0, advance, 1, static_cast<int>(big), std::vector<std::uint8_t>(big, 1)}; };
    cache.keep(9, 0, u'a', glyph_of(1));
    cache.keep(9, 0, u'b', glyph_of(2));
    ASSERT_NE(cache.find(9, 0, u'a'), nullptr);
    EXPECT_EQ(cache.find(9, style_bold, u'a'), nullptr);
    const Glyph* c = cache.keep(9, 0, u'c', glyph_of(3));  // a third would pass the limit
    EXPECT_EQ(cache.find(9, 0, u'a'), nullptr);
    EXPECT_EQ(cache.find(9, 0, u'b'), nullptr);
    ASSERT_EQ(cache.find(9, 0, u'c'), c);
    EXPECT_EQ(c->advance, 3);
}

}  // namespace
}  // namespace pompel::testing
