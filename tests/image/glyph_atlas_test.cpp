// The glyph atlas: what is written is read back exactly, and bytes that are
// not a whole, well-formed atlas are refused rather than read.

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "support/by_case_name.h"
#include "image/glyph_atlas.h"
#include "image/text_composer.h"

namespace pompel::testing {
namespace {

// Round-trips a small atlas through write_atlas and AtlasGlyphSource::parse, then damages it and
// expects parse to give nothing. The tests start from the faces small_atlas builds, whose masks
// make_glyph fills. Damage enters at one of two points: AtlasCorruption runs a case's change on
// the faces before the write or on the bytes after it, while the truncation test cuts the written
// bytes short. The writer sorts its faces, so cases that pick a face by index go through
// on_sorted, and a wrong face order has to be spliced together from bytes.
Glyph make_glyph(int left, int top, int advance, int width, int height, int seed) {
    Glyph g{left, top, advance, width, height, {}};
    // One entry of 0 or 1 per pixel, in a pattern that repeats every five: seed 1 gives 1, 0, 1,
    // 0, 0. A zero width or height leaves the mask empty.
    for (int i = 0; i < width * height; ++i) g.mask.push_back(static_cast<std::uint8_t>(((i * 7 + seed) % 5) < 2));
    return g;
}

// Two styles of one size and a second size; masks whose bit counts are not
// whole bytes, offsets left of the pen and above the line, an empty glyph.
std::vector<AtlasFace> small_atlas() {
    // Shared by both 9 pt faces, as is the line height 12: a source is asked for these by size
    // alone, so faces of one size must agree.
    const TextLines nine_lines{10, 6, 1};
    AtlasFace plain{9, 0, 12, nine_lines, {}};
    plain.glyphs.emplace_back(u'b', make_glyph(0, 0, 6, 5, 12, 1));
    plain.glyphs.emplace_back(u'a', make_glyph(-1, -2, 6, 7, 13, 2));
    plain.glyphs.emplace_back(u' ', make_glyph(0, 0, 6, 0, 0, 0));
    AtlasFace bold{9, style_bold, 12, nine_lines, {}};
    bold.glyphs.emplace_back(u'円', make_glyph(0, 0, 12, 13, 12, 3));
    AtlasFace large{36, style_bold | style_italic, 48, {40, 24, 2}, {}};
    large.glyphs.emplace_back(u'終', make_glyph(0, 0, 48, 61, 48, 4));
    return {large, bold, plain};  // out of order: the writer sorts
}

TEST(GlyphAtlas, GivesBackWhatWasWritten) {
    const std::vector<AtlasFace> faces = small_atlas();
    // The written bytes are a temporary, gone after this statement, so the lookups below need the
    // atlas to hold its own data.
    std::optional<AtlasGlyphSource> atlas = AtlasGlyphSource::parse(write_atlas(faces));
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->face_count(), faces.size());
    for (const AtlasFace& face : faces) {
        EXPECT_EQ(atlas->line_height(face.size_pt), face.line_height);
        EXPECT_EQ(atlas->text_lines(face.size_pt), face.lines);
        for (const auto& [ch, want] : face.glyphs) {
            const Glyph* got = atlas->glyph(face.size_pt, face.style, ch);
            ASSERT_NE(got, nullptr) << "character " << int(ch) << " at " << face.size_pt << " pt";
            EXPECT_EQ(got->left, want.left);
            EXPECT_EQ(got->top, want.top);
            EXPECT_EQ(got->advance, want.advance);
            EXPECT_EQ(got->width, want.width);
            EXPECT_EQ(got->height, want.height);
            EXPECT_EQ(got->mask, want.mask);
        }
    }
    // Underline and strikethrough bits ask for the glyph style's glyphs.
    EXPECT_EQ(atlas->glyph(9, style_bold | style_underline, u'円'), atlas->glyph(9, style_bold, u'円'));
}

TEST(GlyphAtlas, HasNothingItWasNotGiven) {
    std::optional<AtlasGlyphSource> atlas = AtlasGlyphSource::parse(write_atlas(small_atlas()));
    ASSERT_TRUE(atlas);
    EXPECT_EQ(atlas->glyph(9, 0, u'c'), nullptr) << "a character of no face";
    // 9 pt exists in plain and bold, and the plain face has this character, yet neither stands in
    // for the italic.
    EXPECT_EQ(atlas->glyph(9, style_italic, u'a'), nullptr) << "a style the size lacks";
    EXPECT_EQ(atlas->glyph(12, 0, u'a'), nullptr) << "a size the atlas lacks";
    EXPECT_EQ(atlas->line_height(12), 0);
    EXPECT_EQ(atlas->text_lines(12), TextLines{});
    EXPECT_EQ(compose_text(*atlas, 12, 0, u"ab").width, 0) << "a text of a missing size draws nothing";
}

TEST(GlyphAtlas, RefusesEveryTruncation) {
    const std::vector<std::uint8_t> whole = write_atlas(small_atlas());
    // Without this, a parse that refused everything would pass the loop below.
    ASSERT_TRUE(AtlasGlyphSource::parse(whole));
    for (std::size_t n = 0; n < whole.size(); ++n) {
        EXPECT_FALSE(AtlasGlyphSource::parse(std::span(whole).first(n))) << "cut to " << n << " bytes";
    }
}

// Each case sets one of the two changes and leaves the other an empty function.
struct Corruption {
    std::string name;
    std::function<void(std::vector<AtlasFace>&)> faces;       // changed before writing
    std::function<void(std::vector<std::uint8_t>&)> bytes;   // changed after writing
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the type's namespace;
// failures then show the case's name.
void PrintTo(const Corruption& c, std::ostream* out) { *out << c.name; }

class AtlasCorruption : public ::testing::TestWithParam<Corruption> {};

TEST_P(AtlasCorruption, IsRefused) {
    std::vector<AtlasFace> faces = small_atlas();
    // Calling an empty std::function throws, so the change is tested before it is run.
    if (GetParam().faces) GetParam().faces(faces);
    std::vector<std::uint8_t> bytes = write_atlas(faces);
    if (GetParam().bytes) GetParam().bytes(bytes);
    EXPECT_FALSE(AtlasGlyphSource::parse(bytes));
}

// Faces sorted as the writer sorts them: [0] 9 pt plain, [1] 9 pt bold, [2] 36 pt.
void on_sorted(std::vector<AtlasFace>& faces, const std::function<void(std::vector<AtlasFace>&)>& change) {
    // small_atlas returns the 36 pt face first, so without the sort s[0] would be that one.
    std::sort(faces.begin(), faces.end(),
              [](const AtlasFace& a, const AtlasFace& b) { return std::pair{a.size_pt, a.style} < std::pair{b.size_pt, b.style}; });
    change(faces);
}

// The 36 pt face's record before the 9 pt one's.
std::vector<std::uint8_t> faces_out_of_order() {
    const std::vector<AtlasFace> faces = small_atlas();
    // Each face is written alone, since one call with both would put them in order.
    const std::vector<std::uint8_t> large = write_atlas({faces[0]});
    const std::vector<std::uint8_t> bold = write_atlas({faces[1]});
    constexpr std::size_t header = 8;
    std::vector<std::uint8_t> bytes(large.begin(), large.end());
    // Byte 6 holds the face count. It must say 2 once the second record is appended without its
    // header, or the count would be wrong as well as the order.
    bytes[6] = 2;
    bytes.insert(bytes.end(), bold.begin() + header, bold.end());
    return bytes;
}

// Each case should break one rule, so that a refusal points at that rule. SizeZero therefore
// changes both 9 pt faces: they stay one size with one line height, still sorted before 36 pt. The
// count of 4 is one more than the three faces written, and 8 + 3 is the fourth byte after the
// header.
INSTANTIATE_TEST_SUITE_P(
    GlyphAtlas, AtlasCorruption,
    ::testing::Values(
        Corruption{"BadMagic", {}, [](auto& b) { b[0] = 'X'; }},
        Corruption{"OtherVersion", {}, [](auto& b) { b[4] = 2; }},
        Corruption{"TrailingByte", {}, [](auto& b) { b.push_back(0); }},
        Corruption{"MoreFacesThanThere", {}, [](auto& b) { b[6] = 4; }},
        Corruption{"NotZeroWhereZeroBelongs", {}, [](auto& b) { b[8 + 3] = 1; }},
        Corruption{"SizeZero", [](auto& f) { on_sorted(f, [](auto& s) { s[0].size_pt = 0; s[1].size_pt = 0; }); }, {}},
        Corruption{"SizeBeyondTheLargest", [](auto& f) { on_sorted(f, [](auto& s) { s[2].size_pt = 321; }); }, {}},
        Corruption{"UnknownStyleBit", [](auto& f) { on_sorted(f, [](auto& s) { s[2].style = style_underline; }); }, {}},
        Corruption{"FacesOutOfOrder", {}, [](auto& b) { b = faces_out_of_order(); }},
        Corruption{"OneFaceTwice", [](auto& f) { f.push_back(f.back()); }, {}},
        Corruption{"OneSizeWithTwoLineHeights", [](auto& f) { on_sorted(f, [](auto& s) { s[1].line_height = 13; }); }, {}},
        Corruption{"LineHeightOutOfRange", [](auto& f) { on_sorted(f, [](auto& s) { s[2].line_height = 5000; }); }, {}},
        Corruption{"NegativeLineThickness", [](auto& f) { on_sorted(f, [](auto& s) { s[2].lines.thickness = -1; }); }, {}},
        Corruption{"OneCharacterTwice",
                   [](auto& f) { on_sorted(f, [](auto& s) { s[0].glyphs.push_back(s[0].glyphs.front()); }); }, {}},
        Corruption{"NegativeAdvance",
                   [](auto& f) { on_sorted(f, [](auto& s) { s[1].glyphs[0].second.advance = -3; }); }, {}},
        Corruption{"GlyphWiderThanAnyFace",
                   [](auto& f) {
                       // The mask is made 3000 entries long to match, leaving the width itself as
                       // the thing to refuse.
                       on_sorted(f, [](auto& s) { s[1].glyphs[0].second = make_glyph(0, 0, 12, 3000, 1, 0); });
                   },
                   {}},
        Corruption{"OffsetFarLeftOfThePen",
                   [](auto& f) { on_sorted(f, [](auto& s) { s[1].glyphs[0].second.left = -3000; }); }, {}}),
    pompel::testing::ByCaseName{});

}  // namespace
}  // namespace pompel::testing
