#pragma once
// Finding a colour in a picture, the retained image's or a screenshot's,
// inside a box. The drawing tests, the form's and the end-to-end tests all
// ask the same question of their pictures, so they share one answer.

#include <iosfwd>

#include "image/colour.h"
#include "image/surface.h"
#include "support/png_io.h"

namespace pompel::testing {

// A rectangle of pixels, both corners included. Unset, it is the whole
// retained image.
struct Box {
    int left = 0;
    int top = 0;
    int right = Surface::width - 1;
    int bottom = Surface::height - 1;
    bool contains(int x, int y) const { return x >= left && x <= right && y >= top && y <= bottom; }
    bool operator==(const Box&) const = default;
};
inline constexpr Box whole_image{};

std::ostream& operator<<(std::ostream& out, const Box& box);

// How many pixels inside `within` have the colour. The part of the box
// outside the picture holds none.
int count_of(const Image& image, Colour colour, Box within);
int count_of(const Surface& surface, Colour colour, Box within = whole_image);

inline bool any_pixel(const Image& image, Box within, Colour colour) { return count_of(image, colour, within) > 0; }

}  // namespace pompel::testing
