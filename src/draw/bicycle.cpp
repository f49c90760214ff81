#include "draw/bicycle.h"

namespace pompel {

namespace {

constexpr int hub_drop = 71;          // hubs below the figure's top
constexpr int wheel_base = 136;       // rear hub left of the front one
constexpr double tyre_radius = 40;
constexpr double rim_radius = 24;
constexpr int frame_width = 4;        // the frame's segments, in pixels
constexpr int tyre_colour = 8;
constexpr int rim_colour = 7;
constexpr int frame_colour = 15;

}  // namespace

void bicycle_draw(Surface& surface, FrameTable bike_shape, std::int16_t Dx, std::int32_t Dy,
                  std::int16_t Ap, std::int16_t Bsf) {
    surface.FillStyle = fill_solid;
    for (int wheel = 0; wheel < 2; ++wheel) {
        const int hub_x = Dx - wheel_base * wheel;
        const int hub_y = Dy + hub_drop;
        surface.FillColor = palette_colour(tyre_colour);
        if (Bsf == 0) {  // not burst; any other Bsf leaves bare rims
            // Round at 100 %, flatter below, taller above.
            const auto aspect = static_cast<float>(0.6 + 0.004 * Ap);
            surface.Circle(hub_x, hub_y, tyre_radius, palette_colour(tyre_colour), aspect);
        }
        // The rim is filled with the background, hollowing the tyre out.
        surface.FillColor = surface.BackColor;
        surface.Circle(hub_x, hub_y, rim_radius, palette_colour(rim_colour));
    }

    surface.FillStyle = fill_transparent;
    surface.DrawWidth = frame_width;
    for (std::size_t j = 0; j + 3 < bike_shape.size(); j += 4) {
        surface.Line(Dx + bike_shape[j], Dy + bike_shape[j + 1],
                     to(Dx + bike_shape[j + 2], Dy + bike_shape[j + 3]), palette_colour(frame_colour));
    }
    surface.DrawWidth = 1;
}

}  // namespace pompel
