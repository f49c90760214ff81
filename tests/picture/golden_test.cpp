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
#include <functional>

#include "picture/drawing_checks.h"
#include "shell/form.h"
#include "support/artifacts.h"
#include "support/loaded_game.h"
#include "support/png_io.h"
#include "support/shift_scenes.h"
#include "support/surface_image.h"

namespace pompel::testing {
namespace {

struct Scene {
    const char* name;             // also the golden file's name
    std::vector<float> randoms;   // the frame pick, then the wishes in turn
    std::function<void(ScriptedPlatform&, Form&)> play;
};
void PrintTo(const Scene& s, std::ostream* out) { *out << s.name; }

// The frame pick: below 0.5 the town frame, from 0.5 the sporty one.
constexpr float town = 0.25f;
constexpr float sporty = 0.75f;
// Wishes: r * 3 gives the kind, 0 hard, 1 soft, 2 squishy.
constexpr float hard = 0.1f;
constexpr float soft = 0.4f;
constexpr float squishy = 0.9f;

const Scene scenes[] = {
    {"title", {sporty}, [](ScriptedPlatform&, Form&) {}},
    {"arrived", {sporty, soft},
     [](ScriptedPlatform& p, Form& f) { run_shift_until(p, f, [](const ShiftVars& v) { return bool(v.at_pump); }); }},
    {"pumping", {town, hard},
     [](ScriptedPlatform& p, Form& f) {
         script_pumping(p, 10);
         run_shift_until(p, f, [](const ShiftVars& v) { return v.at_pump && v.pressure > 40 && v.pump_dir == 1; });
     }},
    {"burst", {sporty, squishy},
     [](ScriptedPlatform& p, Form& f) {
         script_pumping(p, 10);  // past 110 % on the third stroke
         run_shift_until(p, f, [](const ShiftVars& v) { return bool(v.burst); });
     }},
    {"banner", {town, soft, hard, squishy},
     [](ScriptedPlatform& p, Form& f) {
         script_pumping(p, 6);
         // Played to the end of the shift: the banner is drawn after the last frame.
         run_shift_until(p, f, [](const ShiftVars&) { return false; });
     }},
};

std::string golden_path(const std::string& name) {
    return std::string(POMPEL_SOURCE_DIR) + "/tests/golden/" + name + ".png";
}

bool updating() {
    const char* flag = std::getenv("POMPEL_UPDATE_GOLDEN");
    return flag && std::string(flag) == "1";
}

class Golden : public ::testing::TestWithParam<Scene> {};

TEST_P(Golden, FrameMatchesTheGoldenImage) {
    const Scene& scene = GetParam();
    LoadedGame game(scene.randoms);
    scene.play(game.platform, game.form);
    const Image actual = snapshot(game.surface());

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

INSTANTIATE_TEST_SUITE_P(Scenes, Golden, ::testing::ValuesIn(scenes), ByCaseName());

}  // namespace
}  // namespace pompel::testing
