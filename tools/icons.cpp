// Draws the window icon as the icons that the package installs and the page
// shows: the same constexpr rows as the window's own icon, so they never
// drift apart, each pixel opaque and blown up to a square.
//
//   pompel-icons DIR   writes DIR/pompel-SIZE.png at 32, 128, 192 and 512 px,
//                      and DIR/pompel-maskable-512.png
//
// 32 and 128 are the desktop's; 192 and 512 are what a web app's manifest
// offers home screens and splash screens. The maskable one is for home
// screens that cut every icon to a shape of their own (a circle, a
// rounded square): they keep only a circle of 80 % of the side for sure,
// so its art is a square inside that circle, on the icon's black.

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "image/window_icon.h"
#include "png_writer.h"

using namespace pompel;

namespace {

// The icons: how many pixels a side each icon pixel becomes, and the side
// of the whole file, the art centred in it.
struct IconFile {
    const char* name;
    int scale;
    int side;
};
constexpr IconFile icon_files[] = {
    {"pompel-32.png", 1, 32},
    {"pompel-128.png", 4, 128},
    {"pompel-192.png", 6, 192},
    {"pompel-512.png", 16, 512},
    // 288 px of art: its corners lie 203.6 px from the centre, inside the
    // safe circle's radius of 204.8.
    {"pompel-maskable-512.png", 9, 512},
};

std::vector<std::uint32_t> scaled_icon(const IconFile& file) {
    const std::vector<std::uint32_t> icon = icon_pixels();
    const int art = icon_size * file.scale;
    const int margin = (file.side - art) / 2;
    const auto inside = [&](int v) { return v >= margin && v < margin + art; };
    std::vector<std::uint32_t> pixels;
    pixels.reserve(static_cast<std::size_t>(file.side * file.side));
    for (int y = 0; y < file.side; ++y) {
        for (int x = 0; x < file.side; ++x) {
            const std::uint32_t pixel =
                inside(x) && inside(y)
                    ? icon[static_cast<std::size_t>(((y - margin) / file.scale) * icon_size + (x - margin) / file.scale)]
                    : 0;
            pixels.push_back(pixel | 0xFF000000u);
        }
    }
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
        if (!write_rgb_png(path, file.side, file.side, scaled_icon(file))) {
            std::fprintf(stderr, "pompel-icons: cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
