// The outlines of the game's tyres and rims, pixel by pixel: flat runs at
// the ends of both axes, symmetric, closed and one pixel thin, around a
// filled inside that reaches them without a gap.

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <ostream>
#include <vector>

#include "support/drawing_checks.h"
#include "support/artifacts.h"
#include "support/shared_font.h"

namespace pompel::testing {
namespace {

constexpr Colour ink{255, 0, 0};
constexpr Colour fill{0, 255, 0};
constexpr Colour paper{0, 0, 128};
constexpr int cx = 128;
constexpr int cy = 200;

// A tyre's aspect at a pressure, as the bicycle figure works it out.
constexpr float tyre_aspect(int pressure) { return static_cast<float>(0.6 + 0.004 * pressure); }

struct EllipseCase {
    const char* name;
    double radius;
    std::optional<float> aspect;
};
void PrintTo(const EllipseCase& c, std::ostream* out) { *out << c.name; }

class GameEllipses : public ::testing::TestWithParam<EllipseCase> {
protected:
    GameEllipses() {
        surface.BackColor = paper;
        surface.Cls();
        surface.FillColor = fill;
        const EllipseCase& c = GetParam();
        rx = c.radius;
        ry = c.radius;
        if (c.aspect && *c.aspect < 1.0f) ry = c.radius * static_cast<double>(*c.aspect);
        if (c.aspect && *c.aspect > 1.0f) rx = c.radius / static_cast<double>(*c.aspect);
        right = static_cast<int>(std::lround(rx));
        top = static_cast<int>(std::lround(ry));
    }
    void TearDown() override { keep_image_if_failed(surface); }
    void draw(int fill_style) {
        surface.FillStyle = fill_style;
        surface.Circle(cx, cy, GetParam().radius, ink, GetParam().aspect);
    }
    bool inked(int x, int y) const { return surface.colour_at(x, y) == ink; }
    // Pixels of `colour` reached from the image's corner through pixels of
    // that colour, stepping left, right, up and down.
    int reached_from_corner(Colour colour) const;

