// The retained image's primitives, pixel by pixel: boxes with both corners,
// thick segments, ellipses by aspect, filled against outlined, Cls, and
// drawing far beyond the image's edges.

#include <gtest/gtest.h>

#include <climits>

#include "support/drawing_checks.h"
#include "support/artifacts.h"
#include "support/shared_font.h"

namespace pompel::testing {
namespace {

// Draws on a fresh Surface and checks the result by counting pixels of one colour and by the box
// that bounds them. The Raster fixture clears the image and keeps it when a test fails; Boxes,
// Segments and Ellipses add a table of cases to it. Drawing settings such as DrawWidth, FillStyle
// and BackColor stay on the surface from one call to the next, and drawings pile up until Cls, so
// the order of statements within a test matters.
constexpr Colour ink{255, 0, 0};
constexpr Colour fill{0, 255, 0};
constexpr Colour paper{0, 0, 128};

class Raster : public ::testing::Test {
protected:
    Raster() { surface.Cls(); }
    // TearDown runs while the fixture's members still exist, so the image can still be read here.
    void TearDown() override { keep_image_if_failed(surface); }
    Surface surface{shared_glyphs()};
};

// --- boxes ---

struct BoxCase {
    const char* name;
    int x1, y1;
    // Either to(), which names the corner itself, or step(), an offset from the first: from (10,
    // 20), step(20, 20) and to(30, 40) are the same corner.
    Corner second;
    Box covers;  // the box's pixels, both corners included
};

class Boxes : public Raster, public ::testing::WithParamInterface<BoxCase> {};
void PrintTo(const BoxCase& c, std::ostream* out) { *out << c.name; }

TEST_P(Boxes, OutlineHasBothCornersAndNothingInside) {
    const BoxCase& c = GetParam();
    surface.Line(c.x1, c.y1, c.second, ink, Shape::box);
    const Box b = c.covers;
    // bounds_of gives an optional, empty when no pixel has the colour; an empty one never equals a
    // Box, so drawing nothing fails here.
    EXPECT_EQ(bounds_of(surface, ink), b);
    for (int x = b.left; x <= b.right; ++x) {
        EXPECT_EQ(surface.colour_at(x, b.top), ink) << "top edge at x " << x;
        EXPECT_EQ(surface.colour_at(x, b.bottom), ink) << "bottom edge at x " << x;
    }
    for (int y = b.top; y <= b.bottom; ++y) {
        EXPECT_EQ(surface.colour_at(b.left, y), ink) << "left edge at y " << y;
        EXPECT_EQ(surface.colour_at(b.right, y), ink) << "right edge at y " << y;
    }
    // For the one-pixel box at (5, 6) this area is {6, 7, 4, 5}, with its right before its left.
    // Such an area has to count as 0.
    EXPECT_EQ(count_of(surface, ink, {b.left + 1, b.top + 1, b.right - 1, b.bottom - 1}), 0) << "inside";
}

TEST_P(Boxes, FilledCoversExactlyTheBox) {
    const BoxCase& c = GetParam();
    surface.Line(c.x1, c.y1, c.second, ink, Shape::filled_box);
    const Box b = c.covers;
    EXPECT_EQ(bounds_of(surface, ink), b);
    // Both corners belong to the box, hence the + 1: columns 10 to 30 and rows 20 to 40 make 21 *
    // 21 = 441 pixels.
    EXPECT_EQ(count_of(surface, ink), (b.right - b.left + 1) * (b.bottom - b.top + 1));
}

// The first four cases reach the same box by different corners, so a result that depends on their
// order or on to() against step() shows up. OneRow has no height and ends in the image's last
// column, 255.
INSTANTIATE_TEST_SUITE_P(
    Corners, Boxes,
    ::testing::Values(BoxCase{"Absolute", 10, 20, to(30, 40), {10, 20, 30, 40}},
                      BoxCase{"CornersSwapped", 30, 40, to(10, 20), {10, 20, 30, 40}},
                      BoxCase{"Relative", 10, 20, step(20, 20), {10, 20, 30, 40}},
                      BoxCase{"RelativeUpAndLeft", 30, 40, step(-20, -20), {10, 20, 30, 40}},
                      // The gauge frame: +(19, 103) from (235, 46).
                      BoxCase{"GaugeFrame", 235, 46, step(19, 103), {235, 46, 254, 149}},
                      BoxCase{"OnePixel", 5, 6, step(0, 0), {5, 6, 5, 6}},
                      BoxCase{"OneRow", 209, 48, step(46, 0), {209, 48, 255, 48}}),
    ByCaseName());

// --- segments ---

// A level or upright segment: as many rows (or columns) as DrawWidth,
// without gaps, over the line drawn; one pixel wide it is exactly the line,
// both ends included.
struct SegmentCase {
    const char* name;
    int width;  // DrawWidth
    int x1, y1;
    Corner second;
    Box line;  // the line itself, one pixel wide
};

class Segments : public Raster, public ::testing::WithParamInterface<SegmentCase> {};
void PrintTo(const SegmentCase& c, std::ostream* out) { *out << c.name; }

TEST_P(Segments, CoverDrawWidthRowsOrColumnsWithoutGaps) {
    const SegmentCase& c = GetParam();
    surface.DrawWidth = c.width;
    surface.Line(c.x1, c.y1, c.second, ink);
    const auto drawn = bounds_of(surface, ink);
    // Stops the test before an empty result is dereferenced below.
    ASSERT_TRUE(drawn);
    const bool level = c.line.top == c.line.bottom;
    const int from = level ? drawn->top : drawn->left;
    const int to = level ? drawn->bottom : drawn->right;
    EXPECT_EQ(to - from + 1, c.width) << "thickness";
    // The band must contain the line, but the side that gets the odd row of an even width is left
    // open here; the far-off lines in DrawingFarOffTheImageIsClipped pin it down.
    EXPECT_LE(from, level ? c.line.top : c.line.left);
    EXPECT_GE(to, level ? c.line.top : c.line.left);
    // Inside the ends, which a thick pen may round, every row or column is whole.
    const int inset = c.width > 1 ? c.width : 0;
    for (int across = from; across <= to; ++across) {
        const Box strip = level ? Box{c.line.left + inset, across, c.line.right - inset, across}
                                : Box{across, c.line.top + inset, across, c.line.bottom - inset};
        // For width 4 over columns 20 to 80 the strip runs from 24 to 76, so 53 pixels must be ink
        // in each row.
        const int length = level ? strip.right - strip.left + 1 : strip.bottom - strip.top + 1;
        EXPECT_EQ(count_of(surface, ink, strip), length) << "gaps at " << across;
    }
    // One pixel wide there is no inset, so the bounds must be the line exactly, ends included.
    if (c.width == 1) {
        EXPECT_EQ(drawn, c.line);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Widths, Segments,
    ::testing::Values(SegmentCase{"FourPixelsAcross", 4, 20, 50, to(80, 50), {20, 50, 80, 50}},
                      SegmentCase{"FourPixelsDown", 4, 100, 200, to(100, 300), {100, 200, 100, 300}},
                      // The target mark.
                      SegmentCase{"OnePixelBothEnds", 1, 209, 58, step(46, 0), {209, 58, 255, 58}}),
    ByCaseName());

TEST_F(Raster, OnePixelDiagonalIncludesBothEnds) {
    surface.DrawWidth = 1;
    surface.Line(3, 4, to(12, 13), ink);
    // The ten pixels checked below are then the whole line, with no extra ones beside the steps.
    EXPECT_EQ(count_of(surface, ink), 10);
    for (int i = 0; i <= 9; ++i) EXPECT_EQ(surface.colour_at(3 + i, 4 + i), ink) << "step " << i;
}

// --- ellipses ---

struct EllipseCase {
    const char* name;
    std::optional<float> aspect;
    int across;  // radius in pixels, left and right of the centre
    int down;    // radius up and down
};

void PrintTo(const EllipseCase& c, std::ostream* out) { *out << c.name; }

class Ellipses : public Raster, public ::testing::WithParamInterface<EllipseCase> {
protected:
    static constexpr int cx = 128;
    static constexpr int cy = 200;
    static constexpr double radius = 40;
};

// The longer axis keeps the radius and the other shrinks. Below 1 the aspect multiplies the
// height, 40 * 0.6 = 24; above 1 it divides the width, 40 / 1.25 = 32. No aspect means a circle.
TEST_P(Ellipses, RadiiFollowTheAspect) {
    const EllipseCase& c = GetParam();
    surface.FillStyle = fill_transparent;
    surface.Circle(cx, cy, radius, ink, c.aspect);
    EXPECT_EQ(bounds_of(surface, ink), (Box{cx - c.across, cy - c.down, cx + c.across, cy + c.down}));
    // The outline reaches its four extremes.
    EXPECT_EQ(surface.colour_at(cx - c.across, cy), ink);
    EXPECT_EQ(surface.colour_at(cx + c.across, cy), ink);
    EXPECT_EQ(surface.colour_at(cx, cy - c.down), ink);
    EXPECT_EQ(surface.colour_at(cx, cy + c.down), ink);
}

TEST_P(Ellipses, OutlinedLeavesTheInsideAndFilledCoversIt) {
    const EllipseCase& c = GetParam();
    surface.BackColor = paper;
    // The fixture cleared with the default BackColor; clearing again makes the background paper,
    // which the counts below look for.
    surface.Cls();
    surface.FillColor = fill;
    surface.FillStyle = fill_transparent;
    surface.Circle(cx, cy, radius, ink, c.aspect);
    const int outline = count_of(surface, ink);
    EXPECT_EQ(count_of(surface, fill), 0);
    EXPECT_EQ(surface.colour_at(cx, cy), paper);
    // Each row crosses the outline only at its two ends.
    EXPECT_EQ(count_of(surface, ink, {0, cy, Surface::width - 1, cy}), 2);

    surface.Cls();
    surface.FillStyle = fill_solid;
    surface.Circle(cx, cy, radius, ink, c.aspect);
    EXPECT_EQ(count_of(surface, ink), outline) << "the outline is the same filled or not";
    EXPECT_EQ(surface.colour_at(cx, cy), fill);
    // The pixel just inside the outline's left end, where a fill that stopped short would leave
    // paper.
    EXPECT_EQ(surface.colour_at(cx - c.across + 1, cy), fill);
    // No paper between the outline's ends, on any row.
    for (int y = cy - c.down; y <= cy + c.down; ++y) {
        // The first and last ink of the row are the outline's two sides, so paper between them is
        // a gap in the fill.
        const auto row = bounds_of(surface, ink, {0, y, Surface::width - 1, y});
        ASSERT_TRUE(row) << "row " << y << " has no outline";
        EXPECT_EQ(count_of(surface, paper, {row->left, y, row->right, y}), 0) << "row " << y;
    }
}

INSTANTIATE_TEST_SUITE_P(Aspects, Ellipses,
                         ::testing::Values(EllipseCase{"Circle", std::nullopt, 40, 40},
                                           EllipseCase{"AspectOne", 1.0f, 40, 40},
                                           EllipseCase{"Flat", 0.6f, 40, 24},
                                           EllipseCase{"Tall", 1.25f, 32, 40},
                                           // A tyre at 110 %: 40 / 1.04 = 38.5 across.
                                           EllipseCase{"SlightlyTall", 1.04f, 38, 40}),
                         ByCaseName());

// --- Cls and the edges ---

TEST_F(Raster, ClsFillsWithBackColorAndHomesThePen) {
    // Covers all 256 by 424 pixels, so any pixel that Cls misses stays ink and lowers the paper
    // count.
    surface.Line(0, 0, to(255, 423), ink, Shape::filled_box);
    surface.BackColor = paper;
    surface.CurrentX = 50;
    surface.CurrentY = 60;
    surface.Cls();
    EXPECT_EQ(count_of(surface, paper), Surface::width * Surface::height);
    EXPECT_EQ(surface.CurrentX, 0);
    EXPECT_EQ(surface.CurrentY, 0);
}

TEST_F(Raster, DrawingFarOffTheImageIsClipped) {
    surface.DrawWidth = 4;
    // Far beyond every edge: nothing of these reaches the image.
    surface.Line(-100000, -100000, to(-90000, 100000), ink);
    surface.Line(INT_MIN, INT_MIN, to(INT_MIN, INT_MAX), ink);
    // The second corner lies at twice INT_MAX, beyond what an int holds, so the sum needs a wider
    // type.
    surface.Line(INT_MAX, 0, step(INT_MAX, INT_MAX), ink, Shape::box);
    surface.Circle(-1000000, 5, 40, ink);
    // Here the image is deep inside the ellipse: the centre is a million pixels below, but the
    // vertical radius is 5e8, so the outline passes far away.
    surface.Circle(128, 1000000, 1e9, ink, 0.5f);
    EXPECT_EQ(count_of(surface, ink), 0);

    // Crossing the image: exactly the part inside shows.
    surface.Line(INT_MIN, INT_MIN, to(INT_MAX, INT_MAX), ink, Shape::filled_box);
    EXPECT_EQ(count_of(surface, ink), Surface::width * Surface::height);

    surface.Cls();
    surface.DrawWidth = 1;
    surface.Line(-100000, 100, to(100000, 100), ink);
    EXPECT_EQ(bounds_of(surface, ink), (Box{0, 100, 255, 100}));
    EXPECT_EQ(count_of(surface, ink), Surface::width);

    surface.Cls();
    surface.DrawWidth = 4;
    surface.Line(INT_MIN, 200, to(INT_MAX, 200), ink);
    // INT_MAX + INT_MIN is -1, so this line ends just above the top row and still crosses the full
    // height.
    surface.Line(128, INT_MAX, step(0, INT_MIN), ink);
    // A pen of width 4 centred on 200 covers rows 198 to 201, two before the line and one after;
    // the upright line covers columns 126 to 129 likewise.
    EXPECT_EQ(count_of(surface, ink, {0, 198, 255, 201}), 4 * Surface::width);
    EXPECT_EQ(count_of(surface, ink, {126, 0, 129, Surface::height - 1}), 4 * Surface::height);

    surface.Cls();
    surface.Line(-5, -5, to(300, 500), ink, Shape::box);  // only its top-left corner is outside
    EXPECT_EQ(count_of(surface, ink), 0) << "the box's edges all lie outside";
    surface.Line(0, 0, to(300, 500), ink, Shape::box);
    // DrawWidth is still 4 here, yet the edges are expected one pixel wide: 256 + 424 - 1 = 679,
    // with the shared corner counted once.
    EXPECT_EQ(count_of(surface, ink), Surface::width + Surface::height - 1) << "top and left edges only";

    surface.Cls();
    surface.FillStyle = fill_solid;
    surface.FillColor = fill;
    surface.Circle(0, 0, 40, ink);  // a quarter shows
    EXPECT_EQ(bounds_of(surface, ink), (Box{0, 0, 40, 40}));

    surface.Cls();
    surface.ForeColor = ink;
    for (const auto& [x, y] : {std::pair{250, 418}, {-1000000, -5}, {INT_MAX, 0}, {0, INT_MIN}, {-6, 420}}) {
        // Print moves CurrentX, so the pen is set afresh for each place.
        surface.CurrentX = x;
        surface.CurrentY = y;
        surface.Print(u"あいうえお");
    }
    EXPECT_GT(count_of(surface, ink, {250, 418, 255, 423}), 0) << "the corner text is clipped, not dropped";
    // Text from the far pens must not turn up elsewhere; what may show lies near the right or
    // bottom edge.
    EXPECT_EQ(count_of(surface, ink, {0, 0, 240, 410}), 0);
}

}  // namespace
}  // namespace pompel::testing
