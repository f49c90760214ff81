#pragma once
// How large the window shows the picture when the player did not say: as
// the desktop scales its own programs, but never larger than the screen's
// usable area holds. On X11 nobody scales a program that knows nothing of
// scaling, so the game must; GNOME, KDE and Xfce tell their scale by
// Xft.dpi in the X resource database, and GTK's own override is GDK_SCALE.

#include <optional>

namespace pompel {

// The scale the desktop asks for: GDK_SCALE where it is set (a whole
// number, read as GTK reads it), else Xft.dpi over 96 to the nearest whole
// number, halves up (125 % gives 1, 150 % and 200 % give 2); 1 without
// either.
int desktop_scale(const char* gdk_scale, std::optional<double> xft_dpi);

// The largest whole scale up to `wanted` at which the picture fits an area
// of width x height screen pixels; 1 where not even that fits.
int fitting_scale(int wanted, int width, int height);

// Where the picture lies in a window's client area: its top-left corner
// and the screen pixels each picture pixel takes.
struct PicturePlace {
    int left = 0;
    int top = 0;
    int scale = 1;
    bool operator==(const PicturePlace&) const = default;
};

// The picture in full screen, a screen of width x height: at the largest
// whole scale that fits, centred.
PicturePlace full_screen_place(int width, int height);

}  // namespace pompel
