// The text mark-up, one case per line of its edge list. Each case runs on
// a surface in a known, unusual state; a second surface is put by hand into
// the state the case should leave and prints the piece the case should
// print, and the two must then agree in every pixel and every setting.

#include <gtest/gtest.h>

#include <optional>
#include <string_view>

#include "draw/pml.h"
#include "support/drawing_checks.h"
#include "support/artifacts.h"
#include "image/utf8.h"
#include "shell/title_layout.h"
#include "support/shared_font.h"

namespace pompel::testing {
namespace {

// Where every case starts: nothing a case sets is already so.
constexpr int start_x = 3;
constexpr int start_y = 4;
constexpr Colour start_colour{10, 20, 30};
constexpr int start_size = 9;
constexpr int all_styles = style_bold | style_italic | style_strikethru | style_underline;

// What a case should leave; built from `unchanged` by naming what differs.
struct Outcome {
    int x = start_x;  // the pen, before any print
    int y = start_y;
    Colour colour = start_colour;
    int size = start_size;
    int styles = all_styles;
    std::optional<std::u16string_view> printed;  // the piece printed at the pen, if any
    std::optional<int> drawn_at;                 // the size it is drawn in, when not `size`

    constexpr Outcome pen(int px, int py) const { return with([&](Outcome& o) {
            o.x = px;
            o.y = py;
        }); }
    constexpr Outcome in(Colour c) const { return with([&](Outcome& o) { o.colour = c; }); }
    constexpr Outcome sized(int points) const { return with([&](Outcome& o) { o.size = points; }); }
    constexpr Outcome styled(int bits) const { return with([&](Outcome& o) { o.styles = bits; }); }
    constexpr Outcome prints(std::u16string_view piece, std::optional<int> at_size = {}) const {
        return with([&](Outcome& o) {
            o.printed = piece;
            o.drawn_at = at_size;
        });
    }

private:
    template <class Change>
    constexpr Outcome with(Change change) const {
        Outcome o = *this;
        change(o);
        return o;
    }
};
constexpr Outcome unchanged{};

struct PmlCase {
    const char* name;
    std::string_view markup;
    std::u16string_view text;
    Outcome expected;
};

constexpr std::u16string_view twelve = u"あいうえおかきくけこさし";

void set_state(Surface& s, int x, int y, Colour colour, int size, int styles) {
    s.CurrentX = x;
    s.CurrentY = y;
    s.ForeColor = colour;
    s.FontSize = size;
    s.FontBold = (styles & style_bold) != 0;
    s.FontItalic = (styles & style_italic) != 0;
    s.FontStrikethru = (styles & style_strikethru) != 0;
    s.FontUnderline = (styles & style_underline) != 0;
}

class Pml : public ::testing::TestWithParam<PmlCase> {
protected:
    void TearDown() override {
        keep_image_if_failed(actual, "actual");
        keep_image_if_failed(expected, "expected");
    }
    Surface actual{shared_glyphs()};
    Surface expected{shared_glyphs()};
};

TEST_P(Pml, LeavesTheStateAndPrintsThePiece) {
    const PmlCase& c = GetParam();
    const Outcome& want = c.expected;
    actual.Cls();
    set_state(actual, start_x, start_y, start_colour, start_size, all_styles);
    pml(actual, c.markup, c.text);

    expected.Cls();
    set_state(expected, want.x, want.y, want.colour, want.drawn_at.value_or(want.size), want.styles);
    if (want.printed) expected.Print(*want.printed);
    expected.FontSize = want.size;

    EXPECT_EQ(actual.CurrentX, expected.CurrentX);
    EXPECT_EQ(actual.CurrentY, expected.CurrentY);
    EXPECT_EQ(actual.ForeColor, want.colour);
    EXPECT_EQ(actual.FontSize, want.size);
    EXPECT_EQ(actual.FontBold, (want.styles & style_bold) != 0);
    EXPECT_EQ(actual.FontItalic, (want.styles & style_italic) != 0);
    EXPECT_EQ(actual.FontStrikethru, (want.styles & style_strikethru) != 0);
    EXPECT_EQ(actual.FontUnderline, (want.styles & style_underline) != 0);
    EXPECT_TRUE(std::equal(actual.pixels(), actual.pixels() + Surface::width * Surface::height, expected.pixels()))
        << "the printed text differs";
    // The comparison alone would also pass for a pml that prints nothing.
    if (want.printed && !want.printed->empty()) {
        EXPECT_GT(count_of(actual, want.colour), 0) << "nothing printed";
    }
}

void PrintTo(const PmlCase& c, std::ostream* out) { *out << c.name << ": \"" << c.markup << "\""; }

const std::u16string_view title = title_layout::text;

INSTANTIATE_TEST_SUITE_P(
    EdgeList, Pml,
    ::testing::Values(
        PmlCase{"TitleNameStart", "m65,28c127,127,255s24d1p7,4", title,
                unchanged.pen(65, 28).in({127, 127, 255}).sized(24).styled(style_bold).prints(u"ぽこりん")},
        PmlCase{"UpperCaseLetters", "M65,28C127,127,255S24D1P7,4", title,
                unchanged.pen(65, 28).in({127, 127, 255}).sized(24).styled(style_bold).prints(u"ぽこりん")},
        PmlCase{"KeyHelpPiece", "d p15,31", title,
                unchanged.styled(0).prints(u"<}開店：[Space]キー{> <}閉店：[Esc]キー{>")},
        PmlCase{"WholeText", "p", twelve, unchanged.prints(twelve)},
        PmlCase{"ZeroStartAndLengthMeanWhole", "p0,0", twelve, unchanged.prints(twelve)},
        PmlCase{"FirstEight", "p,8", twelve, unchanged.prints(u"あいうえおかきく")},
        PmlCase{"FromTheNinth", "p9", twelve, unchanged.prints(u"けこさし")},
        PmlCase{"LastCharacterOnly", "p12", twelve, unchanged.prints(u"し")},
        PmlCase{"LengthPastTheEnd", "p10,100", twelve, unchanged.prints(u"こさし")},
        PmlCase{"StartBeyondTheEnd", "p13", twelve, unchanged.prints(u"")},
        PmlCase{"StartFarBeyondTheEnd", "p99,2", twelve, unchanged.prints(u"")},
        PmlCase{"EmptyText", "p", u"", unchanged.prints(u"")},
        PmlCase{"SpaceInsideANumber", "m1 2,3 4", twelve, unchanged.pen(12, 34)},
        PmlCase{"SpacesBeforeNumbers", " m209, 47c255p,4", u"100%",
                unchanged.pen(209, 47).in({255, 0, 0}).prints(u"100%")},
        PmlCase{"DigitsBeforeTheFirstCommand", "12m5,6", twelve, unchanged.pen(5, 6)},
        PmlCase{"EmptyMarkup", "", twelve, unchanged},
        PmlCase{"OnlySpaces", "   ", twelve, unchanged},
        PmlCase{"MoveWithOneNumber", "m159", twelve, unchanged.pen(159, 0)},
        PmlCase{"MoveWithNone", "m", twelve, unchanged.pen(0, 0)},
        PmlCase{"PureRed", "c255", twelve, unchanged.in({255, 0, 0})},
        PmlCase{"DarkRed", "c127", twelve, unchanged.in({127, 0, 0})},
        PmlCase{"TakingsRed", "c255, 0, 0", twelve, unchanged.in({255, 0, 0})},
        PmlCase{"ColourWithNoNumbersIsBlack", "c", twelve, unchanged.in({0, 0, 0})},
        PmlCase{"Size", "s12", twelve, unchanged.sized(12)},
        PmlCase{"AllStylesOff", "d", twelve, unchanged.styled(0)},
        PmlCase{"BoldOnly", "d1", twelve, unchanged.styled(style_bold)},
        PmlCase{"BoldAndItalic", "d3", twelve, unchanged.styled(style_bold | style_italic)},
        PmlCase{"StrikethroughOnly", "d4", twelve, unchanged.styled(style_strikethru)},
        PmlCase{"UnderlineOnly", "d8", twelve, unchanged.styled(style_underline)},
        PmlCase{"ExplicitEnd", "m5,6e", twelve, unchanged.pen(5, 6)},
        // What is ours to decide: a fourth number in one command is dropped,
        // digits and all, and changes nothing.
        PmlCase{"FourthNumberDropped", "c1,2,3,4", twelve, unchanged.in({1, 2, 3})},
        PmlCase{"FourthNumberDoesNotReachTheNext", "m10,20,30,40", twelve, unchanged.pen(10, 20)},
        PmlCase{"ManyCommas", "m7,,,,,9", twelve, unchanged.pen(7, 0)},
        // A number too long for 32 bits stays at the largest 32-bit value.
        PmlCase{"LargestNumber", "m2147483647,1", twelve, unchanged.pen(2147483647, 1)},
        PmlCase{"JustTooLarge", "m2147483648,1", twelve, unchanged.pen(2147483647, 1)},
        PmlCase{"FarTooLarge", "m99999999999999999999,99999999999", twelve, unchanged.pen(2147483647, 2147483647)},
        PmlCase{"HugeStartPrintsNothing", "p99999999999", twelve, unchanged.prints(u"")},
        PmlCase{"HugeLengthPrintsToTheEnd", "p11,99999999999", twelve, unchanged.prints(u"さし")},
        // A size of 0 is kept as set, and text is drawn at 1 pt meanwhile.
        PmlCase{"SizeZeroDrawsAtOnePoint", "s0p", u"ああああ", unchanged.sized(0).prints(u"ああああ", 1)}),
    ByCaseName());

}  // namespace
}  // namespace pompel::testing
