// The game on a real (virtual) X display, side by side with its floor: a
// program that does only what the game cannot leave out (floor_program.cpp).
// Both play a whole shift in turn, several rounds over, with the pointer
// moving all the while, and each figure is printed for both with its ratio:
// CPU, wake-ups, the X server's CPU, start to the first picture, frame
// periods. Then part of a shift again on each real audio back end, and at
// the larger scales beside the floor at the same scale. For the game alone:
// the idle title before the first key and after a shift, its threads then,
// memory, and what a beep costs on each audio back end.
//
//   pompel-bench-desktop [--rounds N]   the full run (about 5 minutes a round)
//   pompel-bench-desktop --quick        a few seconds, to see that it still works
//   pompel-bench-desktop --beeps        the beep's figures only, 20 beeps a back end
//   pompel-bench-desktop --pad [--quick | --rounds N]  the game without a gamepad
//                                       and with one (SDL's virtual joystick, at
//                                       rest): the idle title and a shift
//   pompel-bench-desktop --starts       start to the first picture only, 15 rounds
//
// Start-up is measured on the game binary itself. The shift is played on
// this program's own copy of the game, the desktop platform wrapped to time
// each frame's start; it reports the frames on a pipe, as the floor does.
// The pointer moves all the time (XTEST, 125 times a second, as a real
// mouse reports), X grips on the way down and Z hands back now and then,
// as a player would. The beep uses SDL's dummy driver in the main table,
// and the real back ends of audio_back_ends.h after it.

#include <stdlib.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "audio_back_ends.h"
#include "beep_figures.h"
#include "shift_rounds.h"

