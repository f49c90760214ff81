#include "image/window_icon.h"

namespace pompel {

std::vector<std::uint32_t> icon_pixels() {
    std::vector<std::uint32_t> pixels;
    pixels.reserve(icon_size * icon_size);
    for (const char* row : icon_rows) {
        for (int x = 0; x < icon_size; ++x) {
            const char c = row[x];
            const int number = c <= '9' ? c - '0' : c - 'a' + 10;
            pixels.push_back(number == 0 ? 0u : palette_colour(number).argb());
        }
    }
    return pixels;
}

}  // namespace pompel
