// The game on a real (virtual) X display, side by side with its floor: a
// program that does only what the game cannot leave out (floor_program.cpp).
// Both play a whole shift in turn, several rounds over, with the pointer
// moving all the while, and each figure is printed for both with its ratio:
// CPU, wake-ups, the X server's CPU, start to the first picture, frame
// periods. For the game alone: the idle title before the first key and
// after a shift, its threads then, memory, and what a beep costs.
//
//   pompel-bench-desktop [--rounds N]   the full run (about 3 minutes a round)
//   pompel-bench-desktop --quick        a few seconds, to see that it still works
//   pompel-bench-desktop --beeps        the beep's figures only, 20 beeps
//   pompel-bench-desktop --pad [--rounds N]  the game without a gamepad and
//                                       with one (SDL's virtual joystick, at
//                                       rest): the idle title and a shift
//
// Start-up is measured on the game binary itself. The shift is played on
// this program's own copy of the game, the desktop platform wrapped to time
// each frame's start; it reports the frames on a pipe, as the floor does.
// The pointer moves all the time (XTEST, 125 times a second, as a real
// mouse reports), X grips on the way down and Z hands back now and then,
// as a player would. The beep uses SDL's audio driver as the environment
// chooses it, SDL's dummy driver where it does not.

#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <stdlib.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "beep_figures.h"
#include "support/expected_screens.h"
#include "game_session.h"
#include "process_watch.h"
#include "proc_stats.h"
#include "recording_platform.h"
#include "shell/form.h"
#include "support/shared_font.h"
#include "support/virtual_pad.h"

