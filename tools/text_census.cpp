#include "text_census.h"

#include <cstdint>
#include <limits>
#include <set>

#include "draw/frame_tables.h"
#include "shell/title_picture.h"
#include "shift/shift_picture.h"
#include "shift/shift_vars.h"

namespace pompel::census {

namespace {

constexpr int tyre_kinds = 3;   // hard, soft, squishy
constexpr int pump_dirs = 3;    // still, down, up

// Calls draw for every value of a signed 16-bit variable.
template <class Draw>
void for_every_int16(Draw draw) {
    for (int v = std::numeric_limits<std::int16_t>::min(); v <= std::numeric_limits<std::int16_t>::max(); ++v)
        draw(static_cast<std::int16_t>(v));
}

// A shift frame showing everything a frame can: the grip's sound word and
// arrow, the bang word, the gauge reading and the balloon.
ShiftVars everything_shows(int tyre_kind, int pump_dir) {
    ShiftVars v;
    v.handle_y = 300;
    v.prev_y = 280;
    v.grip_top = 190;
    v.pump_dir = static_cast<std::uint8_t>(pump_dir);
    v.at_pump = yes;
    v.burst = yes;
    v.bike_x = 180;
    v.tyre_kind = static_cast<std::uint8_t>(tyre_kind);
    return v;
}

class NoGlyphs final : public GlyphSource {
public:
    const Glyph* glyph(int, int, char16_t) override { return nullptr; }
    int line_height(int) override { return 0; }
    TextLines text_lines(int) override { return {}; }
};

class TextList final : public PrintListener {
public:
    void printed(int size_pt, int style, std::u16string_view text) override {
        texts.insert({size_pt, style, std::u16string(text)});
    }
    std::set<PrintedText> texts;
};

}  // namespace

std::vector<PrintedText> every_printed_text() {
    NoGlyphs none;
    Surface surface(none);
    TextList list;
    surface.set_print_listener(&list);
    draw_every_text(surface);
    return {list.texts.begin(), list.texts.end()};
}

void draw_every_text(Surface& s) {
    // The title leaves the text state every other screen starts from.
    draw_title(s, 0, frame_table_a);
    for_every_int16([&](std::int16_t high_score) { draw_title_texts(s, high_score); });

    for (int kind = 0; kind < tyre_kinds; ++kind) {
        for (int dir = 0; dir < pump_dirs; ++dir) {
            const ShiftVars v = everything_shows(kind, dir);
            draw_frame_picture(s, v, frame_table_a);
            draw_frame_rate(s, v);
        }
    }
    draw_closing_banner(s);

    // Each number field alone, over its variable's whole range; the frame
    // draws the HUD last, so each call leaves the state the next expects.
    ShiftVars v = everything_shows(0, 0);
    for_every_int16([&](std::int16_t frames_left) {
        v.frames_left = frames_left;
        draw_hud(s, v);
    });
    v.frames_left = ShiftVars{}.frames_left;
    for_every_int16([&](std::int16_t served) {
        v.served = served;
        draw_hud(s, v);
    });
    v.served = 0;
    for_every_int16([&](std::int16_t takings) {
        v.takings = takings;
        draw_hud(s, v);
    });
    for (int kind = 0; kind < tyre_kinds; ++kind) {
        v.tyre_kind = static_cast<std::uint8_t>(kind);
        for_every_int16([&](std::int16_t pressure) {
            v.pressure = pressure;
            draw_gauge_reading(s, v);
        });
    }
    for (int fps = 0; fps <= std::numeric_limits<std::uint8_t>::max(); ++fps) {
        v.fps_shown = static_cast<std::uint8_t>(fps);
        draw_frame_rate(s, v);
    }

    draw_farewell(s);
}

}  // namespace pompel::census