    Surface surface{shared_glyphs()};
    double rx = 0;  // the radii in pixels
    double ry = 0;
    int right = 0;  // the outline's extent right of the centre, and above it
    int top = 0;
};

int GameEllipses::reached_from_corner(Colour colour) const {
    std::vector<bool> seen(static_cast<std::size_t>(Surface::width * Surface::height));
    std::vector<std::pair<int, int>> todo = {{0, 0}};
    int reached = 0;
    while (!todo.empty()) {
        const auto [x, y] = todo.back();
        todo.pop_back();
        if (x < 0 || y < 0 || x >= Surface::width || y >= Surface::height) continue;
        const auto i = static_cast<std::size_t>(y * Surface::width + x);
        if (seen[i] || surface.colour_at(x, y) != colour) continue;
        seen[i] = true;
        ++reached;
        todo.insert(todo.end(), {{x + 1, y}, {x - 1, y}, {x, y + 1}, {x, y - 1}});
    }
    return reached;
}

TEST_P(GameEllipses, EndsOfTheAxesAreFlatRuns) {
    draw(fill_transparent);
    EXPECT_EQ(bounds_of(surface, ink), (Box{cx - right, cy - top, cx + right, cy + top}));

    // The top and bottom rows hold every column where the ideal curve is
    // still within half a pixel of them; the outer columns likewise.
    const auto across = static_cast<int>(std::floor(rx * std::sqrt(1.0 - std::pow((top - 0.5) / ry, 2))));
    const auto down = static_cast<int>(std::floor(ry * std::sqrt(1.0 - std::pow((right - 0.5) / rx, 2))));
    EXPECT_GT(across, 0);
    EXPECT_GT(down, 0);
    for (const int y : {cy - top, cy + top}) {
        SCOPED_TRACE(::testing::Message() << "row " << y);
        const Box row{0, y, Surface::width - 1, y};
        EXPECT_EQ(bounds_of(surface, ink, row), (Box{cx - across, y, cx + across, y}));
        EXPECT_EQ(count_of(surface, ink, row), 2 * across + 1) << "a gap in the run";
    }
    for (const int x : {cx - right, cx + right}) {
        SCOPED_TRACE(::testing::Message() << "column " << x);
        const Box column{x, 0, x, Surface::height - 1};
        EXPECT_EQ(bounds_of(surface, ink, column), (Box{x, cy - down, x, cy + down}));
        EXPECT_EQ(count_of(surface, ink, column), 2 * down + 1) << "a gap in the run";
    }
}

TEST_P(GameEllipses, OutlineIsSymmetricClosedAndOnePixelThin) {
    draw(fill_transparent);
    for (int dy = 0; dy <= top; ++dy) {
        for (int dx = 0; dx <= right; ++dx) {
            const bool on = inked(cx + dx, cy + dy);
            ASSERT_EQ(inked(cx - dx, cy + dy), on) << "left and right differ at " << dx << ", " << dy;
            ASSERT_EQ(inked(cx + dx, cy - dy), on) << "top and bottom differ at " << dx << ", " << dy;
            ASSERT_EQ(inked(cx - dx, cy - dy), on) << "opposite quarters differ at " << dx << ", " << dy;
            if (!on) continue;
            int neighbours = 0;
            for (int y = -1; y <= 1; ++y) {
                for (int x = -1; x <= 1; ++x) neighbours += (x != 0 || y != 0) && inked(cx + dx + x, cy + dy + y);
            }
            ASSERT_EQ(neighbours, 2) << "not a thin closed line at " << dx << ", " << dy;
        }
    }
    // Closed: the paper outside does not reach the centre.
    EXPECT_EQ(surface.colour_at(cx, cy), paper);
    EXPECT_LT(reached_from_corner(paper), count_of(surface, paper));
}

TEST_P(GameEllipses, FilledInsideReachesTheOutlineWithoutAGap) {
    draw(fill_transparent);
    const int outline = count_of(surface, ink);
    surface.Cls();
    draw(fill_solid);
    EXPECT_EQ(count_of(surface, ink), outline) << "the outline is the same filled or not";
    for (int y = cy - top - 1; y <= cy + top + 1; ++y) {
        for (int x = cx - right - 1; x <= cx + right + 1; ++x) {
            const double u = (x - cx) / rx;
            const double v = (y - cy) / ry;
            const bool inside = u * u + v * v <= 1.0 + 1e-9;
            const Colour shown = surface.colour_at(x, y);
            if (inside) {
                ASSERT_NE(shown, paper) << "inside left unpainted at " << x << ", " << y;
            } else {
                ASSERT_NE(shown, fill) << "filled outside the ellipse at " << x << ", " << y;
            }
        }
    }
    // No paper is shut in between the fill and the outline.
    EXPECT_EQ(reached_from_corner(paper), count_of(surface, paper));
}

INSTANTIATE_TEST_SUITE_P(
    TyresAndRims, GameEllipses,
    ::testing::Values(EllipseCase{"Rim", 24, std::nullopt},
                      EllipseCase{"TyreBurstFlatMinus10", 40, tyre_aspect(-10)},
                      EllipseCase{"TyreEmpty", 40, tyre_aspect(0)},
                      EllipseCase{"TyreAt1", 40, tyre_aspect(1)},
                      EllipseCase{"TyreAt4", 40, tyre_aspect(4)},
                      EllipseCase{"TyreAt28", 40, tyre_aspect(28)},
                      EllipseCase{"TyreAt50", 40, tyre_aspect(50)},
                      EllipseCase{"TyreAt80", 40, tyre_aspect(80)},
                      EllipseCase{"TyreAt90", 40, tyre_aspect(90)},
                      EllipseCase{"TyreAt99", 40, tyre_aspect(99)},
                      EllipseCase{"TyreRound", 40, tyre_aspect(100)},
                      EllipseCase{"TyreAt101", 40, tyre_aspect(101)},
                      EllipseCase{"TyreAt105", 40, tyre_aspect(105)},
                      EllipseCase{"TyreAt110", 40, tyre_aspect(110)}),
    ByCaseName());

// The rim's top, worked out by hand: the curve x^2 + y^2 = 24^2 stays within
// half a pixel of the top row while x^2 <= 24^2 - 23.5^2 = 23.75, and of the
// row below it while it is between 22.5 and 23.5 high.
TEST(RimOfRadius24, TopRowIsNinePixelsAndTheNextRowFourOnEachSide) {
    Surface surface{shared_glyphs()};
    surface.Cls();
    surface.Circle(cx, cy, 24, ink);
    EXPECT_EQ(bounds_of(surface, ink, {0, cy - 24, 255, cy - 24}), (Box{cx - 4, cy - 24, cx + 4, cy - 24}));
    EXPECT_EQ(count_of(surface, ink, {0, cy - 24, 255, cy - 24}), 9);
    EXPECT_EQ(count_of(surface, ink, {0, cy - 23, 255, cy - 23}), 8);
    EXPECT_EQ(count_of(surface, ink, {cx - 8, cy - 23, cx - 5, cy - 23}), 4);
    EXPECT_EQ(count_of(surface, ink, {cx + 5, cy - 23, cx + 8, cy - 23}), 4);
    keep_image_if_failed(surface);
}

}  // namespace
}  // namespace pompel::testing
