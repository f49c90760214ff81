// The retained image's ink map: after any drawing, every pixel outside the
// blocks it marks still has the colour of the last Cls, which is what lets
// Cls refill only those blocks and the presenter compare only those.

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "support/artifacts.h"
#include "image/surface.h"
#include "support/shared_font.h"

namespace pompel::testing {
namespace {

constexpr Colour paper{0, 0, 128};
constexpr Colour ink{255, 255, 0};

// The first pixel that is neither in a marked block nor of the cleared
// colour, as "(x, y)"; empty when there is none.
std::string unmarked_ink(const Surface& s) {
    const InkMap& map = s.ink();
    for (int y = 0; y < Surface::height; ++y) {
        for (int x = 0; x < Surface::width; ++x) {
            const unsigned blocks = map.rows[static_cast<std::size_t>(y)];
            const bool marked = (blocks >> static_cast<unsigned>(x / InkMap::block_width)) & 1u;
            if (!marked && s.pixel(x, y) != map.cleared) return "(" + std::to_string(x) + ", " + std::to_string(y) + ")";
        }
    }
    return "";
}

bool nothing_marked(const Surface& s) {
    for (const std::uint16_t row : s.ink().rows)
        if (row != 0) return false;
    return true;
}

struct Drawing {
    const char* what;
    std::function<void(Surface&)> draw;
};

class InkMapTest : public ::testing::Test {
protected:
    void SetUp() override {
        surface.BackColor = paper;
        surface.Cls();
    }
    void TearDown() override { keep_image_if_failed(surface); }
    Surface surface{shared_glyphs()};
};

TEST_F(InkMapTest, EveryDrawingMarksWhereItDraws) {
    const std::vector<Drawing> drawings = {
        {"a thin diagonal", [](Surface& s) { s.Line(3, 5, to(250, 400), ink); }},
        {"a thick segment over the edge", [](Surface& s) {
             s.DrawWidth = 9;
             s.Line(-20, 100, to(40, 90), ink);
         }},
        {"a box", [](Surface& s) { s.Line(17, 33, step(100, 50), ink, Shape::box); }},
        {"a filled box past the right and bottom", [](Surface& s) { s.Line(200, 380, to(900, 900), ink, Shape::filled_box); }},
        {"a filled circle", [](Surface& s) {
             s.FillStyle = fill_solid;
             s.FillColor = Colour{0, 255, 0};
             s.Circle(128, 200, 45, ink);
         }},
        {"a flat ellipse over the top", [](Surface& s) { s.Circle(60, 2, 50, ink, 0.2f); }},
        {"text", [](Surface& s) {
             s.CurrentX = 31;
             s.CurrentY = 250;
             s.ForeColor = ink;
             s.Print(u"ぽこりん 123");
         }},
        {"text begun left of the image", [](Surface& s) {
             s.CurrentX = -10;
             s.CurrentY = 300;
             s.ForeColor = ink;
             s.FontSize = 24;
             s.Print(u"ペタ");
         }},
    };
    for (const Drawing& d : drawings) {
        d.draw(surface);
        EXPECT_EQ(unmarked_ink(surface), "") << "after " << d.what;
    }
    EXPECT_FALSE(nothing_marked(surface));
}

TEST_F(InkMapTest, ClsFillsTheWholeImageAgainAndForgetsTheMarks) {
    // With the same colour only the marked blocks are filled again; with a
    // new one the whole image is. Either way no drawing is left.
    for (const Colour back : {paper, Colour{9, 8, 7}}) {
        surface.DrawWidth = 5;
        surface.Line(0, 0, to(255, 423), ink);
        surface.Line(100, 10, step(30, 300), ink, Shape::filled_box);
        surface.BackColor = back;
        surface.Cls();
        EXPECT_TRUE(nothing_marked(surface));
        EXPECT_EQ(surface.ink().cleared, back.argb());
        int other = 0;
        for (int y = 0; y < Surface::height; ++y)
            for (int x = 0; x < Surface::width; ++x) other += surface.pixel(x, y) != back.argb();
        EXPECT_EQ(other, 0) << "pixels left after Cls with (" << int{back.r} << ", " << int{back.g} << ", "
                            << int{back.b} << ")";
    }
}

}  // namespace
}  // namespace pompel::testing
