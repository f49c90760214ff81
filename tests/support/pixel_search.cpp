#include "support/pixel_search.h"

#include <algorithm>
#include <cstdint>
#include <ostream>

namespace pompel::testing {

namespace {

int count_in(const std::uint32_t* pixels, int width, int height, Colour colour, Box within) {
    const int left = std::max(within.left, 0);
    const int top = std::max(within.top, 0);
    const int right = std::min(within.right, width - 1);
    const int bottom = std::min(within.bottom, height - 1);
    int count = 0;
    for (int y = top; y <= bottom; ++y)
        for (int x = left; x <= right; ++x)
            if (Colour::from_argb(pixels[y * width + x]) == colour) ++count;
    return count;
}

}  // namespace

std::ostream& operator<<(std::ostream& out, const Box& box) {
    return out << "(" << box.left << ", " << box.top << ")-(" << box.right << ", " << box.bottom << ")";
}

int count_of(const Image& image, Colour colour, Box within) {
    return count_in(image.pixels.data(), image.width, image.height, colour, within);
}

int count_of(const Surface& surface, Colour colour, Box within) {
    return count_in(surface.pixels(), Surface::width, Surface::height, colour, within);
}

}  // namespace pompel::testing
