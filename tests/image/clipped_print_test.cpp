// Print composes only the part of a text that lands on the image. What it
// paints must be what painting the whole text and cutting it to the image
// gives, wherever the text lies: across any edge, far beyond one, or not on
// the image at all, and for the same text printed again at another place.

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "image/surface.h"
#include "image/text_composer.h"
#include "image/utf8.h"
#include "support/shared_font.h"
#include "support/by_case_name.h"

namespace pompel::testing {
namespace {

constexpr std::uint32_t ink = 0xFFFFFFFF;
constexpr std::uint32_t paper = 0xFF000000;

struct Placing {
    int x;
    int y;
};

struct ClippedCase {
    std::string name;
    int size;
    int style;
    std::u16string text;
    std::vector<Placing> pens;  // printed at each in turn, the image cleared between
};

void PrintTo(const ClippedCase& c, std::ostream* out) { *out << c.name; }

// The whole text composed, and its ink painted where it meets the image.
std::vector<std::uint32_t> painted_whole(const TextImage& whole, Placing pen) {
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(Surface::width * Surface::height), paper);
    for (const InkRun& run : whole.runs) {
        const long y = long{pen.y} + run.y;
        if (y < 0 || y >= Surface::height) continue;
        const long from = std::max(long{pen.x} + run.x, 0L);
        const long to = std::min(long{pen.x} + run.x + run.length, long{Surface::width});
        for (long x = from; x < to; ++x) pixels[static_cast<std::size_t>(y * Surface::width + x)] = ink;
    }
    return pixels;
}

class ClippedPrint : public ::testing::TestWithParam<ClippedCase> {};

TEST_P(ClippedPrint, PaintsWhatTheWholeTextPaints) {
    const ClippedCase& c = GetParam();
    const TextImage whole = compose_text(shared_glyphs(), c.size, c.style, c.text);
    ASSERT_GT(whole.runs.size(), 0u) << "the text has ink";
    Surface surface(shared_glyphs());
    surface.BackColor = Colour::from_argb(paper);
    surface.ForeColor = Colour::from_argb(ink);
    surface.FontSize = c.size;
    surface.FontBold = (c.style & style_bold) != 0;
    surface.FontItalic = (c.style & style_italic) != 0;
    surface.FontStrikethru = (c.style & style_strikethru) != 0;
    surface.FontUnderline = (c.style & style_underline) != 0;
    for (const Placing pen : c.pens) {
        surface.Cls();
        surface.CurrentX = pen.x;
        surface.CurrentY = pen.y;
        surface.Print(c.text);
        const std::vector<std::uint32_t> want = painted_whole(whole, pen);
        const std::vector<std::uint32_t> got(surface.pixels(), surface.pixels() + want.size());
        EXPECT_TRUE(got == want) << "printed at (" << pen.x << ", " << pen.y << "): "
                                 << std::count(got.begin(), got.end(), ink) << " pixels of ink, not "
                                 << std::count(want.begin(), want.end(), ink);
        EXPECT_EQ(surface.CurrentX, pen.x + whole.width) << "the pen moves by the whole text";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Surface, ClippedPrint,
    ::testing::Values(
        ClippedCase{"HugeGlyphsAcrossEveryEdge", 320, 0, u"ぽこりん",
                    {{-300, -100}, {-100, 200}, {150, -300}, {200, 300}, {-700, -50}, {0, 0}}},
        ClippedCase{"HugeTextWhoseMiddleLands", 320, style_bold, std::u16string(64, u'ぺ'),
                    {{-10000, 10}, {-13000, -200}, {-27100, 0}}},
        ClippedCase{"ItalicUnderlinedOverTheBottomRight", 36, style_italic | style_underline, u"プシュー！",
                    {{200, 400}, {230, 380}, {-40, 410}}},
        ClippedCase{"StruckThroughOverTheTopLeft", 24, style_bold | style_strikethru, u"時間：１２",
                    {{-10, -10}, {-60, -5}, {-1, -20}}},
        ClippedCase{"BoxOverTheLeftEdge", 27, 0, u"┌────┐", {{-20, 5}, {-200, 300}}},
        ClippedCase{"SmallTextInTheCorners", 9, 0, u"-150円", {{250, 418}, {-30, -8}, {240, -5}}},
        ClippedCase{"NoneOfItOnTheImage", 36, 0, u"終", {{256, 0}, {0, 424}, {-48, 0}, {0, -48}, {-100000, 5}}}),
    ByCaseName());

}  // namespace
}  // namespace pompel::testing
