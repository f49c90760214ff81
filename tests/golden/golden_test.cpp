// Whole frames of the real game, compared pixel for pixel with the PNGs in
// tests/golden/. Each scene runs the form and its shifts on the scripted
// platform with fixed random numbers, so the frame and the wishes are fixed.
//
// The images depend on the font's glyphs. After a deliberate change to the
// drawing, regenerate them with
//     POMPEL_UPDATE_GOLDEN=1 ctest -L golden
// and look at every changed PNG before committing it. Without that switch
// the tests only compare; a mismatch writes the actual frame and a diff
// image (differences in magenta) into the build's test-artifacts folder.

#include <gtest/gtest.h>

#include <cstdlib>

#include "support/drawing_checks.h"
#include "shell/form.h"
#include "support/artifacts.h"
#include "support/golden_scenes.h"
#include "support/png_io.h"

namespace pompel::testing {

// Found by argument-dependent lookup, so it lives beside GoldenScene.
void PrintTo(const GoldenScene& s, std::ostream* out) { *out << s.name; }

namespace {

std::string golden_path(const std::string& name) {
    return std::string(POMPEL_SOURCE_DIR) + "/tests/golden/" + name + ".png";
}

bool updating() {
    const char* flag = std::getenv("POMPEL_UPDATE_GOLDEN");
    return flag && std::string(flag) == "1";
}

class Golden : public ::testing::TestWithParam<GoldenScene> {};

TEST_P(Golden, FrameMatchesTheGoldenImage) {
    const GoldenScene& scene = GetParam();
    const Image actual = render_scene(scene);

    const std::string path = golden_path(scene.name);
    if (updating()) {
        ASSERT_TRUE(write_png(path, actual)) << "cannot write " << path;
        std::cerr << "wrote " << path << "\n";
        return;
    }
    const std::optional<Image> expected = read_png(path);
    ASSERT_TRUE(expected) << "no golden image " << path << "; make it with POMPEL_UPDATE_GOLDEN=1";
    if (*expected == actual) return;

    int differ = 0;
    Box where{Surface::width, Surface::height, -1, -1};
    for (int y = 0; y < actual.height; ++y) {
        for (int x = 0; x < actual.width; ++x) {
            const std::size_t i = static_cast<std::size_t>(y * actual.width + x);
            if (i < expected->pixels.size() && expected->pixels[i] == actual.pixels[i]) continue;
            ++differ;
            where = {std::min(where.left, x), std::min(where.top, y), std::max(where.right, x),
                     std::max(where.bottom, y)};
        }
    }
    keep_mismatch(*expected, actual);
    ADD_FAILURE() << scene.name << ": " << differ << " pixels differ within " << where << " (golden "
                  << expected->width << "x" << expected->height << ")\n  actual: " << artifact_path("actual")
                  << "\n  diff:   " << artifact_path("diff");
}

INSTANTIATE_TEST_SUITE_P(Scenes, Golden, ::testing::ValuesIn(golden_scenes().begin(), golden_scenes().end()),
                         ByCaseName());

}  // namespace
}  // namespace pompel::testing
