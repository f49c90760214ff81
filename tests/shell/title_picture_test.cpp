// The title screen as the retained image holds it, checked at the layout's
// coordinates, for either bicycle frame.

#include <gtest/gtest.h>

#include "draw/splus.h"
#include "support/drawing_checks.h"
#include "image/glyph_source.h"
#include "image/utf8.h"
#include "shell/form.h"
#include "support/artifacts.h"
#include "support/loaded_game.h"

namespace pompel::testing {
namespace {

constexpr Colour white{255, 255, 255};
constexpr Colour shadow{127, 127, 255};
const Colour rim = palette_colour(7);
const Colour tyre = palette_colour(8);
constexpr Colour black{0, 0, 0};

struct TitleCase {
    const char* name;
    float pick;  // the random number that picks the frame
};
// GoogleTest finds this through the argument's type, so it has to stay in the same namespace as
// TitleCase.
void PrintTo(const TitleCase& c, std::ostream* out) { *out << c.name; }

class Title : public ::testing::TestWithParam<TitleCase> {
protected:
    // Runs after the test body but before the fixture's members are destroyed, so the surface can
    // still be read here.
    void TearDown() override { keep_image_if_failed(surface()); }
    const Surface& surface() { return platform.surface(); }

    LoadedGame game{{GetParam().pick}};
    // Members are initialised in the order they are declared, so both references must stay below
    // the game whose parts they bind to.
    ScriptedPlatform& platform = game.platform;
    Form& form = game.form;
};

// Each shadow stamp is its white twin moved 4 pixels right and 4 down: (61, 24) becomes (65, 28),
// and (61, 57) becomes (65, 61). Move a pair together to keep that offset.
const Stamp shadow_first{65, 28, 24, style_bold, shadow, u"ぽこりん"};
const Stamp shadow_second{65, 61, 24, style_bold, shadow, u"ぺたらん"};
const Stamp name_first{61, 24, 24, style_bold, white, u"ぽこりん"};
const Stamp name_second{61, 57, 24, style_bold, white, u"ぺたらん"};
const Stamp series{92, 12, 9, 0, white, u"ぴぽろんぱす"};

// Grows the first box side by side until it covers the rest: {0, 5, 10, 20} and {3, 2, 15, 8} give
// {0, 2, 15, 20}. The list must not be empty, since front() needs an element.
Box around(const std::vector<Box>& boxes) {
    Box all = boxes.front();
    for (const Box& b : boxes) {
        all.left = std::min(all.left, b.left);
        all.top = std::min(all.top, b.top);
        all.right = std::max(all.right, b.right);
        all.bottom = std::max(all.bottom, b.bottom);
    }
    return all;
}

TEST_P(Title, NameHalvesInTheirColoursWithinTheirBoxes) {
    const Stamp layers[] = {shadow_first, shadow_second, name_first, name_second};
    EXPECT_TRUE(shows_layers(surface(), layers));

    // The blue shadow shows in each half's box and nowhere else.
    const Box first = Ink(shadow_first).box();
    const Box second = Ink(shadow_second).box();
    // Counting each half separately catches a missing one, which the bounds check below would let
    // through.
    EXPECT_GT(count_of(surface(), shadow, first), 100);
    EXPECT_GT(count_of(surface(), shadow, second), 100);
    const auto all_shadow = bounds_of(surface(), shadow);
    // Stops the test here when no shadow pixel was found, because the lines below dereference the
    // result.
    ASSERT_TRUE(all_shadow);
    const Box allowed = around({first, second});
    EXPECT_GE(all_shadow->left, allowed.left);
    EXPECT_LE(all_shadow->right, allowed.right);
    EXPECT_GE(all_shadow->top, allowed.top);
    EXPECT_LE(all_shadow->bottom, allowed.bottom);

    // Above the key help, white is only the name and the series label.
    int stray_white = 0;
    const Box name_boxes[] = {Ink(name_first).box(), Ink(name_second).box(), Ink(series).box()};
    // Rows 0 to 109 end short of the key help, whose text starts at y 118 and is white too.
    for (int y = 0; y < 110; ++y) {
        for (int x = 0; x < Surface::width; ++x) {
            if (surface().colour_at(x, y) != white) continue;
            bool inside = false;
            // Both edges belong to a box, and lying in one of the three is enough.
            for (const Box& b : name_boxes) inside |= x >= b.left && x <= b.right && y >= b.top && y <= b.bottom;
            if (!inside) ++stray_white;
        }
    }
    EXPECT_EQ(stray_white, 0);
}

TEST_P(Title, LabelKeyHelpAndHighScore) {
    // The label's box ends where the white name begins.
    EXPECT_TRUE(shows_text(surface(), series, {0, 0, Surface::width - 1, 23}));
    EXPECT_TRUE(shows_text(surface(), {5, 118, 9, 0, white, u"<}開店：[Space]キー{> <}閉店：[Esc]キー{>"}));
    // The amount is 0 because the fixture has played no shift.
    EXPECT_TRUE(shows_text(surface(), {56, 178, 9, 0, white, u"本日の最高収入：     0円"}));
}

TEST_P(Title, WheelsWithRimsTyresAndBlackInside) {
    struct Spot {
        int dx, dy;  // from the hub
        Colour colour;
    };
    // The pairs at 40 and 41 pin the outer edge to the pixel: for the hub at x 58, (18, 372) must
    // be tyre and (17, 372) black.
    const Spot spots[] = {
        {0, -24, rim},   {0, 24, rim},    {-24, 0, rim},                   // the rim's edge
        {0, -40, tyre},  {0, 40, tyre},   {-40, 0, tyre}, {0, -32, tyre},  // the tyre, round
        {0, -41, black}, {0, 41, black},  {-41, 0, black},                 // and no further
        {-12, 12, black}, {12, 12, black}, {0, 20, black},                 // inside the rim, clear of the frame
    };
    // The hubs are 136 pixels apart, more than two radii of 40, so neither wheel covers the
    // other's spots.
    for (int hub_x : {194, 58}) {
        for (const Spot& s : spots) {
            EXPECT_EQ(surface().colour_at(hub_x + s.dx, 372 + s.dy), s.colour)
                << "hub (" << hub_x << ", 372) + (" << s.dx << ", " << s.dy << ")";
        }
    }
    // A lower bound, since the same check runs for both bicycle frames.
    EXPECT_GT(count_of(surface(), white, {0, 301, Surface::width - 1, Surface::height - 1}), 300) << "the frame";
}

// The name is drawn bold at size 24, so size 9 without styles shows that the font was set back
// after it.
TEST_P(Title, LeavesTheStateAShiftStartsFrom) {
    const Surface& s = surface();
    EXPECT_EQ(s.ForeColor, white);
    EXPECT_EQ(s.FontSize, 9);
    EXPECT_FALSE(s.FontBold || s.FontItalic || s.FontStrikethru || s.FontUnderline);
    EXPECT_EQ(s.FillStyle, fill_transparent);
    EXPECT_EQ(s.DrawWidth, 1);
}

// Every TEST_P above runs once per value, so its expectations must hold for both frames.
INSTANTIATE_TEST_SUITE_P(BothFrames, Title,
                         ::testing::Values(TitleCase{"TownFrame", town_frame}, TitleCase{"SportyFrame", sporty_frame}),
                         ByCaseName());

}  // namespace
}  // namespace pompel::testing
