// What drawing costs beside its floor, a bare Cls of the retained image:
// the title screen, a whole busy shift frame and the longest single mark-up.
// The summary at the end gives each as a multiple of Cls from the same run;
// a whole shift frame is meant to stay within 10 times.

#include <benchmark/benchmark.h>

#include <string>
#include <string_view>
#include <vector>

#include "draw/pml.h"
#include "draw/splus.h"
#include "ratio_report.h"
#include "shell/form.h"
#include "shift/shift_picture.h"
#include "support/loaded_game.h"

using namespace pompel;

namespace {

// A shift in full swing: X held since the handle was high, the handle on its
// way down into a customer's bicycle at the pump, air in the tyres, bicycles
// served and money taken. Every part of the picture that can show does.
constexpr ShiftVars busy_shift() {
    ShiftVars v;
    v.frames_left = 512;
    v.handle_y = 300;
    v.prev_y = 280;      // moving down: the sound word shows
    v.grip_top = 190;    // above the handle: the red stroke box shows
    v.pump_dir = 1;
    v.at_pump = yes;
    v.bike_x = 180;
    v.tyre_kind = 1;
    v.stroke = 330;
    v.pressure = 66;
    v.served = 7;
    v.takings = 612;
    v.fps_shown = 15;
    return v;
}

// The floor: every pixel of the image written once. A Cls in the colour
// of the last refills only what was drawn since, so the colour alternates.
void BM_Cls(benchmark::State& state) {
    testing::LoadedGame game;
    bool white = false;
    for (auto _ : state) {
        white = !white;
        game.surface().BackColor = white ? palette_colour(15) : palette_colour(0);
        game.surface().Cls();
        benchmark::DoNotOptimize(game.surface().pixels());
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_Cls);

void BM_TitleScreen(benchmark::State& state) {
    testing::LoadedGame game;
    for (auto _ : state) {
        game.form.title();
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_TitleScreen);

void BM_ShiftFrame(benchmark::State& state) {
    testing::LoadedGame game;
    const ShiftVars v = busy_shift();
    const FrameTable bike = game.form.form_state().bike_shape;
    for (auto _ : state) {
        draw_frame_picture(game.surface(), v, bike);
        draw_frame_rate(game.surface(), v);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ShiftFrame);

// The same frame while the numbers move on, as they do while pumping: the
// pressure changes every frame and the takings are new every frame, so the
// values line is always a text not composed before.
void BM_ShiftFrameNewNumbers(benchmark::State& state) {
    testing::LoadedGame game;
    ShiftVars v = busy_shift();
    const FrameTable bike = game.form.form_state().bike_shape;
    int frame = 0;
    for (auto _ : state) {
        v.pressure = static_cast<std::int16_t>(frame % 100);
        v.takings = static_cast<std::int16_t>(frame % 30000);
        ++frame;
        draw_frame_picture(game.surface(), v, bike);
        draw_frame_rate(game.surface(), v);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_ShiftFrameNewNumbers);

// The values line of the HUD: time, count and takings in one call.
void BM_TakingsLine(benchmark::State& state) {
    testing::LoadedGame game;
    const std::string markup = "m18,260p,7 m18,296p8,7 m18,332c255, 255, 255p15 c255,255,255s9d";
    const std::u16string text = splus(u" ", 34, 6) + u"秒" + splus(u"0", 7, 6) + u"台" + splus(u" ", 612, 6) + u"円";
    Surface& s = game.surface();
    for (auto _ : state) {
        // What the labels before it leave in a frame: 12 pt bold.
        s.FontSize = 12;
        s.FontBold = true;
        pml(s, markup, text);
        benchmark::ClobberMemory();
    }
}
BENCHMARK(BM_TakingsLine);

bool has_flag(int argc, char** argv, std::string_view flag) {
    for (int i = 1; i < argc; ++i)
        if (std::string_view(argv[i]).substr(0, flag.size()) == flag) return true;
    return false;
}

}  // namespace

int main(int argc, char** argv) {
    // Unless told otherwise: medians of repetitions interleaved with one
    // another, so that a noisy neighbour hurts every benchmark alike.
    std::vector<char*> args(argv, argv + argc);
    std::string repetitions = "--benchmark_repetitions=9";
    std::string interleave = "--benchmark_enable_random_interleaving=true";
    std::string aggregates = "--benchmark_display_aggregates_only=true";
    if (!has_flag(argc, argv, "--benchmark_repetitions")) {
        args.push_back(repetitions.data());
        if (!has_flag(argc, argv, "--benchmark_enable_random_interleaving")) args.push_back(interleave.data());
        if (!has_flag(argc, argv, "--benchmark_display_aggregates_only")) args.push_back(aggregates.data());
    }
    int count = static_cast<int>(args.size());
    args.push_back(nullptr);
    benchmark::Initialize(&count, args.data());
    if (benchmark::ReportUnrecognizedArguments(count, args.data())) return 1;
    bench::RatioReport report("BM_Cls");
    benchmark::RunSpecifiedBenchmarks(&report);
    benchmark::Shutdown();
    return 0;
}
