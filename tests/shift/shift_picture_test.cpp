// The play field, drawn from shift variables set by hand on a surface in
// the state the title screen leaves, and checked at the layout's
// coordinates. A few checks run a real shift instead, where what matters is
// how the loop's variables reach the picture.

#include <gtest/gtest.h>

#include "draw/splus.h"
#include "support/drawing_checks.h"
#include "support/artifacts.h"
#include "image/glyph_source.h"
#include "image/utf8.h"
#include "shell/form.h"
#include "shift/shift_picture.h"
#include "support/loaded_game.h"
#include "support/shift_scenes.h"
#include "support/surface_image.h"

namespace pompel::testing {
namespace {

constexpr Colour white{255, 255, 255};
constexpr Colour black{0, 0, 0};
constexpr Colour dark_red{127, 0, 0};
constexpr Colour pure_red{255, 0, 0};
const Colour handle_red = palette_colour(12);  // bar, stroke and target mark
const Colour hub_red = palette_colour(4);
const Colour grey = palette_colour(8);
const Colour light_grey = palette_colour(7);
const Colour air_blue = palette_colour(9);
const Colour green = palette_colour(10);

// A bicycle still coming in on the conveyor, far from the gauge.
ShiftVars coming_in() {
    ShiftVars v;
    v.frames_left = 899;
    v.handle_y = 300;
    v.prev_y = 300;
    v.grip_top = -1;
    v.bike_x = -12;
    v.fps_shown = 1;
    return v;
}

// A customer at the pump with the given wish and pressure.
ShiftVars at_pump(int kind, int pressure) {
    ShiftVars v = coming_in();
    v.bike_x = 180;
    v.at_pump = yes;
    v.tyre_kind = static_cast<std::uint8_t>(kind);
    v.pressure = static_cast<std::int16_t>(pressure);
    v.stroke = static_cast<std::int16_t>(pressure * 5);
    return v;
}

class ShiftPicture : public ::testing::Test {
protected:
    void TearDown() override { keep_image_if_failed(platform.surface()); }

    const Surface& draw(const ShiftVars& v) {
        Surface& s = platform.surface();
        draw_frame_picture(s, v, form.form_state().bike_shape);
        draw_frame_rate(s, v);
        return s;
    }

