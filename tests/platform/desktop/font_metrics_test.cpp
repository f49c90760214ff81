// The font metrics the layouts are measured in: line heights by size at 96
// dots per inch, a fixed pitch with full-width characters twice as wide as
// ASCII ones, and text painted only where its glyphs are.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "support/drawing_checks.h"
#include "support/artifacts.h"
#include "image/utf8.h"
#include "support/shared_font.h"

namespace pompel::testing {
namespace {

TEST(FontMetrics, LineHeightsBySize) {
    constexpr struct {
        int points;
        int pixels;
    } sizes[] = {{9, 12}, {12, 16}, {24, 32}, {27, 36}, {36, 48}};
    GlyphSource& glyphs = shared_glyphs();
    for (const auto& size : sizes) {
        EXPECT_EQ(glyphs.line_height(size.points), size.pixels) << size.points << " pt";
    }
}

TEST(FontMetrics, FullWidthIsTwiceAsciiAtNinePoints) {
    constexpr struct {
        const char16_t* text;
        int pixels;
    } widths[] = {
        {u"A", 6},        {u"0", 6},         {u" ", 6},      {u"%", 6},   {u"01fps", 30},
        {u"あ", 12},      {u"円", 12},       {u"ｙ", 12},    {u"｜", 12}, {u"　", 12},
        {u"┌", 12},      {u"─", 12},       {u"│", 12},    {u"┘", 12},
        {u"┌────┐", 72},  // the balloon's top row
        {u"│カンカン│", 72},
        {u"  -150円", 48},
    };
    for (const auto& w : widths) {
        EXPECT_EQ(shared_font().width(9, w.text), w.pixels) << to_utf8(w.text);
        EXPECT_EQ(compose_text(shared_glyphs(), 9, 0, w.text).width, w.pixels) << to_utf8(w.text) << ", composed";
    }
}

class TextOnTheSurface : public ::testing::Test {
protected:
    void TearDown() override { keep_image_if_failed(surface); }
    Surface surface{shared_glyphs()};
};

TEST_F(TextOnTheSurface, PaintsOnlyTheGlyphsInForeColor) {
    constexpr Colour under{0, 0, 255};
    constexpr Colour text_colour{255, 0, 0};
    surface.Cls();
    surface.Line(0, 0, to(255, 423), under, Shape::filled_box);
    surface.ForeColor = text_colour;
    surface.FontSize = 12;
    surface.CurrentX = 10;
    surface.CurrentY = 20;
    surface.Print(u"時間：");

    const TextImage glyphs = compose_text(shared_glyphs(), 12, 0, u"時間：");
    ASSERT_EQ(glyphs.width, 48);
    ASSERT_GE(glyphs.height, 16);  // a glyph may reach below the line
    int painted = 0;
    for (int y = 0; y < Surface::height; ++y) {
        for (int x = 0; x < Surface::width; ++x) {
            const bool in_box = x >= 10 && x < 10 + glyphs.width && y >= 20 && y < 20 + glyphs.height;
            const bool glyph =
                in_box && glyphs.mask[static_cast<std::size_t>((y - 20) * glyphs.width + (x - 10))] != 0;
            EXPECT_EQ(surface.colour_at(x, y), glyph ? text_colour : under) << "at (" << x << ", " << y << ")";
            if (glyph) ++painted;
            if (::testing::Test::HasFailure()) return;
        }
    }
    EXPECT_GT(painted, 40);
    EXPECT_LT(painted, glyphs.width * glyphs.height / 2) << "the background was painted too";
}

TEST_F(TextOnTheSurface, StylesChangeTheGlyphs) {
    const Stamp plain{10, 10, 24, 0, {255, 255, 255}, u"ぽこりん"};
    const Ink plain_ink(plain);
    for (int styles : {style_bold, style_italic, style_strikethru, style_underline}) {
        Stamp styled = plain;
        styled.styles = styles;
        const Ink styled_ink(styled);
        int differ = 0;
        for (int y = 0; y < 60; ++y)
            for (int x = 0; x < 160; ++x)
                if (plain_ink.covers(x, y) != styled_ink.covers(x, y)) ++differ;
        EXPECT_GT(differ, 20) << "style bits " << styles;
    }
}

// However long a text, Print draws no more than its first characters, so
// no text can ask for a glyph image of unbounded size.
TEST_F(TextOnTheSurface, LongTextsAreCutBeforeRendering) {
    const std::u16string long_text(Surface::max_print_length + 300, u'あ');
    Surface cut{shared_glyphs()};
    for (Surface* s : {&surface, &cut}) {
        s->Cls();
        s->ForeColor = {255, 255, 255};
        s->FontSize = 2;
        s->CurrentX = -1000;
        s->CurrentY = 100;
    }
    surface.Print(long_text);
    cut.Print(std::u16string_view(long_text).substr(0, Surface::max_print_length));
    EXPECT_EQ(surface.CurrentX, cut.CurrentX);
    EXPECT_TRUE(std::equal(surface.pixels(), surface.pixels() + Surface::width * Surface::height, cut.pixels()));

    // The largest size draws a few huge glyphs, clipped to the image.
    surface.FontSize = 100000;
    surface.CurrentX = 0;
    surface.CurrentY = 0;
    surface.Print(long_text);
    surface.Cls();
    surface.Print(long_text);
    const auto painted = std::count(surface.pixels(), surface.pixels() + Surface::width * Surface::height,
                                    Colour{255, 255, 255}.argb());
    EXPECT_GT(painted, Surface::width * Surface::height / 10) << "a 320 pt glyph fills much of the image";
}

}  // namespace
}  // namespace pompel::testing
