#include "weston_session.h"

#include <signal.h>

#include <cstdlib>
#include <filesystem>
#include <stdexcept>

#include "sanitizer_env.h"

namespace pompel::e2e {

namespace {

constexpr const char* socket_name = "pompel-wayland";
constexpr milliseconds start_timeout(20000);

}  // namespace

WestonSession::WestonSession() {
    weston_.emplace("/usr/bin/weston",
                    std::vector<std::string>{"--backend=x11-backend.so", std::string("--socket=") + socket_name,
                                             "--width=640", "--height=480", "--idle-time=0"},
                    EnvChanges{{"DISPLAY", xvfb_.display_name()},
                               {"XDG_RUNTIME_DIR", dir_.path()},
                               {"HOME", dir_.path()},
                               {"XDG_CONFIG_HOME", dir_.path()},
                               {"WAYLAND_DISPLAY", std::nullopt},
                               {"WAYLAND_SOCKET", std::nullopt}});
    std::optional<XWindow> found;
    poll_until(
        [&] {
            if (!weston_->running()) return true;
            if (!std::filesystem::exists(dir_.path() + "/" + socket_name)) return false;
            found = wait_for_window(display(), "Weston Compositor - screen0", milliseconds(0));
            return found.has_value();
        },
        start_timeout, milliseconds(20));
    if (!found) {
        const std::string said = weston_->stderr_text();
        weston_.reset();
        throw std::runtime_error("weston did not start (is the weston package installed?): " + said);
    }
    output_ = *found;
    pointer_to(out_of_the_way);
}

WestonSession::~WestonSession() {
    game_.reset();
    // Asked to end, weston ends the shell and keyboard it started as well.
    kill(weston_->pid(), SIGTERM);
    weston_->wait_exit(milliseconds(5000));
    weston_.reset();
}

ChildProcess& WestonSession::start_game(const std::string& program, EnvChanges env) {
    env["DISPLAY"] = std::nullopt;
    env["WAYLAND_DISPLAY"] = socket_name;
    env["XDG_RUNTIME_DIR"] = dir_.path();
    env["SDL_VIDEODRIVER"] = "wayland";
    env.try_emplace("SDL_AUDIODRIVER", "dummy");
    quiet_sanitizers(env);
    // SDL's Wayland driver, libwayland, libdecor and Mesa's GL leave their
    // state behind at the exit, some of it in libraries already unloaded,
    // which no suppression can name. The same game code is checked for
    // leaks on X11.
    std::string asan = "detect_leaks=0";
    if (const char* given = std::getenv("ASAN_OPTIONS")) asan = std::string(given) + ":" + asan;
    env.try_emplace("ASAN_OPTIONS", asan);
    game_.emplace(program, std::vector<std::string>{}, env);
    return *game_;
}

const Point WestonSession::out_of_the_way{4, 476};

void WestonSession::pointer_to(Point in_output) const {
    // Weston moves its own pointer by how far the X pointer moved since the
    // last event it had, and takes the X pointer's place as its own only as
    // the pointer enters its window: so the pointer leaves it first, and
    // enters where it is wanted.
    const Placement p = placement_of(display(), output_);
    move_pointer(display(), PointerMove::xtest, p.x + p.width + 10, p.y + p.height + 10);
    move_pointer(display(), PointerMove::xtest, p.x + in_output.x, p.y + in_output.y);
}

}  // namespace pompel::e2e
