// The font metrics the layouts are measured in: line heights by size at 96
// dots per inch, a fixed pitch with full-width characters twice as wide as
// ASCII ones, and text painted only where its glyphs are.

#include <gtest/gtest.h>

#include "picture/drawing_checks.h"
#include "picture/failure_image.h"
#include "platform/typesetter.h"
#include "support/scripted_platform.h"

namespace pompel::testing {
namespace {

TEST(FontMetrics, LineHeightsBySize) {
    constexpr struct {
        int points;
        int pixels;
    } sizes[] = {{9, 12}, {12, 16}, {24, 32}, {27, 36}, {36, 48}};
    Typesetter& type = shared_typesetter();
    for (const auto& size : sizes) {
        EXPECT_EQ(type.height(size.points), size.pixels) << size.points << " pt";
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
    Typesetter& type = shared_typesetter();
    for (const auto& w : widths) {
        EXPECT_EQ(type.width(9, w.text), w.pixels) << to_utf8(w.text);
        EXPECT_EQ(type.render(9, 0, w.text).width, w.pixels) << to_utf8(w.text) << ", rendered";
    }
}

class TextOnTheSurface : public ::testing::Test {
protected:
    void TearDown() override { keep_image_if_failed(surface); }
    Surface surface{shared_typesetter()};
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

    const TextImage& glyphs = shared_typesetter().render(12, 0, u"時間：");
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

}  // namespace
}  // namespace pompel::testing
