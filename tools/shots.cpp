// Renders the game's screens to PNG files with the game's own drawing code
// on the scripted platform, and the window icon at its sizes.
//
//   pompel-shots DIR      writes DIR/title.png, DIR/shift.png, ...
//   pompel-shots --icons DIR   writes DIR/pompel-SIZE.png for each icon size

#include <algorithm>
#include <array>
#include <cstdio>
#include <string>

#include "image/window_icon.h"
#include "support/loaded_game.h"
#include "support/png_io.h"
#include "support/shift_scenes.h"
#include "support/surface_image.h"

using namespace pompel;
using namespace pompel::testing;

namespace {

// The icon's sizes in pixels, each a whole multiple of the drawing: the
// desktop's 32 and 128, and the 192 and 512 that a web app's manifest
// offers for home screens and splash screens.
constexpr std::array<int, 4> icon_sizes = {32, 128, 192, 512};
static_assert(std::all_of(icon_sizes.begin(), icon_sizes.end(), [](int size) { return size % icon_size == 0; }),
              "each icon is the drawing enlarged by whole pixels");

bool save(const std::string& path, const Image& image) {
    if (write_png(path, image)) return true;
    std::fprintf(stderr, "pompel-shots: cannot write %s\n", path.c_str());
    return false;
}

Image icon_image(int scale) {
    const std::vector<std::uint32_t> pixels = icon_pixels();
    Image image{icon_size * scale, icon_size * scale, {}};
    image.pixels.resize(static_cast<std::size_t>(image.width * image.height));
    for (int y = 0; y < image.height; ++y)
        for (int x = 0; x < image.width; ++x)
            image.pixels[static_cast<std::size_t>(y * image.width + x)] =
                pixels[static_cast<std::size_t>((y / scale) * icon_size + x / scale)] | 0xFF000000u;
    return image;
}

bool screens(const std::string& dir) {
    bool ok = true;
    {
        LoadedGame game({sporty_frame});
        ok &= save(dir + "/title.png", snapshot(game.surface()));
    }
    {
        // Mid-shift: a customer at the pump, X held, the handle going down.
        LoadedGame game({sporty_frame, 0.4f});
        script_pumping(game.platform, 10);
        run_shift_until(game.platform, game.form, [](const ShiftVars& v) {
            return v.served == 0 && v.at_pump && v.pressure > 60 && v.pump_dir == 1;
        });
        ok &= save(dir + "/shift.png", snapshot(game.surface()));
    }
    return ok;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc == 3 && std::string(argv[1]) == "--icons") {
        const std::string dir = argv[2];
        bool ok = true;
        for (int size : icon_sizes) {
            ok &= save(dir + "/pompel-" + std::to_string(size) + ".png", icon_image(size / icon_size));
        }
        return ok ? 0 : 1;
    }
    if (argc != 2) {
        std::fprintf(stderr, "usage: pompel-shots DIR | pompel-shots --icons DIR\n");
        return 2;
    }
    return screens(argv[1]) ? 0 : 1;
}
