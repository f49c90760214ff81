#pragma once
// One round of the desktop benchmark for one program: the game, or its
// floor, started on an Xvfb of its own and played through a shift (or part
// of one) with the pointer moving all the while, and what that cost.

#include <sys/types.h>

#include <cmath>
#include <string>
#include <vector>

#include "child_process.h"
#include "polling.h"

namespace pompel::bench {

// What a process cost over a stretch of time, by the second.
struct Cost {
    double cpu_percent = NAN;     // of one core
    double wakeups_per_s = NAN;   // the main thread's sleeps of its own accord
    double switches_per_s = NAN;  // every thread's switches, of its own accord or not
};

struct ShiftFigures {
    int frames = 0;
    Cost cost;
    double server_cpu_percent = NAN;      // the X server's, over the same time
    std::vector<double> periods_ms;       // between frame starts, steady clock
    std::vector<double> tick_periods_ms;  // the same by the program's own tick
    double peak_resident_mb = NAN;
};

struct GameRound {
    ShiftFigures shift;
    Cost idle_before;  // the title as the game starts, before any key
    Cost idle_after;   // the title after a shift and its beeps, once they rested
    int threads_before = 0;
    int threads_after = 0;
};

// How a round is played.
struct Play {
    int scale = 1;                   // the window's pixels for each of the picture's
    e2e::EnvChanges env;             // the program's environment, on top of the session's
    int frames = 900;                // frames to play; fewer ends the shift with Esc
    e2e::milliseconds idle{10000};   // the idle title, before the first key and after a shift
    e2e::milliseconds rest{3000};    // after the shift, before the idle title is measured
    bool pad = false;                // the game with a gamepad plugged in, at rest
};

// The game as the benchmark plays it: this program's own copy of it, run
// again as a child with `--play`, the desktop platform wrapped to report
// each frame's start.
GameRound play_the_game_round(const Play& play);
ShiftFigures play_the_floor_round(const Play& play);

// The arguments that make this program that child, and the child's part:
// the game itself, reporting its frames.
bool is_the_child(const std::vector<std::string>& args);
[[noreturn]] void be_the_child(const std::vector<std::string>& args);

// Process start to the first picture, of the game binary and of the floor.
double game_startup_ms();
double floor_startup_ms();

}  // namespace pompel::bench
