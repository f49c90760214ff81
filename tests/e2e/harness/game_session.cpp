#include "game_session.h"

#include <X11/Xatom.h>
#include <X11/Xlib.h>

#include <stdexcept>

#include "sanitizer_env.h"
#include "screen_reading.h"

namespace pompel::e2e {

namespace {

// The window appears within a fraction of a second; this is for a machine
// that is busy with other builds.
constexpr milliseconds window_timeout(20000);

EnvChanges game_environment(const XvfbServer& xvfb, EnvChanges env) {
    env["DISPLAY"] = xvfb.display_name();
    // Only our private X server, never the developer's desktop.
    env.try_emplace("WAYLAND_DISPLAY", std::nullopt);
    env.try_emplace("SDL_VIDEODRIVER", std::nullopt);
    // The window's scale is the test's to choose, not the desktop's.
    env.try_emplace("GDK_SCALE", std::nullopt);
    // Handing back a bicycle beeps; keep the tests quiet on a desk with
    // speakers. The beep is not what these tests look at.
    env.try_emplace("SDL_AUDIODRIVER", "dummy");
    quiet_sanitizers(env);
    return env;
}

// openbox on the server, once it has taken charge of the screen: it names
// itself on the root window then. Full screen needs a window manager; with
// none, SDL's full screen does not come back.
std::unique_ptr<ChildProcess> start_window_manager(const XvfbServer& xvfb) {
    auto manager = std::make_unique<ChildProcess>("/usr/bin/openbox", std::vector<std::string>{"--sm-disable"},
                                                  EnvChanges{{"DISPLAY", xvfb.display_name()}});
    XDisplay* display = xvfb.display();
    const Atom check = XInternAtom(display, "_NET_SUPPORTING_WM_CHECK", False);
    const bool up = poll_until(
        [&] {
            Atom type = 0;
            int format = 0;
            unsigned long items = 0;
            unsigned long left = 0;
            unsigned char* data = nullptr;
            XGetWindowProperty(display, DefaultRootWindow(display), check, 0, 1, False, XA_WINDOW, &type, &format,
                               &items, &left, &data);
            if (data) XFree(data);
            return items > 0 || !manager->running();
        },
        window_timeout);
    if (!up || !manager->running())
        throw std::runtime_error("openbox did not start (is the openbox package installed?)");
    return manager;
}

}  // namespace

GameSession::GameSession(const std::string& program, const SessionSetup& setup)
    : xvfb_(setup.screen, setup.x_resources),
      window_manager_(setup.window_manager ? start_window_manager(xvfb_) : nullptr),
      game_(program, setup.args, game_environment(xvfb_, setup.env), setup.extra_fd),
      scale_(setup.scale) {
    std::optional<XWindow> found;
    poll_until(
        [&] {
            found = wait_for_window(display(), game_caption, milliseconds(0));
            return found.has_value() || !game_.running();
        },
        window_timeout);
    if (!found)
        throw std::runtime_error("the game's window did not appear; the game said: " + game_.stderr_text());
    window_ = *found;
}

std::optional<testing::Image> GameSession::shot() const {
    std::optional<testing::Image> image = window_shot();
    if (image && scale_ != 1) image = downsample(*image, scale_);
    return image;
}

std::optional<testing::Image> GameSession::wait_for_screen(
    const std::function<bool(const testing::Image&)>& wanted, milliseconds timeout, milliseconds step) const {
    std::optional<testing::Image> seen;
    const bool ok = poll_until(
        [&] {
            seen = shot();
            return seen && wanted(*seen);
        },
        timeout, step);
    if (!ok) return std::nullopt;
    return seen;
}

void GameSession::focus_elsewhere() {
    if (!other_window_) other_window_ = open_other_window(display());
    focus_window(display(), other_window_);
}

void GameSession::pointer_to_window_row(int window_y, PointerMove how) const {
    const Placement p = placement();
    move_pointer(display(), how, p.x + p.width / 2, p.y + window_y);
}

}  // namespace pompel::e2e
