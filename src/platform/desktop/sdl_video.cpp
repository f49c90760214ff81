#include "platform/desktop/sdl_video.h"

#include <SDL.h>
#include <stdlib.h>
#include <unistd.h>

#include <string>

#include "platform/desktop/quiet_stderr.h"
#include "platform/desktop/sdl_subsystems.h"

namespace pompel {

namespace {

// Whether SDL may take Wayland rather than X11: it does wherever it can
// reach a Wayland display.
bool wayland_within_reach() {
    const char* display = getenv("WAYLAND_DISPLAY");
    if (display && *display) return true;
    const char* runtime = getenv("XDG_RUNTIME_DIR");
    return runtime && access((std::string(runtime) + "/wayland-0").c_str(), F_OK) == 0;
}

}  // namespace

SdlVideo::SdlVideo() {
    // The game reads keys, never typed text, yet SDL opens an input method
    // all the same, and Xlib reads the locale's table of compose sequences
    // for it: thousands of lines, half of SDL's start on X11. An empty
    // table serves a game as well. Under Wayland xkbcommon reads the same
    // setting, and cannot read /dev/null: there it is left as it is.
    if (!wayland_within_reach()) setenv("XCOMPOSEFILE", "/dev/null", 1);
    const QuietStderr quiet;
    up_ = start_sdl_subsystems(SDL_INIT_VIDEO);
}

SdlVideo::~SdlVideo() {
    if (up_) stop_sdl_subsystems(SDL_INIT_VIDEO);
}

}  // namespace pompel
