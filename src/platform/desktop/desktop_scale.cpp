/*
 * Turns the desktop's settings and an area's size into whole scales of at least 1; full screen
 * starts from the width alone and lets fitting_scale lower that for the height.
 */
#include "platform/desktop/desktop_scale.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "image/surface.h"

namespace pompel {

// A GDK_SCALE that is set but unusable, such as "abc", gives 1 without consulting xft_dpi.
int desktop_scale(const char* gdk_scale, std::optional<double> xft_dpi) {
    if (gdk_scale) {
        // GTK takes the leading whole number, and 1 for anything else.
        const long scale = std::atol(gdk_scale);
        return scale >= 1 ? static_cast<int>(std::min(scale, 16L)) : 1;
    }
    if (xft_dpi && std::isfinite(*xft_dpi) && *xft_dpi > 0) {
        const double scale = std::floor(*xft_dpi / 96 + 0.5);
        // Capped while still a double, so a huge dpi cannot overflow the int.
        return scale >= 1 ? static_cast<int>(std::min(scale, 16.0)) : 1;
    }
    return 1;
}

int fitting_scale(int wanted, int width, int height) {
    int scale = wanted;
    while (scale > 1 && (Surface::width * scale > width || Surface::height * scale > height)) --scale;
    return std::max(scale, 1);
}

PicturePlace full_screen_place(int width, int height) {
    const int scale = fitting_scale(std::max(width / Surface::width, 1), width, height);
    // On a screen smaller than the picture the offsets turn negative, cropping both sides about
    // equally.
    return {(width - Surface::width * scale) / 2, (height - Surface::height * scale) / 2, scale};
}

}  // namespace pompel