namespace pompel::bench {
namespace {

using e2e::Clock;
using e2e::elapsed_ms;
using e2e::GameSession;
using e2e::Key;
using e2e::milliseconds;

struct Settings {
    int rounds = 3;
    int startup_runs = 3;         // a round, each of the game and the floor
    milliseconds idle{10000};     // the idle title, before the first key and after a shift
    milliseconds rest{3000};      // after the shift, before the idle title is measured
    int shift_frames = 900;       // frames to play; fewer ends the shift with Esc
};

double median(std::vector<double> v) {
    if (v.empty()) return NAN;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// A gamepad plugged in, at rest. The platform has started SDL's joystick
// subsystem.
void plug_in_a_pad() {
    if (testing::plug_in_virtual_pad("bench pad") < 0) throw std::runtime_error(SDL_GetError());
}

// The child's part: the game itself, on the recording platform, with a
// pad or without.
int play_the_game(int report_fd, bool pad) {
    DesktopPlatform desktop(testing::shared_glyphs(), 1);
    if (pad) plug_in_a_pad();
    RecordingPlatform platform(desktop, report_fd);
    Form form(platform, &platform);
    platform.set_event_sink(form);
    form.load();
    for (;;) platform.dispatch(forever);
}

bool title_shown(const GameSession& game) {
    const auto shot = game.shot();
    return shot && e2e::which_title(*shot) >= 0;
}

// The floor's picture: blue, a white row moving down it.
bool floor_shown(const GameSession& floor) {
    const auto shot = floor.shot();
    return shot && shot->pixels[5 * static_cast<std::size_t>(shot->width) + 5] == 0xFF0000FFu;
}

// Process start to the first screenshot that shows the picture.
double startup_ms(const std::string& program, const std::function<bool(const GameSession&)>& shown) {
    GameSession session(program, {});
    if (!e2e::poll_until([&] { return shown(session); }, milliseconds(20000), milliseconds(1)))
        throw std::runtime_error(program + ": the first picture never showed");
    return elapsed_ms(session.game().started());
}

// A process over a stretch of time.
struct Cost {
    double cpu_percent = NAN;
    double wakeups_per_s = NAN;
};

Cost cost_of(ProcessWatch& watch) {
    const double cpu = watch.cpu_ms();
    const double wakeups = static_cast<double>(watch.wakeups());
    const double wall = watch.wall_ms();
    return {100.0 * cpu / wall, 1000.0 * wakeups / wall};
}

Cost idle_cost(pid_t pid, milliseconds how_long) {
    ProcessWatch watch(pid);
    const Clock::time_point until = Clock::now() + how_long;
    while (Clock::now() < until) {
        std::this_thread::sleep_for(milliseconds(100));
        watch.sample();
    }
    return cost_of(watch);
}

struct ShiftFigures {
    int frames = 0;
    Cost cost;
    double server_cpu_percent = NAN;      // the X server's, over the same time
    std::vector<double> periods_ms;       // between frame starts, steady clock
    std::vector<double> tick_periods_ms;  // the same by the program's own tick
    double peak_resident_mb = NAN;
};

// A real mouse reports its motion 125 times a second or more; the pointer
// moves that often all through the shift.
constexpr milliseconds pointer_period(8);

// Moves the pointer up and down once a second and a bit, gripping on the
// way down, handing back every two and a half seconds.
class Player {
public:
    explicit Player(const GameSession& game) : game_(game), began_(Clock::now()) {}
    void act() {
        const double t = elapsed_ms(began_) / 1200.0;
        const double phase = t - std::floor(t);
        const bool down = phase < 0.5;
        const double along = down ? phase * 2 : 2 - phase * 2;
        game_.pointer_to_row(172 + static_cast<int>(211 * along), e2e::PointerMove::xtest);
        if (down != gripping_) {
            down ? game_.press(Key::grip_x) : game_.release(Key::grip_x);
            gripping_ = down;
        }
        const int hand_backs = static_cast<int>(elapsed_ms(began_) / 2500.0);
        if (hand_backs > hand_backs_) {
            game_.tap(Key::hand_back_z);
            hand_backs_ = hand_backs;
        }
    }
    void stop() {
        if (gripping_) game_.release(Key::grip_x);
    }

private:
    const GameSession& game_;
    Clock::time_point began_;
    bool gripping_ = false;
    int hand_backs_ = 0;
};

// Plays until the program reports its last frame (or enough of them) on
// `report_fd`, and what it cost from its first reported frame to its last.
ShiftFigures play_shift(GameSession& session, int report_fd, const Settings& settings) {
    const pid_t pid = session.game().pid();
    const pid_t server = session.server().pid();
    Player player(session);
    std::optional<ProcessWatch> watch;
    std::optional<ProcessWatch> server_watch;
    ShiftFigures f;
    std::vector<long long> starts_ns;
    std::vector<unsigned> ticks;
    std::string pending;
    const Clock::time_point deadline = Clock::now() + milliseconds(settings.shift_frames * 67 + 30000);
    bool over = false;
    Clock::time_point next_move = Clock::now();
    Clock::time_point next_sample = Clock::now();
    while (!over && Clock::now() < deadline) {
        if (Clock::now() >= next_move) {
            player.act();
            // On the beat, not after it: a late step does not slow the rest.
            next_move += pointer_period;
            if (next_move < Clock::now()) next_move = Clock::now() + pointer_period;
        }
        if (watch && Clock::now() >= next_sample) {
            watch->sample();
            next_sample = Clock::now() + milliseconds(100);
        }
        const auto until_move = std::chrono::ceil<milliseconds>(next_move - Clock::now()).count();
        pollfd p{report_fd, POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(std::max<long long>(until_move, 0))) <= 0) continue;
        char buffer[4096];
        const ssize_t n = read(report_fd, buffer, sizeof buffer);
        if (n <= 0) break;
        pending.append(buffer, static_cast<std::size_t>(n));
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
            std::istringstream line(pending.substr(0, end));
            long long ns = 0;
            unsigned tick = 0;
            int frames_left = 0;
            line >> ns >> tick >> frames_left;
            if (!watch) {
                watch.emplace(pid);
                server_watch.emplace(server);
            }
            starts_ns.push_back(ns);
            ticks.push_back(tick);
            const bool enough = static_cast<int>(starts_ns.size()) >= settings.shift_frames;
            if (frames_left == 0 || enough) over = true;
        }
    }
    player.stop();
    if (!watch) throw std::runtime_error("no frame was reported");
    f.cost = cost_of(*watch);
    f.server_cpu_percent = 100.0 * server_watch->cpu_ms() / server_watch->wall_ms();
    f.peak_resident_mb = e2e::peak_resident_mb(pid);
    f.frames = static_cast<int>(starts_ns.size());
    for (std::size_t i = 1; i < starts_ns.size(); ++i) {
        f.periods_ms.push_back(static_cast<double>(starts_ns[i] - starts_ns[i - 1]) / 1e6);
        f.tick_periods_ms.push_back(static_cast<double>(ticks[i] - ticks[i - 1]));
    }
    return f;
}

// A session whose program reports its frames on a pipe it inherits.
struct Reporting {
    int read_fd = -1;
    int write_fd = -1;
    Reporting() {
        int fds[2];
        if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
        read_fd = fds[0];
        write_fd = fds[1];
    }
    ~Reporting() { close(read_fd); }
    Reporting(const Reporting&) = delete;
    Reporting& operator=(const Reporting&) = delete;
};

struct GameRound {
    ShiftFigures shift;
    Cost idle_before;  // the title as the game starts, before any key
    Cost idle_after;   // the title after a shift and its beeps, once they rested
    int threads_before = 0;
    int threads_after = 0;
};

GameRound play_the_game_round(const Settings& settings, bool pad = false) {
    Reporting report;
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    e2e::SessionSetup setup;
    setup.args = {"--play", std::to_string(report.write_fd)};
    if (pad) setup.args.push_back("--pad");
    setup.extra_fd = report.write_fd;
    GameSession game(self, setup);
    close(report.write_fd);
    if (!e2e::poll_until([&] { return title_shown(game); }, milliseconds(20000)))
        throw std::runtime_error("the title never showed");
    const pid_t pid = game.game().pid();

    GameRound r;
    r.idle_before = idle_cost(pid, settings.idle);
    r.threads_before = static_cast<int>(e2e::thread_counts(pid).size());
    game.tap(Key::space);
    r.shift = play_shift(game, report.read_fd, settings);
    // Back to the title: by the banner's Space after a whole shift, by Esc
    // after part of one.
    game.tap(r.shift.frames >= 900 ? Key::space : Key::escape);
    std::this_thread::sleep_for(settings.rest);
    r.idle_after = idle_cost(pid, settings.idle);
    r.threads_after = static_cast<int>(e2e::thread_counts(pid).size());
    game.close();
    game.game().wait_exit(milliseconds(5000));
    return r;
}

ShiftFigures play_the_floor_round(const Settings& settings) {
    Reporting report;
    e2e::SessionSetup setup;
    setup.args = {std::to_string(report.write_fd)};
    setup.extra_fd = report.write_fd;
    GameSession floor(POMPEL_FLOOR, setup);
    close(report.write_fd);
    if (!e2e::poll_until([&] { return floor_shown(floor); }, milliseconds(20000)))
        throw std::runtime_error("the floor's picture never showed");
    ShiftFigures f = play_shift(floor, report.read_fd, settings);
    floor.close();
    floor.game().wait_exit(milliseconds(5000));
    return f;
}

// One figure of every round, for the game and for its floor.
struct Pair {
    std::vector<double> game;
    std::vector<double> floor;
};

// Each figure's median for both, and the median of the ratios of the
// rounds: the two of a round ran side by side, on the same machine's mood.
void print_pair(const char* what, const Pair& p, const char* unit, int decimals) {
    std::vector<double> ratios;
    for (std::size_t i = 0; i < p.game.size() && i < p.floor.size(); ++i) ratios.push_back(p.game[i] / p.floor[i]);
    std::printf("  %-38s %9.*f %-4s %9.*f %-4s %6.2fx\n", what, decimals, median(p.game), unit, decimals,
                median(p.floor), unit, median(ratios));
}

double shortest(const std::vector<double>& v) { return v.empty() ? NAN : *std::min_element(v.begin(), v.end()); }

// The game without a pad and with one, in turn, each round: what a pad
// costs on the idle title and in a shift.
void measure_the_pad(const Settings& settings) {
    Pair idle_cpu, idle_wakeups, shift_cpu, shift_wakeups;
    for (int round = 0; round < settings.rounds; ++round) {
        GameRound without;
        GameRound with;
        if (round % 2 == 0) {
            without = play_the_game_round(settings);
            with = play_the_game_round(settings, true);
        } else {
            with = play_the_game_round(settings, true);
            without = play_the_game_round(settings);
        }
        idle_cpu.game.push_back(with.idle_before.cpu_percent);
        idle_cpu.floor.push_back(without.idle_before.cpu_percent);
        idle_wakeups.game.push_back(with.idle_before.wakeups_per_s);
        idle_wakeups.floor.push_back(without.idle_before.wakeups_per_s);
        shift_cpu.game.push_back(with.shift.cost.cpu_percent);
        shift_cpu.floor.push_back(without.shift.cost.cpu_percent);
        shift_wakeups.game.push_back(with.shift.cost.wakeups_per_s);
        shift_wakeups.floor.push_back(without.shift.cost.wakeups_per_s);
        std::fprintf(stderr, "round %d: idle title %.1f -> %.1f wake-ups a second, shift %.2f %% -> %.2f %%\n",
                     round + 1, without.idle_before.wakeups_per_s, with.idle_before.wakeups_per_s,
                     without.shift.cost.cpu_percent, with.shift.cost.cpu_percent);
    }
    std::printf("pompel on Xvfb with a gamepad at rest and without: medians of %d rounds, played in turn\n",
                settings.rounds);
    std::printf("  %-38s %14s %14s %7s\n", "", "with a pad", "without", "ratio");
    print_pair("idle title: CPU (% of one core)", idle_cpu, "%", 3);
    print_pair("idle title: wake-ups a second", idle_wakeups, "", 2);
    print_pair("CPU over a shift (% of one core)", shift_cpu, "%", 2);
    print_pair("wake-ups a second over a shift", shift_wakeups, "", 1);
}

}  // namespace
}  // namespace pompel::bench

