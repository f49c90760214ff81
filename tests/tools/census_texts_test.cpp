// Every text the game can draw, listed by drawing every screen and every
// value of each number field with the game's own code: composed from the
// desktop's glyphs it is SDL_ttf's own render of the whole text, and
// composed from the atlas the build made it is the same again.

#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <vector>

#include "image/box_drawing.h"
#include "image/glyph_atlas.h"
#include "image/text_composer.h"
#include "image/utf8.h"
#include "support/shared_font.h"
#include "text_census.h"

namespace pompel::testing {
namespace {

using census::PrintedText;

std::string describe(const PrintedText& t) {
    return "\"" + to_utf8(t.text) + "\" at " + std::to_string(t.size_pt) + " pt, style " + std::to_string(t.style);
}

const std::vector<PrintedText>& every_text() {
    static const std::vector<PrintedText> texts = census::every_printed_text();
    return texts;
}

std::optional<AtlasGlyphSource> built_atlas() {
    std::ifstream in(POMPEL_GLYPH_ATLAS, std::ios::binary);
    const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    return AtlasGlyphSource::parse(bytes);
}

// The list is only as good as its reach: the fixed texts of every screen
// and both ends of every number field are in it.
TEST(CensusTexts, ReachEveryScreenAndBothEndsOfEveryField) {
    constexpr int bold = style_bold;
    constexpr int bold_italic = style_bold | style_italic;
    const PrintedText expected[] = {
        {24, bold, u"ぽこりん"},          {9, 0, u"ぴぽろんぱす"},
        {9, 0, u"本日の最高収入：-32768円"}, {9, 0, u"本日の最高収入： 32767円"},
        {27, bold_italic, u"プシュー"},   {9, bold, u"｜"},          {9, bold, u"↑"},   {9, bold, u"↓"},
        {36, bold_italic, u"パ～ン！"},   {36, bold_italic, u"終業時間"},
        {9, 0, u"┌────┐"},               {9, 0, u"│カンカン│"},     {9, 0, u"│ふんわり│"},
        {9, 0, u"│ペコペコ│"},            {9, 0, u"└ｙ───┘"},
        {9, 0, u"100%"},                  {9, 0, u" 80%"},           {9, 0, u"-10%"},   {9, 0, u"109%"},
        {9, 0, u"768%"},                  {9, 0, u"767%"},  // -32768 and 32767, cut to the field
        {12, bold, u"時間："},            {12, bold, u"台数："},     {12, bold, u"代金："},
        {12, bold, u" -2184秒"},          {12, bold, u"  2185秒"},   {12, bold, u"    60秒"},
        {12, bold, u"-32768台"},          {12, bold, u"032767台"},   {12, bold, u"000000台"},
        {12, bold, u"-32768円"},          {12, bold, u" 32767円"},
        {9, 0, u"00fps"},                 {9, 0, u"15fps"},          {9, 0, u"55fps"},  // 255, cut
        {12, bold_italic, u"毎度、おおきに。"}, {9, 0, u"またおいでや。"},
    };
    for (const PrintedText& t : expected)
        EXPECT_TRUE(std::binary_search(every_text().begin(), every_text().end(), t)) << describe(t) << " is missing";
}

// Every fixed text, and a spread of the number fields' values: SDL_ttf
// renders a whole text slowly, and each field's texts are the same few
// glyphs in other orders.
TEST(CensusTexts, ComposedFromTheFontAreSdlTtfsWholeRender) {
    constexpr std::size_t stride = 29;
    const auto has_digit = [](const std::u16string& text) {
        return text.find_first_of(u"0123456789") != std::u16string::npos;
    };
    int wrong = 0;
    std::size_t numbers = 0;
    for (const PrintedText& t : every_text()) {
        if (has_digit(t.text) && numbers++ % stride != 0) continue;
        const TextImage composed = compose_text(shared_font(), t.size_pt, t.style, t.text);
        if (composed == shared_font().render_whole(t.size_pt, t.style, t.text)) continue;
        if (++wrong <= 5) ADD_FAILURE() << describe(t) << " differs from SDL_ttf's render of it";
    }
    EXPECT_EQ(wrong, 0) << "of " << every_text().size() << " texts";
}

// The left `width` columns of an image.
TextImage left_part(const TextImage& image, int width) {
    TextImage part{width, image.height, {}, {}};
    for (int y = 0; y < image.height; ++y) {
        const auto row = image.mask.begin() + static_cast<std::ptrdiff_t>(y) * image.width;
        part.mask.insert(part.mask.end(), row, row + width);
    }
    find_ink_runs(part);
    return part;
}

// The game never underlines or strikes through, but the mark-up can ask:
// the lines lie where SDL_ttf draws them, across the whole text. One
// difference is left: where an underline lies below the face's line (from
// about 24 pt), SDL_ttf widens an italic glyph's box by the slant of the
// extra rows, so its underline runs on a few pixels further right.
TEST(ComposedTexts, UnderlineAndStrikethroughAreSdlTtfs) {
    constexpr int lines[] = {style_underline, style_strikethru, style_underline | style_strikethru,
                             style_bold | style_underline, style_italic | style_strikethru,
                             style_bold | style_italic | style_underline};
    for (int size : {2, 9, 12, 24, 27, 36, 72}) {
        for (int style : lines) {
            for (std::u16string_view text : {u"時間：", u"  -150円", u"プシュー", u" ", u"fps"}) {
                const PrintedText t{size, style, std::u16string(text)};
                const TextImage composed = compose_text(shared_font(), size, style, text);
                const TextImage whole = shared_font().render_whole(size, style, text);
                if ((style & style_italic) && (style & style_underline)) {
                    ASSERT_LE(composed.width, whole.width) << describe(t);
                    EXPECT_LE(whole.width - composed.width, size / 12 + 1) << describe(t);
                    EXPECT_EQ(composed, left_part(whole, composed.width)) << describe(t);
                } else {
                    EXPECT_EQ(composed, whole) << describe(t);
                }
            }
        }
    }
}

TEST(CensusTexts, ComposedFromTheAtlasAreTheDesktopsPixels) {
    std::optional<AtlasGlyphSource> atlas = built_atlas();
    ASSERT_TRUE(atlas) << POMPEL_GLYPH_ATLAS << " is not a readable glyph atlas";
    // As the browser draws: box-drawing characters from their cells, the
    // rest from the atlas.
    BoxDrawingGlyphs web_glyphs(*atlas);
    int wrong = 0;
    for (const PrintedText& t : every_text()) {
        const TextImage desktop = compose_text(shared_glyphs(), t.size_pt, t.style, t.text);
        if (desktop == compose_text(web_glyphs, t.size_pt, t.style, t.text)) continue;
        if (++wrong <= 5) ADD_FAILURE() << describe(t) << " differs when drawn from the atlas";
    }
    EXPECT_EQ(wrong, 0) << "of " << every_text().size() << " texts";
}

}  // namespace
}  // namespace pompel::testing
