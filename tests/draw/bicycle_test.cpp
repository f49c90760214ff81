// The bicycle figure: tyres shaped by the pressure, bare rims once burst,
// the frame tables' segments, and the drawing state it leaves behind.

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <vector>

#include "draw/bicycle.h"
#include "support/drawing_checks.h"
#include "support/artifacts.h"
#include "support/shared_font.h"

namespace pompel::testing {
namespace {

const Colour tyre = palette_colour(8);
const Colour rim = palette_colour(7);
const Colour frame = palette_colour(15);
constexpr Colour paper{0, 0, 96};  // a back colour that is not the surface's first black

// The title's bicycle: top at y 301, front hub at x 194, rear 136 further left.
constexpr int bike_x = 194;
constexpr int bike_top = 301;
constexpr int hub_y = 372;
constexpr std::array<int, 2> hub_xs = {194, 58};

// Around one wheel, clear of the other.
Box around(int hub_x) { return {hub_x - 60, hub_y - 60, hub_x + 60, hub_y + 60}; }

class Bicycle : public ::testing::Test {
protected:
    Bicycle() {
        surface.BackColor = paper;
        surface.Cls();
    }
    void TearDown() override { keep_image_if_failed(surface); }
    Surface surface{shared_glyphs()};
};

// --- the wheels, drawn without a frame so that nothing covers them ---

struct TyreCase {
    const char* name;
    std::int16_t pressure;
    int across;  // tyre radius in pixels, left and right of the hub
    int down;    // and up and down
};

std::optional<Box> joined(std::optional<Box> a, std::optional<Box> b) {
    if (!a || !b) return a ? a : b;
    return Box{std::min(a->left, b->left), std::min(a->top, b->top), std::max(a->right, b->right),
               std::max(a->bottom, b->bottom)};
}

class Tyres : public Bicycle, public ::testing::WithParamInterface<TyreCase> {};

TEST_P(Tyres, ShapeFollowsThePressure) {
    const TyreCase& c = GetParam();
    bicycle_draw(surface, FrameTable{}, bike_x, bike_top, c.pressure, 0);
    for (int hub_x : hub_xs) {
        SCOPED_TRACE("hub at x " + std::to_string(hub_x));
        // Where the tyre is as flat as the rim, the rim's outline covers its edge.
        EXPECT_EQ(joined(bounds_of(surface, tyre, around(hub_x)), bounds_of(surface, rim, around(hub_x))),
                  (Box{hub_x - c.across, hub_y - c.down, hub_x + c.across, hub_y + c.down}));
        EXPECT_EQ(bounds_of(surface, rim, around(hub_x)), (Box{hub_x - 24, hub_y - 24, hub_x + 24, hub_y + 24}));
        // Inside the rim is the back colour, between rim and tyre the tyre's grey.
        EXPECT_EQ(surface.colour_at(hub_x, hub_y), paper);
        EXPECT_EQ(surface.colour_at(hub_x + 10, hub_y - 10), paper);
        EXPECT_EQ(surface.colour_at(hub_x + (24 + c.across) / 2, hub_y), tyre);
    }
}

INSTANTIATE_TEST_SUITE_P(Pressures, Tyres,
                         ::testing::Values(TyreCase{"RoundAtHundred", 100, 40, 40},
                                           TyreCase{"FlatAtZero", 0, 40, 24},
                                           TyreCase{"HalfFlatAtFifty", 50, 40, 32},
                                           // aspect 1.04: 80 high and about 77 wide
                                           TyreCase{"TallAtHundredTen", 110, 38, 40}),
                         ByCaseName());

TEST_F(Bicycle, BurstShowsOnlyTheRims) {
    bicycle_draw(surface, FrameTable{}, bike_x, bike_top, 100, -1);
    EXPECT_EQ(count_of(surface, tyre), 0);
    for (int hub_x : hub_xs) {
        EXPECT_EQ(bounds_of(surface, rim, around(hub_x)), (Box{hub_x - 24, hub_y - 24, hub_x + 24, hub_y + 24}));
        EXPECT_EQ(surface.colour_at(hub_x, hub_y), paper) << "hub at x " << hub_x;
    }
    // Nothing but rims and the back colour.
    EXPECT_EQ(count_of(surface, rim) + count_of(surface, paper), Surface::width * Surface::height);
}

// --- the frames ---

struct Segment {
    int x1, y1, x2, y2;
};

// The frames as the figure's design gives them, relative to the front hub's
// x and the figure's top; the table in the game must say the same.
constexpr Segment design_a[] = {
    {-34, 0, -12, 55}, {-12, 55, 0, 71}, {-28, 15, -134, 71}, {-134, 71, -70, 71}, {-70, 71, -102, 0}, {-77, 55, -61, 32},
};
constexpr Segment design_b[] = {
    {-23, 0, -27, 0},  {-27, 0, -23, 23},   {-23, 23, 0, 71},    {-102, 0, -70, 71},
    {-70, 71, -24, 15}, {-24, 15, -134, 71}, {-134, 71, -70, 71}, {-71, 71, -93, 49},
};

double distance_to(const Segment& s, double x, double y) {
    const double dx = s.x2 - s.x1;
    const double dy = s.y2 - s.y1;
    const double length2 = dx * dx + dy * dy;
    const double t = length2 == 0 ? 0 : std::clamp(((x - s.x1) * dx + (y - s.y1) * dy) / length2, 0.0, 1.0);
    return std::hypot(x - (s.x1 + t * dx), y - (s.y1 + t * dy));
}

struct FrameCase {
    const char* name;
    FrameTable table;
    std::span<const Segment> design;
};

class Frames : public Bicycle, public ::testing::WithParamInterface<FrameCase> {};

void PrintTo(const TyreCase& c, std::ostream* out) { *out << c.name; }
void PrintTo(const FrameCase& c, std::ostream* out) { *out << c.name; }

TEST_P(Frames, TableMatchesTheDesign) {
    const FrameCase& c = GetParam();
    ASSERT_EQ(c.table.size(), 4 * c.design.size());
    for (std::size_t i = 0; i < c.design.size(); ++i) {
        const Segment& s = c.design[i];
        EXPECT_EQ((std::array<int, 4>{c.table[4 * i], c.table[4 * i + 1], c.table[4 * i + 2], c.table[4 * i + 3]}),
                  (std::array<int, 4>{s.x1, s.y1, s.x2, s.y2}))
            << "segment " << i + 1;
    }
}

TEST_P(Frames, DrawsEverySegmentFourPixelsWideAndNothingElse) {
    const FrameCase& c = GetParam();
    bicycle_draw(surface, c.table, bike_x, bike_top, 100, -1);  // burst: no tyre under the frame
    std::vector<Segment> placed;
    for (const Segment& s : c.design)
        placed.push_back({bike_x + s.x1, bike_top + s.y1, bike_x + s.x2, bike_top + s.y2});

    for (std::size_t i = 0; i < placed.size(); ++i) {
        const Segment& s = placed[i];
        EXPECT_EQ(surface.colour_at(s.x1, s.y1), frame) << "segment " << i + 1 << " start";
        EXPECT_EQ(surface.colour_at(s.x2, s.y2), frame) << "segment " << i + 1 << " end";
        EXPECT_EQ(surface.colour_at((s.x1 + s.x2) / 2, (s.y1 + s.y2) / 2), frame) << "segment " << i + 1 << " middle";
    }
    // A horizontal segment of the frame is 4 rows thick.
    const Segment chain_stay = placed[c.design.size() == 6 ? 3 : 6];
    ASSERT_EQ(chain_stay.y1, chain_stay.y2);
    const int mid_x = (chain_stay.x1 + chain_stay.x2) / 2;
    EXPECT_EQ(count_of(surface, frame, {mid_x, chain_stay.y1 - 8, mid_x, chain_stay.y1 + 8}), 4);

    int strays = 0;
    for (int y = 0; y < Surface::height; ++y) {
        for (int x = 0; x < Surface::width; ++x) {
            if (surface.colour_at(x, y) != frame) continue;
            double nearest = 1e9;
            for (const Segment& s : placed) nearest = std::min(nearest, distance_to(s, x, y));
            if (nearest > 3.0) ++strays;
        }
    }
    EXPECT_EQ(strays, 0) << "frame pixels away from every segment";
}

INSTANTIATE_TEST_SUITE_P(BothTables, Frames,
                         ::testing::Values(FrameCase{"SixSegments", frame_table_a, design_a},
                                           FrameCase{"EightSegments", frame_table_b, design_b}),
                         ByCaseName());

// --- what it leaves behind ---

TEST_F(Bicycle, LeavesNoFillAndOnePixelLines) {
    for (std::int16_t burst : {std::int16_t{0}, std::int16_t{-1}}) {
        surface.FillStyle = fill_solid;
        surface.DrawWidth = 7;
        bicycle_draw(surface, frame_table_a, bike_x, bike_top, 100, burst);
        EXPECT_EQ(surface.FillStyle, fill_transparent) << "burst " << burst;
        EXPECT_EQ(surface.DrawWidth, 1) << "burst " << burst;
    }
}

TEST_F(Bicycle, EnteringAndLeavingTheImageIsClipped) {
    // The conveyor's first position hides the whole figure, the second and
    // the last show one wheel.
    for (std::int16_t x : {std::int16_t{-44}, std::int16_t{-12}, std::int16_t{404}, std::int16_t{INT16_MIN},
                           std::int16_t{INT16_MAX}}) {
        surface.Cls();
        bicycle_draw(surface, frame_table_b, x, 31, 109, 0);
        const int wheel_pixels = count_of(surface, tyre) + count_of(surface, rim);
        if (x == -12 || x == 404) {
            EXPECT_GT(wheel_pixels, 0) << "at x " << x << " a wheel shows";
        } else {
            EXPECT_EQ(wheel_pixels + count_of(surface, frame), 0) << "at x " << x;
        }
    }
}

}  // namespace
}  // namespace pompel::testing
