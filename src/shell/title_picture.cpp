#include "shell/title_picture.h"

#include <string>

#include "draw/bicycle.h"
#include "draw/pml.h"
#include "draw/splus.h"
#include "shell/farewell.h"
#include "shell/title_layout.h"

namespace pompel {

void draw_title(Surface& surface, std::int16_t high_score, FrameTable bike_shape) {
    surface.Cls();
    draw_title_texts(surface, high_score);
    bicycle_draw(surface, bike_shape, title_layout::bike_x, title_layout::bike_top, 100, 0);
}

void draw_title_texts(Surface& surface, std::int16_t high_score) {
    const std::u16string text = std::u16string(title_layout::text) + splus(u" ", high_score, 6) + u"円";
    pml(surface, title_layout::markup, text);
}

void draw_farewell(Surface& surface) {
    surface.Cls();
    pml(surface, farewell_layout::markup, farewell_layout::text);
}

}  // namespace pompel
