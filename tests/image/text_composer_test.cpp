// Composing texts from glyphs, with a small made-up face whose every
// number is known: where each glyph goes, how big the text's image is, and
// where the underline and strikethrough lie.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "image/glyph_cache.h"
#include "image/text_composer.h"
#include "support/by_case_name.h"
#include "support/shared_font.h"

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
    std::optional<GlyphBox> box(int size_pt, int style, char16_t ch) override {
        ++boxes;
        const auto found = glyphs_.find(ch);
        if (size_pt != 9 || style != 0 || found == glyphs_.end()) return std::nullopt;
        return box_of(found->second);
    }
    int line_height(int size_pt) override { return size_pt == 9 ? 6 : 0; }
    TextLines text_lines(int) override { return {5, 3, 1}; }
    int calls = 0;  // glyphs asked for
    int boxes = 0;  // boxes asked for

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
    ByCaseName());

// The part of an image inside a rectangle, cut by hand.
TextImage cropped(const TextImage& whole, int left, int top, int width, int height) {
    TextImage part{width, height, {}, {}};
    for (int y = top; y < top + height; ++y) {
        const auto row = whole.mask.begin() + y * whole.width + left;
        part.mask.insert(part.mask.end(), row, row + width);
    }
    find_ink_runs(part);
    return part;
}

struct WindowCase {
    std::string name;
    int style;
    TextWindow window;
    int left, top, width, height;  // the part that lies in it
};

void PrintTo(const WindowCase& c, std::ostream* out) { *out << c.name; }

class ComposeInAWindow : public ::testing::TestWithParam<WindowCase> {};

// "ja" is 7 x 6: 'j' reaches two left of the pen and has a pixel in its
// top-left corner, 'a' is a 2 x 2 block.
TEST_P(ComposeInAWindow, GivesTheWholeTextsPixelsThere) {
    TinyFace face;
    const WindowCase& c = GetParam();
    const TextImage whole = compose_text(face, 9, c.style, u"ja");
    const TextPart part = compose_text_part(face, 9, c.style, u"ja", c.window);
    EXPECT_EQ(part.text_width, 7);
    EXPECT_EQ(part.text_height, 6);
    if (c.width == 0 || c.height == 0) {
        EXPECT_EQ(part.image, TextImage{}) << "none of the text lies in the window";
        return;
    }
    EXPECT_EQ(part.left, c.left);
    EXPECT_EQ(part.top, c.top);
    EXPECT_EQ(part.image, cropped(whole, c.left, c.top, c.width, c.height));
}

constexpr std::int64_t far = std::int64_t{1} << 40;

INSTANTIATE_TEST_SUITE_P(
    TextComposer, ComposeInAWindow,
    ::testing::Values(
        WindowCase{"Everything", 0, whole_text, 0, 0, 7, 6},
        WindowCase{"FarBeyondEverySide", 0, {-far, -far, far, far}, 0, 0, 7, 6},
        WindowCase{"Inside", 0, {1, 1, 6, 4}, 1, 1, 5, 3},
        WindowCase{"OverTheTopLeft", 0, {-3, -2, 5, 2}, 0, 0, 5, 2},
        WindowCase{"OverTheBottomRight", 0, {4, 1, 100, 100}, 4, 1, 3, 5},
        WindowCase{"OneColumn", 0, {4, 0, 5, 6}, 4, 0, 1, 6},
        WindowCase{"TheUnderlineAndBelow", style_underline, {0, 5, 7, 9}, 0, 5, 7, 1},
        WindowCase{"TheStrikethroughAlone", style_strikethru, {-9, 3, 9, 4}, 0, 3, 7, 1},
        WindowCase{"RightOfTheText", 0, {7, 0, 20, 6}, 0, 0, 0, 0},
        WindowCase{"BelowTheText", style_underline, {0, 6, 7, 9}, 0, 0, 0, 0},
        WindowCase{"LeftOfTheText", 0, {-far, 0, 0, 6}, 0, 0, 0, 0},
        WindowCase{"Inverted", 0, {5, 4, 2, 1}, 0, 0, 0, 0}),
    ByCaseName());

