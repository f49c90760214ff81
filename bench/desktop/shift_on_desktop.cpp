// The game on a real (virtual) X display: what one whole shift costs in CPU,
// how evenly its frames come, how much memory it holds, how soon the title
// is on screen after start, and what the title costs while it waits.
//
//   pompel-bench-desktop            the full run (about 80 s)
//   pompel-bench-desktop --quick    a few seconds, to see that it still works
//
// Start-up and the idle title are measured on the game binary itself. The
// shift is played on this program's own copy of the game, the desktop
// platform wrapped to time each frame's start; it reports the frames on a
// pipe. The pointer moves all the time (XTEST, 125 times a second, as a
// real mouse reports), X grips on the way down and Z hands back now and
// then, as a player would.

#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include "expected_screens.h"
#include "game_session.h"
#include "proc_stats.h"
#include "recording_platform.h"
#include "shell/form.h"
#include "support/shared_font.h"

namespace pompel::bench {
namespace {

using e2e::Clock;
using e2e::cpu_ms;
using e2e::elapsed_ms;
using e2e::GameSession;
using e2e::Key;
using e2e::milliseconds;
using e2e::peak_resident_mb;
using e2e::resident_mb;

struct Settings {
    int startup_runs = 5;
    milliseconds idle{10000};
    int shift_frames = 900;  // frames to play; fewer ends the shift with Esc
};

double median(std::vector<double> v) {
    if (v.empty()) return NAN;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

// The child's part: the game itself, on the recording platform.
int play_the_game(int report_fd) {
    DesktopPlatform desktop(testing::shared_glyphs(), 1);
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

// Process start to the first screenshot that shows the title, and then
// what the title costs while nothing happens.
struct TitleFigures {
    std::vector<double> startup_ms;
    double idle_cpu_percent = NAN;
    double idle_cpu_ms = NAN;
    double idle_resident_mb = NAN;
};

TitleFigures measure_title(const Settings& settings) {
    TitleFigures f;
    for (int run = 0; run < settings.startup_runs; ++run) {
        GameSession game(POMPEL_BINARY, {});
        if (!e2e::poll_until([&] { return title_shown(game); }, milliseconds(20000), milliseconds(1)))
            throw std::runtime_error("the title never showed");
        f.startup_ms.push_back(elapsed_ms(game.game().started()));
        if (run + 1 < settings.startup_runs) continue;

        const pid_t pid = game.game().pid();
        const double cpu_before = cpu_ms(pid);
        const Clock::time_point from = Clock::now();
        std::this_thread::sleep_for(settings.idle);
        f.idle_cpu_ms = cpu_ms(pid) - cpu_before;
        f.idle_cpu_percent = 100.0 * f.idle_cpu_ms / elapsed_ms(from);
        f.idle_resident_mb = resident_mb(pid);
    }
    return f;
}

struct ShiftFigures {
    int frames = 0;
    double wall_ms = NAN;
    double cpu_ms = NAN;
    double server_cpu_ms = NAN;  // the X server's, over the same time
    std::vector<double> periods_ms;       // between frame starts, steady clock
    std::vector<double> tick_periods_ms;  // the same by the game's own tick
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

ShiftFigures measure_shift(const Settings& settings) {
    int fds[2];
    if (pipe2(fds, O_CLOEXEC) != 0) throw std::runtime_error("no pipe");
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    e2e::SessionSetup setup;
    setup.args = {"--play", std::to_string(fds[1])};
    setup.extra_fd = fds[1];
    GameSession game(self, setup);
    close(fds[1]);
    if (!e2e::poll_until([&] { return title_shown(game); }, milliseconds(20000)))
        throw std::runtime_error("the title never showed");

    const pid_t pid = game.game().pid();
    Player player(game);
    game.tap(Key::space);

    ShiftFigures f;
    std::vector<long long> starts_ns;
    std::vector<unsigned> ticks;
    double cpu_first = NAN;
    double server_cpu_first = NAN;
    const pid_t server = game.server().pid();
    Clock::time_point first{};
    Clock::time_point last{};
    std::string pending;
    const Clock::time_point deadline = Clock::now() + milliseconds(settings.shift_frames * 67 + 30000);
    bool over = false;
    Clock::time_point next_move = Clock::now();
    while (!over && Clock::now() < deadline) {
        if (Clock::now() >= next_move) {
            player.act();
            // On the beat, not after it: a late step does not slow the rest.
            next_move += pointer_period;
            if (next_move < Clock::now()) next_move = Clock::now() + pointer_period;
        }
        const auto until_move = std::chrono::ceil<milliseconds>(next_move - Clock::now()).count();
        pollfd p{fds[0], POLLIN, 0};
        if (poll(&p, 1, static_cast<int>(std::max<long long>(until_move, 0))) <= 0) continue;
        char buffer[4096];
        const ssize_t n = read(fds[0], buffer, sizeof buffer);
        if (n <= 0) break;
        pending.append(buffer, static_cast<std::size_t>(n));
        for (std::size_t end; (end = pending.find('\n')) != std::string::npos; pending.erase(0, end + 1)) {
            std::istringstream line(pending.substr(0, end));
            long long ns = 0;
            unsigned tick = 0;
            int frames_left = 0;
            line >> ns >> tick >> frames_left;
            if (starts_ns.empty()) {
                cpu_first = cpu_ms(pid);
                server_cpu_first = cpu_ms(server);
                first = Clock::now();
            }
            starts_ns.push_back(ns);
            ticks.push_back(tick);
            last = Clock::now();
            const bool enough = static_cast<int>(starts_ns.size()) >= settings.shift_frames;
            if (frames_left == 0 || enough) over = true;
        }
    }
    f.cpu_ms = cpu_ms(pid) - cpu_first;
    f.server_cpu_ms = cpu_ms(server) - server_cpu_first;
    f.wall_ms = elapsed_ms(first, last);
    f.peak_resident_mb = peak_resident_mb(pid);
    player.stop();
    f.frames = static_cast<int>(starts_ns.size());
    for (std::size_t i = 1; i < starts_ns.size(); ++i) {
        f.periods_ms.push_back(static_cast<double>(starts_ns[i] - starts_ns[i - 1]) / 1e6);
        f.tick_periods_ms.push_back(static_cast<double>(ticks[i] - ticks[i - 1]));
    }
    close(fds[0]);
    game.close();
    game.game().wait_exit(milliseconds(5000));
    return f;
}

void report(const TitleFigures& t, const ShiftFigures& s, const Settings& settings) {
    const auto [shortest, longest] = std::minmax_element(s.periods_ms.begin(), s.periods_ms.end());
    const bool have_periods = !s.periods_ms.empty();
    std::printf("pompel on Xvfb, 256 x 424\n");
    std::printf("  %-34s median %7.1f ms  (%zu runs, %.1f .. %.1f)      target < 300 ms\n",
                "process start to title on screen", median(t.startup_ms), t.startup_ms.size(),
                *std::min_element(t.startup_ms.begin(), t.startup_ms.end()),
                *std::max_element(t.startup_ms.begin(), t.startup_ms.end()));
    // The kernel counts CPU time in clock ticks of 10 ms.
    std::printf("  %-34s %7.2f %% of one core (%.0f ms CPU in %.0f s)   target next to zero\n",
                "idle CPU on the title", t.idle_cpu_percent, t.idle_cpu_ms,
                static_cast<double>(settings.idle.count()) / 1000.0);
    std::printf("  %-34s %7.1f MB                                  target < 40 MB\n", "resident memory on the title",
                t.idle_resident_mb);
    std::printf("  %-34s %7.2f %% of one core (%.0f ms CPU in %.1f s, %d frames)   target <= 1 %%\n",
                "CPU during the shift", 100.0 * s.cpu_ms / s.wall_ms, s.cpu_ms, s.wall_ms / 1000.0, s.frames);
    // What the game sends costs the X server too; this includes the
    // pointer motion the benchmark itself sends, 125 times a second.
    std::printf("  %-34s %7.2f %% of one core (%.0f ms CPU)\n", "X server CPU during the shift",
                100.0 * s.server_cpu_ms / s.wall_ms, s.server_cpu_ms);
    if (have_periods) {
        std::printf("  %-34s median %7.2f ms, shortest %.2f, longest %.2f   target median 67-68, none < 67\n",
                    "frame period (steady clock)", median(s.periods_ms), *shortest, *longest);
        std::printf("  %-34s median %7.0f ms, shortest %.0f\n", "frame period (game's tick)",
                    median(s.tick_periods_ms), *std::min_element(s.tick_periods_ms.begin(), s.tick_periods_ms.end()));
    }
    std::printf("  %-34s %7.1f MB                                  target < 40 MB\n",
                "peak resident memory of the shift", s.peak_resident_mb);
}

}  // namespace
}  // namespace pompel::bench

int main(int argc, char** argv) {
    using namespace pompel::bench;
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 2 && args[0] == "--play") return play_the_game(std::stoi(args[1]));

    Settings settings;
    if (args.size() == 1 && args[0] == "--quick") {
        settings = {2, milliseconds(1000), 45};
    } else if (!args.empty()) {
        std::fprintf(stderr, "usage: pompel-bench-desktop [--quick]\n");
        return 2;
    }
    try {
        const TitleFigures title = measure_title(settings);
        const ShiftFigures shift = measure_shift(settings);
        report(title, shift, settings);
    } catch (const std::exception& e) {
        std::fprintf(stderr, "pompel-bench-desktop: %s\n", e.what());
        return 1;
    }
    return 0;
}
