#include "support/golden_scenes.h"

#include "shift/shift_observer.h"
#include "support/loaded_game.h"
#include "support/shift_scenes.h"
#include "support/surface_image.h"

namespace pompel::testing {

namespace {

// Wishes: r * 3 gives the kind, 0 hard, 1 soft, 2 squishy.
constexpr float hard = 0.1f;
constexpr float soft = 0.4f;
constexpr float squishy = 0.9f;

const std::vector<GoldenScene>& scenes() {
    static const std::vector<GoldenScene> table = {
        {"title", {sporty_frame}, 0, {}},
        {"arrived", {sporty_frame, soft}, 0, [](const ShiftVars& v) { return bool(v.at_pump); }},
        {"pumping", {town_frame, hard}, 10,
         [](const ShiftVars& v) { return v.at_pump && v.pressure > 40 && v.pump_dir == 1; }},
        // Past 110 % on the third stroke.
        {"burst", {sporty_frame, squishy}, 10, [](const ShiftVars& v) { return bool(v.burst); }},
        // Played to the end of the shift: the banner is drawn after the last frame.
        {"banner", {town_frame, soft, hard, squishy}, 6, [](const ShiftVars&) { return false; }},
    };
    return table;
}

// Keeps the image of the first frame that the scene stops at, then ends
// the shift with Esc, the way a player would leave it.
class KeepFrame final : public ShiftObserver {
public:
    KeepFrame(ScriptedPlatform& platform, const std::function<bool(const ShiftVars&)>& stop)
        : platform_(platform), stop_(stop) {}
    void frame_drawn(const ShiftVars& vars) override {
        if (kept || !stop_(vars)) return;
        image = snapshot(platform_.surface());
        kept = true;
        platform_.release_key_at(platform_.now(), key_escape);
    }
    bool kept = false;
    Image image;

private:
    ScriptedPlatform& platform_;
    const std::function<bool(const ShiftVars&)>& stop_;
};

}  // namespace

std::span<const GoldenScene> golden_scenes() { return scenes(); }

Image render_scene(const GoldenScene& scene) {
    LoadedGame game(scene.randoms);
    if (!scene.stop) return snapshot(game.surface());
    if (scene.stroke_frames > 0) script_pumping(game.platform, scene.stroke_frames);
    KeepFrame keep(game.platform, scene.stop);
    game.form.set_observer(&keep);
    game.platform.release_key_at(game.platform.now() + 10, key_space);
    game.platform.run_script();
    game.form.set_observer(nullptr);
    return keep.kept ? keep.image : snapshot(game.surface());
}

}  // namespace pompel::testing
