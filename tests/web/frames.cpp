// Frames drawn by the browser build's own code, with the glyphs of the
// site's atlas, for the browser tests to compare with:
//
//   web-frames ATLAS DIR golden
//       every golden scene, as DIR/NAME.argb
//   web-frames ATLAS DIR titles
//       the two titles a fresh run can show, as DIR/title-0.argb and -1
//   web-frames ATLAS DIR sale TITLE KIND STROKE
//       the title after one whole shift with one sale (see
//       title_after_one_sale), as DIR/sale.argb; prints the high score
//
// An .argb file holds 256 x 424 pixels, 0xAARRGGBB, little-endian, row by row.

#include <cstdio>
#include <cstdlib>
#include <string>

#include "atlas_glyphs.h"
#include "support/expected_screens.h"
#include "support/golden_scenes.h"

using namespace pompel;
using namespace pompel::testing;

namespace {

bool save(const std::string& dir, const std::string& name, const Image& image) {
    const std::string path = dir + "/" + name + ".argb";
    std::FILE* out = std::fopen(path.c_str(), "wb");
    const std::size_t count = image.pixels.size();
    const bool written = out && std::fwrite(image.pixels.data(), sizeof image.pixels[0], count, out) == count;
    const bool closed = out && std::fclose(out) == 0;
    if (written && closed) return true;
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    return false;
}

int usage() {
    std::fputs("usage: web-frames ATLAS DIR golden | titles | sale TITLE KIND STROKE\n", stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc < 4) return usage();
    const std::string dir = argv[2];
    const std::string what = argv[3];
    if (!load_shared_atlas(argv[1])) return 1;

    if (what == "golden" && argc == 4) {
        for (const GoldenScene& scene : golden_scenes())
            if (!save(dir, scene.name, render_scene(scene))) return 1;
        return 0;
    }
    if (what == "titles" && argc == 4) {
        for (std::size_t i = 0; i < e2e::fresh_titles().size(); ++i)
            if (!save(dir, "title-" + std::to_string(i), e2e::fresh_titles()[i])) return 1;
        return 0;
    }
    if (what == "sale" && argc == 7) {
        const e2e::TitleWithScore title =
            e2e::title_after_one_sale(std::atoi(argv[4]), std::atoi(argv[5]), std::atoi(argv[6]));
        if (!save(dir, "sale", title.image)) return 1;
        std::printf("%d\n", title.high_score);
        return 0;
    }
    return usage();
}
