// Draws the window icon as the icons that the package installs and the page
// shows: the same constexpr rows as the window's own icon, so they never
// drift apart, each pixel opaque and blown up to a square.
//
//   pompel-icons DIR   writes DIR/pompel-SIZE.png at 32, 128, 192 and 512 px
//
// 32 and 128 are the desktop's; 192 and 512 are what a web app's manifest
// offers home screens and splash screens.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "image/window_icon.h"
#include "png_writer.h"

using namespace pompel;

namespace {

// The icons and how many pixels a side each icon pixel becomes.
struct IconFile {
    const char* name;
    int scale;
};
constexpr IconFile icon_files[] = {
    {"pompel-32.png", 1},
    {"pompel-128.png", 4},
    {"pompel-192.png", 6},
    {"pompel-512.png", 16},
};

std::vector<std::uint32_t> scaled_icon(int scale) {
    const std::vector<std::uint32_t> icon = icon_pixels();
    const int side = icon_size * scale;
    std::vector<std::uint32_t> pixels;
    pixels.reserve(static_cast<std::size_t>(side * side));
    for (int y = 0; y < side; ++y)
        for (int x = 0; x < side; ++x)
            pixels.push_back(icon[static_cast<std::size_t>((y / scale) * icon_size + x / scale)] | 0xFF000000u);
    return pixels;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fprintf(stderr, "usage: pompel-icons DIR\n");
        return 2;
    }
    const std::string dir = argv[1];
    for (const IconFile& file : icon_files) {
        const std::string path = dir + "/" + file.name;
        const int side = icon_size * file.scale;
        if (!write_rgb_png(path, side, side, scaled_icon(file.scale))) {
            std::fprintf(stderr, "pompel-icons: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
