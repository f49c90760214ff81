#pragma once
// What a shift shows each frame: the pump and its air column, the bicycle
// with its gauge and customer, the time, count and takings; the frame rate;
// and the banner when the time is up.

#include "draw/frame_tables.h"
#include "image/surface.h"
#include "shift/shift_vars.h"

namespace pompel {

// The whole play field, drawn from a clear image. It relies on the drawing
// state the title or the previous frame left: white 9 pt plain text,
// 1-pixel lines, no fill.
void draw_frame_picture(Surface& surface, const ShiftVars& v, FrameTable bike_shape);
// Parts of the frame picture, also drawn alone to list every text the
// shift can show: the gauge's target and pressure with the customer's
// balloon (while a bicycle is at the pump), and the time, count and takings.
void draw_gauge_reading(Surface& surface, const ShiftVars& v);
void draw_hud(Surface& surface, const ShiftVars& v);
// The frames counted in the last whole second, bottom right.
void draw_frame_rate(Surface& surface, const ShiftVars& v);
// "Closing time", over the last frame.
void draw_closing_banner(Surface& surface);

}  // namespace pompel
