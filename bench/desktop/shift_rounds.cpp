#include "shift_rounds.h"

#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <thread>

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

constexpr const char* child_flag = "--play";
constexpr const char* pad_flag = "--pad";

// A gamepad plugged in, at rest. The platform has started SDL's joystick
// subsystem.
void plug_in_a_pad() {
    if (testing::plug_in_virtual_pad("bench pad") < 0) throw std::runtime_error(SDL_GetError());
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

// A session for `play`: a screen tall enough for the window at its scale.
e2e::SessionSetup setup_for(const Play& play, std::vector<std::string> args, int extra_fd) {
    e2e::SessionSetup setup;
    setup.args = std::move(args);
    setup.scale = play.scale;
    if (play.scale > 1) setup.screen = "1024x" + std::to_string(424 * play.scale + 64) + "x24";
    setup.env = play.env;
    setup.extra_fd = extra_fd;
    return setup;
}

// Process start to the first screenshot that shows the picture.
double startup_ms(const std::string& program, const std::function<bool(const GameSession&)>& shown) {
    GameSession session(program, {});
    if (!e2e::poll_until([&] { return shown(session); }, milliseconds(20000), milliseconds(1)))
        throw std::runtime_error(program + ": the first picture never showed");
    return elapsed_ms(session.game().started());
}

Cost cost_of(ProcessWatch& watch) {
    const double cpu = watch.cpu_ms();
    const double wakeups = static_cast<double>(watch.main_wakeups());
    const double switches = static_cast<double>(watch.switches());
    const double wall = watch.wall_ms();
    return {100.0 * cpu / wall, 1000.0 * wakeups / wall, 1000.0 * switches / wall};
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
ShiftFigures play_shift(GameSession& session, int report_fd, int frames) {
    const pid_t pid = session.game().pid();
    const pid_t server = session.server().pid();
    Player player(session);
    std::optional<ProcessWatch> watch;
    std::optional<ProcessWatch> server_watch;
    ShiftFigures f;
    std::vector<long long> starts_ns;
    std::vector<unsigned> ticks;
    std::string pending;
    const Clock::time_point deadline = Clock::now() + milliseconds(frames * 67 + 30000);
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
            const bool enough = static_cast<int>(starts_ns.size()) >= frames;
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

}  // namespace

bool is_the_child(const std::vector<std::string>& args) { return args.size() >= 3 && args[0] == child_flag; }

void be_the_child(const std::vector<std::string>& args) {
    DesktopPlatform desktop(testing::shared_glyphs(), std::stoi(args[2]));
    if (args.size() == 4 && args[3] == pad_flag) plug_in_a_pad();
    RecordingPlatform platform(desktop, std::stoi(args[1]));
    Form form(platform, &platform);
    platform.set_event_sink(form);
    form.load();
    for (;;) platform.dispatch(forever);
}

GameRound play_the_game_round(const Play& play) {
    Reporting report;
    const std::string self = std::filesystem::read_symlink("/proc/self/exe").string();
    std::vector<std::string> args{child_flag, std::to_string(report.write_fd), std::to_string(play.scale)};
    if (play.pad) args.push_back(pad_flag);
    GameSession game(self, setup_for(play, args, report.write_fd));
    close(report.write_fd);
    if (!e2e::poll_until([&] { return title_shown(game); }, milliseconds(20000)))
        throw std::runtime_error("the title never showed");
    const pid_t pid = game.game().pid();

    GameRound r;
    r.idle_before = idle_cost(pid, play.idle);
    r.threads_before = static_cast<int>(e2e::thread_counts(pid).size());
    game.tap(Key::space);
    r.shift = play_shift(game, report.read_fd, play.frames);
    // Back to the title: by the banner's Space after a whole shift, by Esc
    // after part of one.
    game.tap(r.shift.frames >= 900 ? Key::space : Key::escape);
    std::this_thread::sleep_for(play.rest);
    r.idle_after = idle_cost(pid, play.idle);
    r.threads_after = static_cast<int>(e2e::thread_counts(pid).size());
    game.close();
    game.game().wait_exit(milliseconds(5000));
    return r;
}

ShiftFigures play_the_floor_round(const Play& play) {
    Reporting report;
    GameSession floor(POMPEL_FLOOR,
                      setup_for(play, {std::to_string(report.write_fd), std::to_string(play.scale)}, report.write_fd));
    close(report.write_fd);
    if (!e2e::poll_until([&] { return floor_shown(floor); }, milliseconds(20000)))
        throw std::runtime_error("the floor's picture never showed");
    ShiftFigures f = play_shift(floor, report.read_fd, play.frames);
    floor.close();
    floor.game().wait_exit(milliseconds(5000));
    return f;
}

double game_startup_ms() { return startup_ms(POMPEL_BINARY, title_shown); }
double floor_startup_ms() { return startup_ms(POMPEL_FLOOR, floor_shown); }

}  // namespace pompel::bench
