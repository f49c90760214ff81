#include "shift/shift_picture.h"

#include <cmath>
#include <string>

#include "draw/bicycle.h"
#include "draw/pml.h"
#include "draw/splus.h"

namespace pompel {

namespace {

constexpr int bike_top = 31;  // the bicycle's top on the conveyor; hubs at 102

// The customers' words, four characters each, by tyre kind.
constexpr std::u16string_view wishes = u"カンカンふんわりペコペコ";
// The arrow above the air column, indexed by pump_dir: 0 (still) shows ｜,
// 1 (the handle moved down) shows ↑, and 2 (it moved up) shows ↓.
constexpr std::u16string_view arrows = u"｜↑↓";

void draw_pump(Surface& s, const ShiftVars& v) {
    const int y = v.handle_y;
    s.Line(67, y - 15, step(159, 15), palette_colour(12), Shape::filled_box);   // handle bar
    s.Line(131, y - 19, step(31, 27), palette_colour(4), Shape::filled_box);    // handle hub
    s.Line(139, y + 9, to(154, 399), palette_colour(8), Shape::filled_box);     // piston rod
    s.Line(123, 400, to(170, 407), palette_colour(7), Shape::filled_box);       // pump foot
    s.Line(115, 408, to(178, 423), palette_colour(9), Shape::filled_box);       // pump base
    s.Line(235, 170, step(19, 215), palette_colour(15), Shape::box);            // cylinder frame
    s.Line(237, y, to(252, 383), palette_colour(9), Shape::filled_box);         // air column
}

void draw_grip(Surface& s, const ShiftVars& v) {
    const int y = v.handle_y;
    if (v.grip_top < y) s.Line(237, v.grip_top, to(252, y), palette_colour(12), Shape::filled_box);
    if (v.prev_y < y) pml(s, "m67,172s27d3ps9d", u"プシュー");
    pml(s, "m238,153d1pd", arrows.substr(v.pump_dir < arrows.size() ? v.pump_dir : 0, 1));
}

}  // namespace

void draw_gauge_reading(Surface& s, const ShiftVars& v) {
    const int p = v.pressure;
    const int k = v.tyre_kind;  // the wish: 0 hard, 1 soft, 2 squishy; each a row lower
    if (p != 0) s.Line(237, p < 0 ? 148 : 147, step(15, 1 - p), palette_colour(10), Shape::filled_box);
    s.Line(209, 48 + 10 * k, step(46, 0), palette_colour(12));  // the target mark

    // The target in red just above its mark, then the pressure in white.
    const std::string markup = " m209, " + std::to_string(37 + 10 * k) + "c255p,4m231,32c255,255,255p5";
    const std::u16string text = splus(u" ", static_cast<std::int16_t>(100 - 10 * k), 3) + u"%" +
                                splus(u" ", v.pressure, 3) + u"%";
    pml(s, markup, text);

    // The customer's balloon: three rows of six, the wish between two bars.
    const std::u16string balloon = std::u16string(u"┌────┐│") +
                                   std::u16string(wishes.substr(4 * static_cast<std::size_t>(k % 3), 4)) +
                                   u"│└ｙ───┘";
    pml(s, "m159p,6 m159,12p7,6 m159,24p13,6", balloon);
}

void draw_hud(Surface& s, const ShiftVars& v) {
    pml(s, "m2,244s12d1p,3 m2,280p4,3 m2,316p7", u"時間：台数：代金：");
    // Takings in white, or in red while they are negative.
    const std::string green_blue = v.takings >= 0 ? " 255" : " 0";
    const std::string markup =
        "m18,260p,7 m18,296p8,7 m18,332c255," + green_blue + "," + green_blue + "p15 c255,255,255s9d";
    const auto seconds = static_cast<std::int16_t>(std::floor(v.frames_left / 15.0 + 0.9));
    const std::u16string text = splus(u" ", seconds, 6) + u"秒" + splus(u"0", v.served, 6) + u"台" +
                                splus(u" ", v.takings, 6) + u"円";
    pml(s, markup, text);
}

void draw_frame_picture(Surface& s, const ShiftVars& v, FrameTable bike_shape) {
    s.Cls();
    draw_pump(s, v);
    if (v.grip_top > -1) draw_grip(s, v);  // X is held
    bicycle_draw(s, bike_shape, v.bike_x, bike_top, v.pressure, v.burst);
    if (v.burst) pml(s, "m18,68c127s36d3p m14,64c255p c255,255,255s9d", u"パ～ン！");
    s.Line(235, 46, step(19, 103), palette_colour(15), Shape::box);  // gauge frame
    if (v.at_pump) draw_gauge_reading(s, v);
    draw_hud(s, v);
}

void draw_frame_rate(Surface& s, const ShiftVars& v) {
    pml(s, "m225,411p", splus(u"0", v.fps_shown, 2) + u"fps");
}

void draw_closing_banner(Surface& s) {
    pml(s, "m33,167c128,128s36d3p m29,163c255,255p", u"終業時間");
}

}  // namespace pompel