    LoadedGame game{{sporty_frame}};
    ScriptedPlatform& platform = game.platform;
    Form& form = game.form;
};

template <class Case>
class ShiftPictureCases : public ShiftPicture, public ::testing::WithParamInterface<Case> {};

// --- the pump ---

struct HandleCase {
    const char* name;
    int y;
};
void PrintTo(const HandleCase& c, std::ostream* out) { *out << c.name; }
using Pump = ShiftPictureCases<HandleCase>;

TEST_P(Pump, BarHubRodAndAirColumnFollowTheHandle) {
    const int y = GetParam().y;
    ShiftVars v = coming_in();
    v.handle_y = y;
    v.prev_y = static_cast<std::int16_t>(y);
    const Surface& s = draw(v);
    const struct {
        int x, y;
        Colour colour;
        const char* what;
    } spots[] = {
        {67, y - 15, handle_red, "bar, top left"},   {226, y, handle_red, "bar, bottom right"},
        {66, y - 8, black, "left of the bar"},       {227, y - 8, black, "right of the bar"},
        {100, y - 16, black, "above the bar"},       {100, y + 1, black, "below the bar"},
        {131, y - 19, hub_red, "hub, top left"},     {162, y + 8, hub_red, "hub, bottom right"},
        {146, y - 20, black, "above the hub"},       {130, y - 19, black, "left of the hub"},
        {163, y + 8, black, "right of the hub"},     {139, y + 9, grey, "rod, top left"},
        {154, 399, grey, "rod, bottom right"},       {138, y + 9, black, "left of the rod"},
        {155, y + 9, black, "right of the rod"},     {123, 400, light_grey, "foot, top left"},
        {170, 407, light_grey, "foot, bottom right"}, {115, 408, air_blue, "base, top left"},
        {178, 423, air_blue, "base, bottom right"},  {237, y, air_blue, "air column's top, left"},
        {252, y, air_blue, "air column's top, right"}, {244, y - 1, black, "above the air column"},
        {244, 383, air_blue, "air column's foot"},   {244, 384, black, "below the air column"},
        {235, 170, white, "cylinder, top left"},     {254, 385, white, "cylinder, bottom right"},
    };
    for (const auto& spot : spots)
        EXPECT_EQ(s.colour_at(spot.x, spot.y), spot.colour) << spot.what << " at (" << spot.x << ", " << spot.y << ")";
}

INSTANTIATE_TEST_SUITE_P(Heights, Pump,
                         ::testing::Values(HandleCase{"Top", 172}, HandleCase{"Middle", 300}, HandleCase{"Bottom", 383}),
                         ByCaseName());

// --- the grip: stroke box, sound word and arrow ---

struct GripCase {
    const char* name;
    int grip_top, handle_y, prev_y, pump_dir;
    bool bicycle_at_pump;
    bool stroke_box;  // red from grip_top down to the handle
    bool sound_word;
    std::u16string_view arrow;  // empty when none is drawn
};
void PrintTo(const GripCase& c, std::ostream* out) { *out << c.name; }
using Grip = ShiftPictureCases<GripCase>;

const Box arrow_box{238, 153, 250, 165};
const Stamp sound_word{67, 172, 27, style_bold | style_italic, white, u"プシュー"};

TEST_P(Grip, StrokeBoxSoundWordAndArrow) {
    const GripCase& c = GetParam();
    ShiftVars v = c.bicycle_at_pump ? at_pump(0, 20) : coming_in();
    v.grip_top = static_cast<std::int16_t>(c.grip_top);
    v.handle_y = c.handle_y;
    v.prev_y = static_cast<std::int16_t>(c.prev_y);
    v.pump_dir = static_cast<std::uint8_t>(c.pump_dir);
    const Surface& s = draw(v);

    if (c.stroke_box) {
        EXPECT_EQ(s.colour_at(237, c.grip_top), handle_red) << "the box's top";
        EXPECT_EQ(s.colour_at(252, (c.grip_top + c.handle_y) / 2), handle_red) << "the box's middle";
        EXPECT_EQ(s.colour_at(237, c.handle_y), handle_red) << "the box's foot, at the handle";
        if (c.grip_top > 0) {
            EXPECT_NE(s.colour_at(237, c.grip_top - 1), handle_red) << "above the box";
        }
        if (c.handle_y < 383) {
            EXPECT_EQ(s.colour_at(237, c.handle_y + 1), air_blue) << "the air column below";
        }
        EXPECT_NE(s.colour_at(236, c.handle_y), handle_red) << "left of the box";
        EXPECT_NE(s.colour_at(253, c.handle_y), handle_red) << "right of the box";
    } else {
        // Only the target mark may be red in the air column's lanes.
        const int mark_row = 48;
        EXPECT_EQ(count_of(s, handle_red, {237, 0, 252, mark_row - 1}) +
                      count_of(s, handle_red, {237, mark_row + 1, 252, Surface::height - 1}),
                  0);
    }
    if (c.sound_word) {
        EXPECT_TRUE(shows_text(s, sound_word));
    } else {
        EXPECT_EQ(count_of(s, white, Ink(sound_word).box()), 0) << "a sound word";
    }
    if (!c.arrow.empty()) {
        EXPECT_TRUE(shows_text(s, {238, 153, 9, style_bold, white, std::u16string(c.arrow)}));
    } else {
        EXPECT_EQ(count_of(s, white, arrow_box), 0) << "an arrow";
    }
}

INSTANTIATE_TEST_SUITE_P(
    XHeldOrNot, Grip,
    ::testing::Values(
        GripCase{"XUp", -1, 300, 250, 0, true, false, false, u""},
        GripCase{"HeldStill", 300, 300, 300, 0, true, false, false, u"｜"},
        GripCase{"PumpingDown", 200, 300, 250, 1, true, true, true, u"↑"},
        GripCase{"PullingUp", 200, 250, 300, 2, true, true, false, u"↓"},
        // With nobody at the pump the loop leaves the direction at 0.
        GripCase{"DownWithNoBicycle", 200, 300, 250, 0, false, true, true, u"｜"},
        // X held from the first frame: gripped at 0, the box reaches the top.
        GripCase{"GrippedAtTheTop", 0, 383, 383, 0, false, true, false, u"｜"}),
    ByCaseName());

// --- the gauge ---

struct BarCase {
    const char* name;
    int pressure;
    std::optional<Box> bar;  // the green pixels, or none
};
void PrintTo(const BarCase& c, std::ostream* out) { *out << c.name; }
using GaugeBar = ShiftPictureCases<BarCase>;

TEST_P(GaugeBar, RisesFromTheFloorByThePressure) {
    const BarCase& c = GetParam();
    const Surface& s = draw(at_pump(2, c.pressure));
    EXPECT_EQ(bounds_of(s, green), c.bar);
    EXPECT_EQ(s.colour_at(235, 46), white) << "the gauge frame";
    EXPECT_EQ(s.colour_at(254, 46), white);
}

INSTANTIATE_TEST_SUITE_P(Pressures, GaugeBar,
                         ::testing::Values(BarCase{"Empty", 0, std::nullopt},
                                           BarCase{"TwentyEight", 28, Box{237, 120, 252, 147}},
                                           BarCase{"Full", 100, Box{237, 48, 252, 147}},
                                           // Not clipped to the frame, above or below.
                                           BarCase{"OverTheTop", 109, Box{237, 39, 252, 147}},
                                           BarCase{"BelowTheFloor", -10, Box{237, 148, 252, 159}}),
                         ByCaseName());

struct WishCase {
    const char* name;
    int kind;
    std::u16string_view target;  // as the gauge prints it
    std::u16string_view word;    // in the balloon
};
void PrintTo(const WishCase& c, std::ostream* out) { *out << c.name; }
using Wish = ShiftPictureCases<WishCase>;

TEST_P(Wish, MarkTargetAndBalloon) {
    const WishCase& c = GetParam();
    const Surface& s = draw(at_pump(c.kind, 0));
    const int mark = 48 + 10 * c.kind;
    EXPECT_EQ(count_of(s, handle_red, {209, mark, 255, mark}), 47);
    // Right of the target text, the other wishes' rows stay clear.
    for (int row : {48, 58, 68}) {
        EXPECT_EQ(count_of(s, handle_red, {234, row, 255, row}), row == mark ? 22 : 0) << "row " << row;
    }
    EXPECT_EQ(count_of(s, handle_red, {234, mark - 1, 255, mark - 1}), 0) << "the mark is one pixel thick";
    EXPECT_EQ(count_of(s, handle_red, {209, mark + 1, 255, mark + 1}), 0);

    EXPECT_TRUE(shows_text(s, {209, 37 + 10 * c.kind, 9, 0, pure_red, std::u16string(c.target)},
                           {0, 0, Surface::width - 1, mark - 1}));
    EXPECT_TRUE(shows_text(s, {231, 32, 9, 0, white, u"  0%"}));
    EXPECT_TRUE(shows_text(s, {159, 0, 9, 0, white, u"┌────┐"}));
    EXPECT_TRUE(shows_text(s, {159, 12, 9, 0, white, u"│" + std::u16string(c.word) + u"│"}));
    EXPECT_TRUE(shows_text(s, {159, 24, 9, 0, white, u"└ｙ───┘"}));
}

INSTANTIATE_TEST_SUITE_P(Kinds, Wish,
                         ::testing::Values(WishCase{"Hard", 0, u"100%", u"カンカン"},
                                           WishCase{"Soft", 1, u" 90%", u"ふんわり"},
                                           WishCase{"Squishy", 2, u" 80%", u"ペコペコ"}),
                         ByCaseName());

TEST_F(ShiftPicture, GaugeReadingAndBalloonOnlyWhileAtThePump) {
    ShiftVars v = coming_in();
    v.pressure = 50;  // what the last bicycle left behind
    const Surface& s = draw(v);
    EXPECT_EQ(count_of(s, green), 0) << "a bar";
    EXPECT_EQ(count_of(s, handle_red, {200, 30, 255, 80}), 0) << "a mark or a target";
    EXPECT_EQ(count_of(s, white, {159, 0, 234, 44}), 0) << "a balloon or a pressure";
    EXPECT_EQ(s.colour_at(235, 46), white) << "the gauge frame stays";
    EXPECT_EQ(s.colour_at(254, 149), white);
}

// --- the counters ---

struct HudCase {
    const char* name;
    int frames_left, served, takings;
    std::u16string_view time, count, money;
    Colour money_colour;
};
void PrintTo(const HudCase& c, std::ostream* out) { *out << c.name; }
using Hud = ShiftPictureCases<HudCase>;

TEST_P(Hud, LabelsAndValues) {
    const HudCase& c = GetParam();
    ShiftVars v = coming_in();
    v.handle_y = 383;  // the handle bar out of the way
    v.frames_left = static_cast<std::int16_t>(c.frames_left);
    v.served = static_cast<std::int16_t>(c.served);
    v.takings = static_cast<std::int16_t>(c.takings);
    const Surface& s = draw(v);
    EXPECT_TRUE(shows_text(s, {2, 244, 12, style_bold, white, u"時間："}));
    EXPECT_TRUE(shows_text(s, {2, 280, 12, style_bold, white, u"台数："}));
    EXPECT_TRUE(shows_text(s, {2, 316, 12, style_bold, white, u"代金："}));
    EXPECT_TRUE(shows_text(s, {18, 260, 12, style_bold, white, std::u16string(c.time)}));
    EXPECT_TRUE(shows_text(s, {18, 296, 12, style_bold, white, std::u16string(c.count)}));
    EXPECT_TRUE(shows_text(s, {18, 332, 12, style_bold, c.money_colour, std::u16string(c.money)}));
    // Whatever the takings, the next frame starts in white at 9 pt, plain.
    EXPECT_EQ(s.ForeColor, white);
    EXPECT_EQ(s.FontSize, 9);
    EXPECT_FALSE(s.FontBold || s.FontItalic);
}

INSTANTIATE_TEST_SUITE_P(
    Values, Hud,
    ::testing::Values(HudCase{"FirstFrame", 899, 0, 0, u"    60秒", u"000000台", u"     0円", white},
                      HudCase{"ThreeServed", 450, 3, 250, u"    30秒", u"000003台", u"   250円", white},
                      HudCase{"NegativeTakingsInRed", 100, 1, -150, u"     7秒", u"000001台", u"  -150円", pure_red},
                      HudCase{"LastFrame", 1, 12, -1, u"     0秒", u"000012台", u"    -1円", pure_red},
                      HudCase{"TimeUp", 0, 12, 32767, u"     0秒", u"000012台", u" 32767円", white}),
    ByCaseName());

struct RateCase {
    const char* name;
    int shown;
    std::u16string_view text;
};
void PrintTo(const RateCase& c, std::ostream* out) { *out << c.name; }
using FrameRate = ShiftPictureCases<RateCase>;

TEST_P(FrameRate, BottomRight) {
    ShiftVars v = coming_in();
    v.fps_shown = static_cast<std::uint8_t>(GetParam().shown);
    EXPECT_TRUE(shows_text(draw(v), {225, 411, 9, 0, white, std::u16string(GetParam().text)}));
}

INSTANTIATE_TEST_SUITE_P(Rates, FrameRate,
                         ::testing::Values(RateCase{"FirstSecond", 1, u"01fps"}, RateCase{"Full", 15, u"15fps"}),
                         ByCaseName());

// --- the burst and the banner ---

TEST_F(ShiftPicture, BurstShowsBareRimsAndTheBangWord) {
    ShiftVars v = at_pump(0, 110);
    v.burst = yes;
    const Surface& s = draw(v);
    EXPECT_EQ(count_of(s, grey, {0, 0, Surface::width - 1, 160}), 0) << "tyre grey";
    for (int hub_x : {180, 44}) {
        const Box rim_box{hub_x - 24, 78, hub_x + 24, 126};
        EXPECT_GT(count_of(s, light_grey, rim_box), 50) << "rim at x " << hub_x;
        EXPECT_EQ(count_of(s, light_grey, {hub_x - 40, 62, hub_x + 40, 142}), count_of(s, light_grey, rim_box))
            << "grey beyond the rim at x " << hub_x;
    }
    const Stamp bang[] = {{18, 68, 36, style_bold | style_italic, dark_red, u"パ～ン！"},
                          {14, 64, 36, style_bold | style_italic, pure_red, u"パ～ン！"}};
    EXPECT_TRUE(shows_layers(s, bang));
    EXPECT_TRUE(shows_text(s, {2, 244, 12, style_bold, white, u"時間："})) << "white again after the bang word";
}

TEST_F(ShiftPicture, NoBangWordWhileTheTyreHolds) {
    const Surface& s = draw(at_pump(0, 109));
    EXPECT_EQ(count_of(s, dark_red), 0);
    EXPECT_GT(count_of(s, grey, {0, 0, Surface::width - 1, 160}), 500) << "tyres";
}

TEST_F(ShiftPicture, BannerOverTheLastFrame) {
    ShiftVars v = at_pump(1, 90);
    v.frames_left = 0;
    draw(v);
    const Image last_frame = snapshot(platform.surface());
    draw_closing_banner(platform.surface());
    const Surface& s = platform.surface();

    const Stamp banner[] = {{33, 167, 36, style_bold | style_italic, {128, 128, 0}, u"終業時間"},
                            {29, 163, 36, style_bold | style_italic, {255, 255, 0}, u"終業時間"}};
    EXPECT_TRUE(shows_layers(s, banner));
    // Everything the banner's glyphs do not cover is the last frame.
    const Ink shade(banner[0]);
    const Ink face(banner[1]);
    int changed = 0;
    for (int y = 0; y < Surface::height; ++y)
        for (int x = 0; x < Surface::width; ++x)
            if (!shade.covers(x, y) && !face.covers(x, y) &&
                s.pixel(x, y) != last_frame.pixels[static_cast<std::size_t>(y * Surface::width + x)])
                ++changed;
    EXPECT_EQ(changed, 0);
}

// --- through a real shift ---

TEST_F(ShiftPicture, FirstFrameOfAShift) {
    run_shift_until(platform, form, [](const ShiftVars& v) { return v.frames_left == 899; });
    const Surface& s = platform.surface();
    EXPECT_TRUE(shows_text(s, {225, 411, 9, 0, white, u"01fps"}));
    EXPECT_TRUE(shows_text(s, {18, 260, 12, style_bold, white, u"    60秒"}));
}

TEST_F(ShiftPicture, GripWithNobodyAtThePumpShowsTheStillArrow) {
    // X held from the first frame while the handle goes down and the first
    // bicycle is still on its way in.
    platform.keys = [](PolledKey key, int) { return key == PolledKey::grip; };
    platform.pointer = [](int i) { return 200.0 + 20.0 * i; };
    const ShiftVars v = run_shift_until(platform, form, [](const ShiftVars& f) { return f.frames_left == 897; });
    ASSERT_FALSE(v.at_pump);
    ASSERT_EQ(v.grip_top, 0);
    const Surface& s = platform.surface();
    EXPECT_TRUE(shows_text(s, {238, 153, 9, style_bold, white, u"｜"}));
    EXPECT_TRUE(shows_text(s, sound_word));
    EXPECT_EQ(s.colour_at(237, 0), handle_red) << "gripped before the first reading, at 0";
    EXPECT_EQ(s.colour_at(237, v.handle_y), handle_red);
}

}  // namespace
}  // namespace pompel::testing
