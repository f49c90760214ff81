// The golden scenes drawn by the browser build's own code, with the glyphs
// of the site's atlas, for golden_frames.mjs to compare with tests/golden/.
//
//   golden-frames ATLAS DIR   writes DIR/NAME.argb for every scene: 256 x 424
//                             pixels, 0xAARRGGBB, little-endian, row by row

#include <cstdio>
#include <string>

#include "atlas_glyphs.h"
#include "support/golden_scenes.h"

using namespace pompel::testing;

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: golden-frames ATLAS DIR\n", stderr);
        return 2;
    }
    if (!load_shared_atlas(argv[1])) return 1;
    for (const GoldenScene& scene : golden_scenes()) {
        const Image image = render_scene(scene);
        const std::string path = std::string(argv[2]) + "/" + scene.name + ".argb";
        std::FILE* out = std::fopen(path.c_str(), "wb");
        const std::size_t count = image.pixels.size();
        if (!out || std::fwrite(image.pixels.data(), sizeof image.pixels[0], count, out) != count ||
            std::fclose(out) != 0) {
            std::fprintf(stderr, "cannot write %s\n", path.c_str());
            return 1;
        }
    }
    return 0;
}
