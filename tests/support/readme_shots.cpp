// Renders the README's screenshots to PNG files with the game's own drawing
// code on the scripted platform.
//
//   pompel-shots DIR   writes DIR/title.png and DIR/shift.png

#include <cstdio>
#include <string>

#include "support/loaded_game.h"
#include "support/png_io.h"
#include "support/shift_scenes.h"
#include "support/surface_image.h"

using namespace pompel;
using namespace pompel::testing;

namespace {

bool save(const std::string& path, const Image& image) {
    if (write_png(path, image)) return true;
    std::fprintf(stderr, "pompel-shots: cannot write %s\n", path.c_str());
    return false;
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
    if (argc != 2) {
        std::fprintf(stderr, "usage: pompel-shots DIR\n");
        return 2;
    }
    return screens(argv[1]) ? 0 : 1;
}