int main(int argc, char** argv) {
    using namespace pompel::bench;
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() >= 2 && args[0] == "--play") return play_the_game(std::stoi(args[1]), args.size() == 3);

    Settings settings;
    // With a pad: a shorter shift, after an idle title as long.
    const bool pad = !args.empty() && args[0] == "--pad";
    const std::vector<std::string> rest(args.begin() + (pad ? 1 : 0), args.end());
    if (pad) settings.shift_frames = 300;
    if (rest.size() == 1 && rest[0] == "--quick") {
        settings = {1, 1, milliseconds(1000), milliseconds(1500), 45};
    } else if (rest.size() == 2 && rest[0] == "--rounds" && std::atoi(rest[1].c_str()) > 0) {
        settings.rounds = std::atoi(rest[1].c_str());
    } else if (!rest.empty() && (pad || rest != std::vector<std::string>{"--beeps"})) {
        std::fprintf(stderr, "usage: pompel-bench-desktop [--pad] [--quick | --rounds N] | --beeps\n");
        return 2;
    }
    // The beep, here as in the game's sessions, through SDL's dummy driver
    // unless the environment names one.
    setenv("SDL_AUDIODRIVER", "dummy", 0);
    if (args.size() == 1 && args[0] == "--beeps") {
        print_beep_figures(measure_beeps(20));
        return 0;
    }
    try {
        if (pad) {
            measure_the_pad(settings);
            return 0;
        }
        Pair cpu, wakeups, server, startup, period, tick_period, memory;
        std::vector<double> idle_before, idle_after, idle_wakeups_before, idle_wakeups_after, shortest_tick;
        std::vector<double> threads_before, threads_after;
        for (int round = 0; round < settings.rounds; ++round) {
            std::vector<double> game_starts, floor_starts;
            for (int i = 0; i < settings.startup_runs; ++i) {
                game_starts.push_back(startup_ms(POMPEL_BINARY, title_shown));
                floor_starts.push_back(startup_ms(POMPEL_FLOOR, floor_shown));
            }
            startup.game.push_back(median(game_starts));
            startup.floor.push_back(median(floor_starts));
            // The two in turn, the game first in one round and the floor in the next.
            GameRound g;
            ShiftFigures f;
            if (round % 2 == 0) {
                g = play_the_game_round(settings);
                f = play_the_floor_round(settings);
            } else {
                f = play_the_floor_round(settings);
                g = play_the_game_round(settings);
            }
            cpu.game.push_back(g.shift.cost.cpu_percent);
            cpu.floor.push_back(f.cost.cpu_percent);
            wakeups.game.push_back(g.shift.cost.wakeups_per_s);
            wakeups.floor.push_back(f.cost.wakeups_per_s);
            server.game.push_back(g.shift.server_cpu_percent);
            server.floor.push_back(f.server_cpu_percent);
            period.game.push_back(median(g.shift.periods_ms));
            period.floor.push_back(median(f.periods_ms));
            tick_period.game.push_back(median(g.shift.tick_periods_ms));
            tick_period.floor.push_back(median(f.tick_periods_ms));
            shortest_tick.push_back(shortest(g.shift.tick_periods_ms));
            memory.game.push_back(g.shift.peak_resident_mb);
            memory.floor.push_back(f.peak_resident_mb);
            idle_before.push_back(g.idle_before.cpu_percent);
            idle_after.push_back(g.idle_after.cpu_percent);
            idle_wakeups_before.push_back(g.idle_before.wakeups_per_s);
            idle_wakeups_after.push_back(g.idle_after.wakeups_per_s);
            threads_before.push_back(g.threads_before);
            threads_after.push_back(g.threads_after);
            std::fprintf(stderr, "round %d: game %.2f %% (%d frames), floor %.2f %% (%d frames)\n", round + 1,
                         g.shift.cost.cpu_percent, g.shift.frames, f.cost.cpu_percent, f.frames);
        }
        const BeepFigures beeps = measure_beeps(settings.rounds * 3);

        std::printf("pompel and its floor on Xvfb, 256 x 424: medians of %d rounds, played in turn\n", settings.rounds);
        std::printf("  %-38s %14s %14s %7s\n", "", "game", "floor", "ratio");
        print_pair("CPU over a shift (% of one core)", cpu, "%", 2);
        print_pair("wake-ups a second over a shift", wakeups, "", 0);
        // What the program sends costs the X server too; this includes the
        // pointer motion the benchmark itself sends, 125 times a second.
        print_pair("X server CPU over a shift", server, "%", 2);
        print_pair("process start to first picture", startup, "ms", 1);
        print_pair("frame period, median (steady clock)", period, "ms", 2);
        print_pair("frame period, median (own tick)", tick_period, "ms", 0);
        print_pair("peak resident memory", memory, "MB", 1);
        std::printf("the game alone                                       target\n");
        std::printf("  %-38s %5.0f ms                       none < 67\n", "shortest frame period by its tick",
                    shortest(shortest_tick));
        std::printf("  %-38s %5.2f %% -> %.2f %% of one core     the same\n",
                    "idle title: before the first key -> after a shift", median(idle_before), median(idle_after));
        std::printf("  %-38s %5.1f -> %.1f wake-ups a second\n", "", median(idle_wakeups_before),
                    median(idle_wakeups_after));
        std::printf("  %-38s %5.0f -> %.0f threads\n", "", median(threads_before), median(threads_after));
        print_beep_figures(beeps);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "pompel-bench-desktop: %s\n", e.what());
        return 1;
    }
    return 0;
}
