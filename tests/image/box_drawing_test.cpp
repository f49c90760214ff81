// Box-drawing characters drawn from their cells: boxes close and their
// sides are straight at every size and style, each arm reaches the edge
// it names, and every other character is the font's.

#include <gtest/gtest.h>

#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "image/box_drawing.h"
#include "image/text_composer.h"
#include "support/shared_font.h"
#include "support/by_case_name.h"

namespace pompel::testing {
namespace {

constexpr int bold = style_bold;
constexpr int italic = style_italic;

// Rows of text composed and stacked a line apart, as the balloon's rows are.
struct Canvas {
    int width = 0;
    int height = 0;
    // One byte a pixel, row after row from the top: 1 for ink, 0 for background.
    std::vector<std::uint8_t> ink;
    // A point outside the canvas counts as background, so scans may run past an edge without a
    // check of their own.
    bool at(int x, int y) const {
        return x >= 0 && y >= 0 && x < width && y < height && ink[static_cast<std::size_t>(y * width + x)];
    }
};

// All rows are composed before any is copied, because the canvas takes the width of the widest. A
// narrower row leaves background at its right end.
Canvas stack_rows(int size, int style, std::initializer_list<std::u16string_view> rows) {
    const int line = shared_glyphs().line_height(size);
    std::vector<TextImage> images;
    Canvas c;
    for (std::u16string_view row : rows) {
        images.push_back(compose_text(shared_glyphs(), size, style, row));
        c.width = std::max(c.width, images.back().width);
    }
    c.height = line * static_cast<int>(rows.size());
    c.ink.assign(static_cast<std::size_t>(c.width * c.height), 0);
    for (std::size_t r = 0; r < images.size(); ++r) {
        const TextImage& image = images[r];
        // Rows below the line height are cut off: they would land in the next row's band, or past
        // the end of the buffer for the last row.
        for (int y = 0; y < std::min(image.height, line); ++y)
            for (int x = 0; x < image.width; ++x)
                if (image.mask[static_cast<std::size_t>(y * image.width + x)])
                    c.ink[static_cast<std::size_t>((static_cast<int>(r) * line + y) * c.width + x)] = 1;
    }
    return c;
}

// The pixels reachable from (x, y) through background, four-way; whether
// the fill got out to the canvas's edge.
struct Fill {
    int pixels = 0;
    bool escaped = false;
};
// Uses its own stack instead of recursion, so a large canvas can't exhaust the call stack. A start
// on ink gives 0 pixels and no escape, the same as a closed shape, so callers have to look at the
// pixel count too.
Fill flood(const Canvas& c, int x, int y) {
    Fill fill;
    std::vector<bool> seen(static_cast<std::size_t>(c.width * c.height));
    std::vector<std::pair<int, int>> todo{{x, y}};
    while (!todo.empty()) {
        const auto [px, py] = todo.back();
        todo.pop_back();
        // Neighbours are pushed unchecked, so this test has to come before the index is worked
        // out. Stepping off the canvas is what counts as escaping.
        if (px < 0 || py < 0 || px >= c.width || py >= c.height) {
            fill.escaped = true;
            continue;
        }
        const auto i = static_cast<std::size_t>(py * c.width + px);
        // A pixel can be pushed by several neighbours before it is popped; checking here counts it
        // once and lets the loop end.
        if (seen[i] || c.ink[i]) continue;
        seen[i] = true;
        ++fill.pixels;
        todo.insert(todo.end(), {{px + 1, py}, {px - 1, py}, {px, py + 1}, {px, py - 1}});
    }
    return fill;
}

// The inked columns of a canvas row between two x (exclusive end).
std::vector<int> ink_columns(const Canvas& c, int y, int from, int to) {
    // Columns are canvas coordinates, not offsets from the start of the range, so lists taken over
    // the same range can be compared between rows.
    std::vector<int> columns;
    for (int x = from; x < to; ++x)
        if (c.at(x, y)) columns.push_back(x);
    return columns;
}

struct SizeAndStyle {
    std::string name;
    int size;
    int style;
};

void PrintTo(const SizeAndStyle& s, std::ostream* out) { *out << s.name; }

class BoxAt : public ::testing::TestWithParam<SizeAndStyle> {};

TEST_P(BoxAt, ClosesWithStraightSides) {
    const auto [name, size, style] = GetParam();
    // The middle row's blanks are full-width spaces, so each row is four cells wide and the width
    // divides evenly by 4.
    const Canvas box = stack_rows(size, style, {u"┌──┐", u"│　　│", u"└──┘"});
    const int cell = box.width / 4;
    const int line = box.height / 3;
    ASSERT_GT(cell, 0);
    // From the middle of the inside, no way out.
    const Fill inside = flood(box, 2 * cell, line + line / 2);
    EXPECT_FALSE(inside.escaped) << "the box is open";
    // The inside spans two whole cells over the middle line alone, so a fill of one cell's area or
    // less means it began on ink or was hemmed in by a stray stroke.
    EXPECT_GT(inside.pixels, cell * line) << "the fill did not start inside";
    // Each side in the same columns on every row of the box.
    const std::vector<int> left = ink_columns(box, line + line / 2, 0, cell);
    const std::vector<int> right = ink_columns(box, line + line / 2, 3 * cell, 4 * cell);
    ASSERT_FALSE(left.empty());
    ASSERT_FALSE(right.empty());
    // Between the top and bottom strokes, as the middle column meets them.
    int below_top = 0;
    while (below_top < box.height && !box.at(2 * cell, below_top)) ++below_top;
    while (below_top < box.height && box.at(2 * cell, below_top)) ++below_top;
    // The scan goes on from just under the top stroke; started at row 0 it would find the top
    // stroke again.
    int above_bottom = below_top;
    while (above_bottom < box.height && !box.at(2 * cell, above_bottom)) ++above_bottom;
    ASSERT_LT(above_bottom, box.height) << "no bottom stroke";
    // The rows of the strokes themselves are left out, since there the corner cells hold
    // horizontal ink as well as the side.
    for (int y = below_top; y < above_bottom; ++y) {
        EXPECT_EQ(ink_columns(box, y, 0, cell), left) << "left side at row " << y;
        EXPECT_EQ(ink_columns(box, y, 3 * cell, 4 * cell), right) << "right side at row " << y;
        // One bad row is enough to report; a crooked side would otherwise repeat the message for
        // every row below.
        if (::testing::Test::HasFailure()) return;
    }
}

INSTANTIATE_TEST_SUITE_P(BoxDrawing, BoxAt,
                         ::testing::Values(SizeAndStyle{"Nine", 9, 0}, SizeAndStyle{"NineBold", 9, bold},
                                           SizeAndStyle{"NineItalic", 9, italic},
                                           SizeAndStyle{"TwelveBoldItalic", 12, bold | italic},
                                           SizeAndStyle{"TwentyFour", 24, 0},
                                           SizeAndStyle{"TwentySevenBoldItalic", 27, bold | italic},
                                           SizeAndStyle{"ThirtySixBold", 36, bold},
                                           SizeAndStyle{"Two", 2, 0}),
                         ByCaseName());

// The customer's balloon as the shift draws it: the right side one straight
// column from the top corner to the bottom one, the top and left unbroken.
TEST(BoxDrawing, TheBalloonIsClosedAndItsRightSideStraight) {
    for (std::u16string_view wish : {u"カンカン", u"ふんわり", u"ペコペコ"}) {
        const std::u16string middle = u"│" + std::u16string(wish) + u"│";
        // Each wish has four full-width characters, so with its two sides the middle row is six
        // cells, like the rows above and below. The full-width letter in the bottom row takes the
        // place of one stroke cell.
        const Canvas balloon = stack_rows(9, 0, {u"┌────┐", middle, u"└ｙ───┘"});
        const int cell = balloon.width / 6;
        const int line = balloon.height / 3;
        // The first pixel row of the middle line gives the reference columns, as only the side is
        // expected in the outer cells there.
        const std::vector<int> right = ink_columns(balloon, line, 5 * cell, 6 * cell);
        const std::vector<int> left = ink_columns(balloon, line, 0, cell);
        // Exactly one column is required before front() is used below, which also fixes the side
        // at one pixel wide at this size.
        ASSERT_EQ(right.size(), 1u);
        ASSERT_EQ(left.size(), 1u);
        // The top stroke's row, found in the top-left corner's cell.
        int top = 0;
        while (top < line && !balloon.at(cell - 1, top)) ++top;
        // Searched in the bottom-right corner's cell, a little left of its middle, where the
        // corner's left arm runs but its upright does not. With a 12-pixel cell the column is 72 -
        // 6 - 2 = 64, the fifth of the last cell.
        int bottom = 2 * line;
        while (bottom < 3 * line && !balloon.at(6 * cell - cell / 2 - 2, bottom)) ++bottom;
        ASSERT_LT(top, line);
        ASSERT_LT(bottom, 3 * line);
        // The corner rows hold horizontal ink too, so over the full height only the presence of
        // the side's column is checked; the exact columns are compared on the middle line alone.
        for (int y = top; y <= bottom; ++y) {
            EXPECT_TRUE(balloon.at(right.front(), y)) << "right side, row " << y;
            EXPECT_TRUE(balloon.at(left.front(), y)) << "left side, row " << y;
        }
        for (int y = line; y < 2 * line; ++y)
            EXPECT_EQ(ink_columns(balloon, y, 5 * cell, 6 * cell), right) << "right side, row " << y;
        for (int x = left.front(); x <= right.front(); ++x) EXPECT_TRUE(balloon.at(x, top)) << "top, column " << x;
    }
}

// The runs of ink along one edge of a cell: 0 for no arm, 1 for a single
// stroke, 2 for a double one; and the widest run.
struct EdgeInk {
    int runs = 0;
    int widest = 0;
};
// Edges are numbered 0 top, 1 right, 2 bottom, 3 left, the order of the letters in the arms
// strings, so one index serves both.
EdgeInk edge_ink(const Glyph& g, int edge) {
    EdgeInk e;
    const int length = edge % 2 == 0 ? g.width : g.height;
    int run = 0;
    // Goes one step past the end, where ink stays false, so that a run touching the last pixel is
    // still closed and counted.
    for (int i = 0; i <= length; ++i) {
        bool ink = false;
        if (i < length) {
            // Along the top and bottom x moves and y is fixed; along the sides it is the reverse.
            // In a glyph 12 wide, step 5 of edge 1 reads x = 11, y = 5.
            const int x = edge == 0 || edge == 2 ? i : (edge == 1 ? g.width - 1 : 0);
            const int y = edge == 1 || edge == 3 ? i : (edge == 0 ? 0 : g.height - 1);
            ink = g.mask[static_cast<std::size_t>(y * g.width + x)] != 0;
        }
        if (ink) {
            ++run;
        } else if (run > 0) {
            ++e.runs;
            // Ink of 0 1 1 0 1 along an edge ends as two runs, the widest 2.
            e.widest = std::max(e.widest, run);
            run = 0;
        }
    }
    return e;
}

// Arms up, right, down, left: 0 none, l light, h heavy, d double.
struct Arms {
    char16_t ch;
    const char* arms;
};

TEST(BoxDrawing, EachArmReachesTheEdgeItNames) {
    constexpr Arms table[] = {
        {u'─', "0l0l"}, {u'│', "l0l0"}, {u'┌', "0ll0"}, {u'┐', "00ll"}, {u'└', "ll00"}, {u'┘', "l00l"},
        {u'├', "lll0"}, {u'┤', "l0ll"}, {u'┬', "0lll"}, {u'┴', "ll0l"}, {u'┼', "llll"}, {u'╴', "000l"},
        {u'╵', "l000"}, {u'╶', "0l00"}, {u'╷', "00l0"}, {u'━', "0h0h"}, {u'┃', "h0h0"}, {u'┏', "0hh0"},
        {u'┡', "hhl0"}, {u'╋', "hhhh"}, {u'╼', "0h0l"}, {u'═', "0d0d"}, {u'║', "d0d0"}, {u'╔', "0dd0"},
        {u'╝', "d00d"}, {u'╬', "dddd"}, {u'╒', "0dl0"}, {u'╫', "dldl"},
    };
    for (int size : {9, 24}) {
        // A light stroke is a twelfth of the line height, rounded to the nearest pixel and at
        // least 1: a line of 12 gives 18 / 12 = 1, a line of 24 gives 30 / 12 = 2.
        const int light = std::max(1, (shared_glyphs().line_height(size) + 6) / 12);
        for (const Arms& a : table) {
            const Glyph* g = shared_glyphs().glyph(size, 0, a.ch);
            ASSERT_NE(g, nullptr);
            for (int edge = 0; edge < 4; ++edge) {
                const EdgeInk e = edge_ink(*g, edge);
                const char want = a.arms[edge];
                const int runs = want == '0' ? 0 : want == 'd' ? 2 : 1;
                EXPECT_EQ(e.runs, runs) << "U+" << std::hex << int(a.ch) << std::dec << " at " << size << " pt, edge " << edge;
                // A double arm is two strokes of light width, so it shares the exact check; for a
                // heavy arm only being wider than light is required.
                if (want == 'l' || want == 'd') {
                    EXPECT_EQ(e.widest, light) << "U+" << std::hex << int(a.ch) << " edge " << edge;
                } else if (want == 'h') {
                    EXPECT_GT(e.widest, light) << "U+" << std::hex << int(a.ch) << " edge " << edge;
                }
            }
        }
    }
}

TEST(BoxDrawing, ACellIsAFullWidthCharacterWideAndALineHigh) {
    for (int size : {9, 12, 24, 27, 36}) {
        for (int style : {0, bold, italic, bold | italic}) {
            // The font's own full-width space sets the expected cell width, so boxes line up with
            // the text beside them.
            const Glyph* full_width = shared_font().glyph(size, style, u'　');
            for (char16_t ch = BoxDrawingGlyphs::first; ch <= BoxDrawingGlyphs::last; ++ch) {
                const Glyph* g = shared_glyphs().glyph(size, style, ch);
                ASSERT_NE(g, nullptr);
                // No offset on either axis, with the width equal to the advance, makes
                // neighbouring cells touch; any gap would break a stroke that crosses from one to
                // the next.
                EXPECT_EQ(g->left, 0);
                EXPECT_EQ(g->top, 0);
                EXPECT_EQ(g->width, full_width->advance);
                EXPECT_EQ(g->advance, full_width->advance);
                // As tall as the line, so uprights in stacked rows meet.
                EXPECT_EQ(g->height, shared_glyphs().line_height(size));
                EXPECT_NE(std::count(g->mask.begin(), g->mask.end(), 1), 0) << "U+" << std::hex << int(ch) << " is blank";
                // Every character is tried at 20 pairs of size and style, so the test stops at the
                // first that fails.
                if (::testing::Test::HasFailure()) return;
            }
        }
    }
}

TEST(BoxDrawing, BoldIsHeavierAndItalicStaysUpright) {
    for (char16_t ch : {u'─', u'┌', u'╋', u'╬'}) {
        // These references are held across further glyph calls, so the test relies on a glyph
        // staying in place while others are fetched.
        const Glyph& plain = *shared_glyphs().glyph(12, 0, ch);
        const Glyph& slanted = *shared_glyphs().glyph(12, italic, ch);
        const Glyph& heavier = *shared_glyphs().glyph(12, bold, ch);
        EXPECT_EQ(slanted.mask, plain.mask) << "U+" << std::hex << int(ch);
        // Only the amount of ink is compared, not where it lies, so bold may thicken a stroke to
        // either side.
        EXPECT_GT(std::count(heavier.mask.begin(), heavier.mask.end(), 1), std::count(plain.mask.begin(), plain.mask.end(), 1))
            << "U+" << std::hex << int(ch);
    }
}

TEST(BoxDrawing, EveryOtherCharacterIsTheFonts) {
    // U+24FF and U+2580 sit directly before and after Unicode's box-drawing block, U+2500 to
    // U+257F, and would catch a range one too wide at either end.
    for (char16_t ch : {u'ｙ', u'カ', u'A', u'　', u'\u24FF', u'\u2580', u'■'}) {
        for (int style : {0, bold | italic}) {
            // Compares pointers: the font's own glyph has to be handed on, and a copy with equal
            // pixels would fail.
            EXPECT_EQ(shared_glyphs().glyph(9, style, ch), shared_font().glyph(9, style, ch)) << "U+" << std::hex << int(ch);
        }
    }
}

}  // namespace
}  // namespace pompel::testing