TEST(TextComposer, AsksOnlyForTheGlyphsThatLandInTheWindow) {
    TinyFace face;
    // "aaaa": blocks at columns 0, 3, 6 and 9; the window holds the second.
    const TextPart part = compose_text_part(face, 9, 0, u"aaaa", {3, 0, 5, 6});
    EXPECT_EQ(part.image.runs, (std::vector<InkRun>{{0, 0, 2}, {1, 0, 2}}));
    EXPECT_EQ(face.boxes, 4) << "every glyph's box lays the text out";
    EXPECT_EQ(face.calls, 1) << "one glyph lands";
}

TEST(TextComposer, KeepsAPartForTheWindowsItCovers) {
    TinyFace face;
    TextComposer composer(face);
    const TextPart left_half = composer.render(9, 0, u"ja", {0, 0, 4, 6});
    EXPECT_EQ(left_half, compose_text_part(face, 9, 0, u"ja", {0, 0, 4, 6}));
    const int calls = face.calls;
    EXPECT_EQ(composer.render(9, 0, u"ja", {1, 1, 3, 5}), left_half) << "a window inside the kept part";
    EXPECT_EQ(composer.render(9, 0, u"ja", {9, 0, 12, 6}), left_half) << "a window with none of the text";
    EXPECT_EQ(face.calls, calls) << "neither is composed again";

    // A window reaching beyond the kept part is composed for itself.
    EXPECT_EQ(composer.render(9, 0, u"ja", {2, 0, 7, 6}), compose_text_part(face, 9, 0, u"ja", {2, 0, 7, 6}));
    EXPECT_EQ(composer.render(9, 0, u"ja"), compose_text_part(face, 9, 0, u"ja", whole_text));
}

TEST(TextComposer, ASizeWithoutAFaceDrawsNothing) {
    TinyFace face;
    EXPECT_EQ(compose_text(face, 12, 0, u"aa"), TextImage{});
}

TEST(TextComposer, KeepsComposedTextsAndAsksNoGlyphAgain) {
    TinyFace face;
    TextComposer composer(face);
    const TextPart first = composer.render(9, 0, u"aja");
    const int calls = face.calls;
    const int boxes = face.boxes;
    EXPECT_EQ(composer.render(9, 0, u"aja"), first);
    EXPECT_EQ(face.calls, calls) << "a kept text is not composed again";
    EXPECT_EQ(face.boxes, boxes) << "nor laid out again";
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

TEST(BoxCache, StartsAfreshWhenFull) {
    BoxCache cache;
    const auto character = [](std::size_t i) { return static_cast<char16_t>(i % 0x10000); };
    for (std::size_t i = 0; i < BoxCache::count_limit; ++i)
        cache.keep(9 + static_cast<int>(i / 0x10000), 0, character(i), GlyphBox{0, 0, static_cast<int>(i % 7), 1, 1});
    ASSERT_NE(cache.find(9, 0, u'a'), nullptr);
    EXPECT_EQ(cache.find(9, 0, u'a')->advance, int(u'a' % 7));
    EXPECT_EQ(cache.find(9, style_bold, u'a'), nullptr) << "kept by style";
    cache.keep(300, 0, u'z', GlyphBox{0, 0, 12, 1, 1});  // one more than it holds
    EXPECT_EQ(cache.find(9, 0, u'a'), nullptr);
    ASSERT_NE(cache.find(300, 0, u'z'), nullptr);
    EXPECT_EQ(cache.find(300, 0, u'z')->advance, 12);
}

// One composer asked for the same text at two sizes and in two styles,
// with the real font: each answer is that size's and style's, as a fresh
// compose gives it, the first time and from the cache.
TEST(TextComposer, KeepsEachSizeAndStyleApart) {
    GlyphSource& glyphs = shared_glyphs();
    TextComposer composer(glyphs);
    constexpr std::u16string_view text = u"代金 111円";
    const std::pair<int, int> asks[] = {{9, 0}, {12, 0}, {9, style_bold}, {12, style_italic}};
    for (int round = 0; round < 2; ++round) {
        for (const auto& [size, style] : asks) {
            const TextPart expected = compose_text_part(glyphs, size, style, text, whole_text);
            EXPECT_EQ(composer.render(size, style, text), expected)
                << size << " pt, style " << style << (round == 0 ? ", composed" : ", from the cache");
        }
    }
}

}  // namespace
}  // namespace pompel::testing