namespace pompel::bench {
namespace {

using e2e::milliseconds;

struct Settings {
    int rounds = 3;
    int startup_runs = 3;  // a round, each of the game and the floor
    Play whole;            // the main table's shifts
    Play part{1, {}, 300, milliseconds(5000), milliseconds(2000)};  // each back end's and scale's
};

constexpr int larger_scales[] = {2, 3};

double median(std::vector<double> v) {
    if (v.empty()) return NAN;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// One figure of every round, for the game and for its floor.
struct Pair {
    std::vector<double> game;
    std::vector<double> floor;
    void add(double g, double f) {
        game.push_back(g);
        floor.push_back(f);
    }
};

// Each figure's median for both, and the median of the ratios of the
// rounds: the two of a round ran side by side, on the same machine's mood.
void print_pair(const std::string& what, const Pair& p, const char* unit, int decimals) {
    std::vector<double> ratios;
    for (std::size_t i = 0; i < p.game.size() && i < p.floor.size(); ++i) ratios.push_back(p.game[i] / p.floor[i]);
    std::printf("  %-38s %9.*f %-4s %9.*f %-4s %6.2fx\n", what.c_str(), decimals, median(p.game), unit, decimals,
                median(p.floor), unit, median(ratios));
}

double shortest(const std::vector<double>& v) { return v.empty() ? NAN : *std::min_element(v.begin(), v.end()); }

// The part shifts: one row of CPU and one of wake-ups for each.
struct PartRow {
    std::string what;
    Pair cpu;
    Pair wakeups;
    std::vector<double> idle_after;  // the game's idle title after the part
};

void print_part_rows(const std::vector<PartRow>& rows, int frames) {
    std::printf("part of a shift (%d frames), beside the floor at the same scale\n", frames);
    for (const PartRow& row : rows) {
        std::printf("  %s\n", row.what.c_str());
        print_pair("  CPU (% of one core)", row.cpu, "%", 2);
        print_pair("  main thread's wake-ups a second", row.wakeups, "", 0);
        std::printf("  %-38s %9.2f %%  of one core\n", "  idle title after it", median(row.idle_after));
    }
}

void print_beeps(const AudioBackEnds& audio, int beeps) {
    for (const AudioBackEnd& back_end : audio.all()) {
        const ScopedEnv env(back_end.env);
        print_beep_figures(measure_beeps(beeps));
    }
    for (const std::string& why : audio.missing()) std::printf("  left out: %s\n", why.c_str());
}

// The game without a pad and with one, in turn, each round: what a pad
// costs on the idle title and in a shift.
int measure_the_pad(const Settings& settings) {
    Pair idle_cpu, idle_wakeups, shift_cpu, shift_wakeups;
    Play with = settings.whole;
    with.pad = true;
    for (int round = 0; round < settings.rounds; ++round) {
        GameRound a;  // with
        GameRound b;  // without
        if (round % 2 == 0) {
            b = play_the_game_round(settings.whole);
            a = play_the_game_round(with);
        } else {
            a = play_the_game_round(with);
            b = play_the_game_round(settings.whole);
        }
        idle_cpu.add(a.idle_before.cpu_percent, b.idle_before.cpu_percent);
        idle_wakeups.add(a.idle_before.wakeups_per_s, b.idle_before.wakeups_per_s);
        shift_cpu.add(a.shift.cost.cpu_percent, b.shift.cost.cpu_percent);
        shift_wakeups.add(a.shift.cost.wakeups_per_s, b.shift.cost.wakeups_per_s);
        std::fprintf(stderr, "round %d: idle title %.1f -> %.1f wake-ups a second, shift %.2f %% -> %.2f %%\n",
                     round + 1, b.idle_before.wakeups_per_s, a.idle_before.wakeups_per_s,
                     b.shift.cost.cpu_percent, a.shift.cost.cpu_percent);
    }
    std::printf("pompel on Xvfb with a gamepad at rest and without: medians of %d rounds, played in turn\n",
                settings.rounds);
    std::printf("  %-38s %14s %14s %7s\n", "", "with a pad", "without", "ratio");
    print_pair("idle title: CPU (% of one core)", idle_cpu, "%", 3);
    print_pair("idle title: wake-ups a second", idle_wakeups, "", 2);
    print_pair("CPU over a shift (% of one core)", shift_cpu, "%", 2);
    print_pair("main thread's wake-ups a second", shift_wakeups, "", 1);
    return 0;
}

// Process start to the first picture, the game and the floor in turn.
Pair measure_starts(int rounds) {
    Pair p;
    for (int i = 0; i < rounds; ++i) p.add(game_startup_ms(), floor_startup_ms());
    return p;
}

int run(const Settings& settings) {
    const AudioBackEnds audio;
    Pair cpu, wakeups, switches, server, startup, period, tick_period, memory;
    std::vector<double> idle_before, idle_after, idle_wakeups_before, idle_wakeups_after, shortest_tick;
    std::vector<double> threads_before, threads_after;
    std::vector<PartRow> parts;
    for (const AudioBackEnd& back_end : audio.all())
        if (&back_end != &audio.all().front()) parts.push_back({"scale 1, " + back_end.name, {}, {}, {}});
    for (const int scale : larger_scales) parts.push_back({"scale " + std::to_string(scale), {}, {}, {}});

    for (int round = 0; round < settings.rounds; ++round) {
        const Pair starts = measure_starts(settings.startup_runs);
        startup.add(median(starts.game), median(starts.floor));
        // The two in turn, the game first in one round and the floor in the next.
        GameRound g;
        ShiftFigures f;
        if (round % 2 == 0) {
            g = play_the_game_round(settings.whole);
            f = play_the_floor_round(settings.whole);
        } else {
            f = play_the_floor_round(settings.whole);
            g = play_the_game_round(settings.whole);
        }
        cpu.add(g.shift.cost.cpu_percent, f.cost.cpu_percent);
        wakeups.add(g.shift.cost.wakeups_per_s, f.cost.wakeups_per_s);
        switches.add(g.shift.cost.switches_per_s, f.cost.switches_per_s);
        server.add(g.shift.server_cpu_percent, f.server_cpu_percent);
        period.add(median(g.shift.periods_ms), median(f.periods_ms));
        tick_period.add(median(g.shift.tick_periods_ms), median(f.tick_periods_ms));
        shortest_tick.push_back(shortest(g.shift.tick_periods_ms));
        memory.add(g.shift.peak_resident_mb, f.peak_resident_mb);
        idle_before.push_back(g.idle_before.cpu_percent);
        idle_after.push_back(g.idle_after.cpu_percent);
        idle_wakeups_before.push_back(g.idle_before.wakeups_per_s);
        idle_wakeups_after.push_back(g.idle_after.wakeups_per_s);
        threads_before.push_back(g.threads_before);
        threads_after.push_back(g.threads_after);
        std::fprintf(stderr, "round %d: game %.2f %% (%d frames), floor %.2f %% (%d frames)\n", round + 1,
                     g.shift.cost.cpu_percent, g.shift.frames, f.cost.cpu_percent, f.frames);

        // Part of a shift on each real audio back end, against this round's
        // floor at scale 1; then the larger scales, each beside the floor
        // at the same scale, the two in turn.
        std::size_t row = 0;
        for (const AudioBackEnd& back_end : audio.all()) {
            if (&back_end == &audio.all().front()) continue;
            Play play = settings.part;
            play.env = back_end.env;
            const GameRound on = play_the_game_round(play);
            parts[row].cpu.add(on.shift.cost.cpu_percent, f.cost.cpu_percent);
            parts[row].wakeups.add(on.shift.cost.wakeups_per_s, f.cost.wakeups_per_s);
            parts[row].idle_after.push_back(on.idle_after.cpu_percent);
            ++row;
        }
        for (const int scale : larger_scales) {
            Play play = settings.part;
            play.scale = scale;
            GameRound at;
            ShiftFigures floor_at;
            if (round % 2 == 0) {
                at = play_the_game_round(play);
                floor_at = play_the_floor_round(play);
            } else {
                floor_at = play_the_floor_round(play);
                at = play_the_game_round(play);
            }
            parts[row].cpu.add(at.shift.cost.cpu_percent, floor_at.cost.cpu_percent);
            parts[row].wakeups.add(at.shift.cost.wakeups_per_s, floor_at.cost.wakeups_per_s);
            parts[row].idle_after.push_back(at.idle_after.cpu_percent);
            ++row;
        }
    }

    std::printf("pompel and its floor on Xvfb, 256 x 424: medians of %d rounds, played in turn\n", settings.rounds);
    std::printf("  %-38s %14s %14s %7s\n", "", "game", "floor", "ratio");
    print_pair("CPU over a shift (% of one core)", cpu, "%", 2);
    print_pair("main thread's wake-ups a second", wakeups, "", 0);
    print_pair("all threads' switches a second", switches, "", 0);
    // What the program sends costs the X server too; this includes the
    // pointer motion the benchmark itself sends, 125 times a second.
    print_pair("X server CPU over a shift", server, "%", 2);
    print_pair("process start to first picture", startup, "ms", 1);
    print_pair("frame period, median (steady clock)", period, "ms", 2);
    print_pair("frame period, median (own tick)", tick_period, "ms", 0);
    print_pair("peak resident memory", memory, "MB", 1);
    print_part_rows(parts, settings.part.frames);
    std::printf("the game alone                                       target\n");
    std::printf("  %-38s %5.0f ms                       none < 67\n", "shortest frame period by its tick",
                shortest(shortest_tick));
    std::printf("  %-38s %5.2f %% -> %.2f %% of one core     the same\n",
                "idle title: before the first key -> after a shift", median(idle_before), median(idle_after));
    std::printf("  %-38s %5.1f -> %.1f wake-ups a second\n", "", median(idle_wakeups_before),
                median(idle_wakeups_after));
    std::printf("  %-38s %5.0f -> %.0f threads\n", "", median(threads_before), median(threads_after));
    print_beeps(audio, settings.rounds * 3);
    return 0;
}

}  // namespace
}  // namespace pompel::bench

int main(int argc, char** argv) {
    using namespace pompel::bench;
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (is_the_child(args)) be_the_child(args);

    Settings settings;
    // With a pad: a shorter shift, after an idle title as long.
    const bool pad = !args.empty() && args[0] == "--pad";
    const std::vector<std::string> rest(args.begin() + (pad ? 1 : 0), args.end());
    if (pad) settings.whole.frames = 300;
    if (rest.size() == 1 && rest[0] == "--quick") {
        settings.rounds = 1;
        settings.startup_runs = 1;
        settings.whole = {1, {}, 45, milliseconds(1000), milliseconds(1500)};
        settings.part = {1, {}, 30, milliseconds(1000), milliseconds(500)};
    } else if (rest.size() == 2 && rest[0] == "--rounds" && std::atoi(rest[1].c_str()) > 0) {
        settings.rounds = std::atoi(rest[1].c_str());
    } else if (!rest.empty() && (pad || (rest != std::vector<std::string>{"--beeps"} &&
                                          rest != std::vector<std::string>{"--starts"}))) {
        std::fprintf(stderr, "usage: pompel-bench-desktop [--pad] [--quick | --rounds N] | --beeps | --starts\n");
        return 2;
    }
    // The beep, here as in the game's sessions, through SDL's dummy driver
    // unless a table names another.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    try {
        if (args.size() == 1 && args[0] == "--beeps") {
            print_beeps(AudioBackEnds(), 20);
            return 0;
        }
        if (args.size() == 1 && args[0] == "--starts") {
            std::printf("  %-38s %14s %14s %7s\n", "", "game", "floor", "ratio");
            print_pair("process start to first picture", measure_starts(15), "ms", 1);
            return 0;
        }
        return pad ? measure_the_pad(settings) : run(settings);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "pompel-bench-desktop: %s\n", e.what());
        return 1;
    }
}
