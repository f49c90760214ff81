// The start-up check that the face found can draw: a face whose glyphs come
// out empty, or as the box it draws for a character it lacks, is refused.

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <ostream>
#include <string>

#include "platform/desktop/face_check.h"
#include "support/shared_font.h"
#include "support/by_case_name.h"

namespace pompel {
namespace {

// A 4 x 4 glyph from a row-by-row picture of '#' (ink) and '.'.
Glyph glyph_of(const char* rows, int left = 0) {
    Glyph g;
    g.left = left;
    g.width = 4;
    g.height = 4;
    g.advance = 4;
    for (const char* p = rows; *p; ++p) g.mask.push_back(*p == '#' ? 1 : 0);
    return g;
}

const Glyph box = glyph_of("####" "#..#" "#..#" "####");
const Glyph blank = glyph_of("...." "...." "...." "....");
const Glyph kana = glyph_of(".#.." "####" ".#.#" ".##.");
const Glyph kanji = glyph_of("####" "#.##" "####" "#..#");
const Glyph digit = glyph_of(".##." "#..#" "#..#" ".##.");

// A face as a table of glyphs, and the glyph it gives for every other
// character. Like a real source, it hands out one glyph at a time: the one
// it gave before is gone by the next question.
class TableFace final : public GlyphSource {
public:
    TableFace(std::map<char16_t, std::optional<Glyph>> glyphs, std::optional<Glyph> missing)
        : glyphs_(std::move(glyphs)), missing_(std::move(missing)) {}
    const Glyph* glyph(int, int, char16_t ch) override {
        const auto found = glyphs_.find(ch);
        const std::optional<Glyph>& g = found != glyphs_.end() ? found->second : missing_;
        if (!g) return nullptr;
        current_ = *g;
        return &current_;
    }
    int line_height(int) override { return 4; }
    TextLines text_lines(int) override { return {}; }

private:
    std::map<char16_t, std::optional<Glyph>> glyphs_;
    std::optional<Glyph> missing_;
    Glyph current_;
};

struct FaceCase {
    const char* name;                               // the test's name
    std::map<char16_t, std::optional<Glyph>> glyphs;  // the face's own glyphs (empty optional: none given)
    std::optional<Glyph> missing;                   // what it gives for any other character
    std::optional<char16_t> undrawn;                // what the check names
};

void PrintTo(const FaceCase& c, std::ostream* os) { *os << c.name; }

const FaceCase face_cases[] = {
    {"SoundFaceDraws", {{u'ぽ', kana}, {u'開', kanji}, {u'0', digit}}, box, std::nullopt},
    {"SoundFaceWithABlankBoxDraws", {{u'ぽ', kana}, {u'開', kanji}, {u'0', digit}}, blank, std::nullopt},
    {"SoundFaceWithNoBoxDraws", {{u'ぽ', kana}, {u'開', kanji}, {u'0', digit}}, std::nullopt, std::nullopt},
    // A damaged character map: every character is the box.
    {"EveryCharacterTheBox", {}, box, u'ぽ'},
    // Damaged outlines: every glyph empty.
    {"EveryGlyphEmpty", {{u'ぽ', blank}, {u'開', blank}, {u'0', blank}}, blank, u'ぽ'},
    {"KanjiIsTheBox", {{u'ぽ', kana}, {u'開', box}, {u'0', digit}}, box, u'開'},
    {"KanjiIsTheBoxElsewhere", {{u'ぽ', kana}, {u'開', glyph_of("####" "#..#" "#..#" "####", 2)}, {u'0', digit}},
     box, u'開'},
    {"DigitEmpty", {{u'ぽ', kana}, {u'開', kanji}, {u'0', blank}}, box, u'0'},
    {"DigitWithoutAGlyph", {{u'ぽ', kana}, {u'開', kanji}, {u'0', std::nullopt}}, box, u'0'},
};

class FaceCheck : public ::testing::TestWithParam<FaceCase> {};

TEST_P(FaceCheck, NamesTheFirstSampleThatDoesNotDraw) {
    const FaceCase& c = GetParam();
    TableFace face(c.glyphs, c.missing);
    EXPECT_EQ(first_undrawn(face), c.undrawn);
}

INSTANTIATE_TEST_SUITE_P(Table, FaceCheck, ::testing::ValuesIn(face_cases), pompel::testing::ByCaseName());

TEST(FaceCheckOnTheFont, TheGamesFontDrawsEverySample) {
    EXPECT_EQ(first_undrawn(testing::shared_font()), std::nullopt);
}

}  // namespace
}  // namespace pompel
