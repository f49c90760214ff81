#pragma once
// The seam on the Linux desktop: an SDL2 window, its events, the keyboard,
// the pointer, the clock and a beep.

#include <array>
#include <cstdint>
#include <random>

#include "platform/desktop/beep.h"
#include "platform/desktop/desktop_window.h"
#include "platform/platform.h"
#include "platform/desktop/x11/x11_key_releases.h"

union SDL_Event;

namespace pompel {

class DesktopPlatform final : public Platform {
public:
    // Throws StartupError when no window can be opened.
    DesktopPlatform(GlyphSource& glyphs, int scale);
    ~DesktopPlatform() override;

    Surface& surface() override { return surface_; }
    void set_event_sink(EventSink& sink) override { sink_ = &sink; }
    void set_caption(const std::string& utf8) override { window_.set_caption(utf8); }
    void set_client_size(int width, int height) override { window_.set_client_size(width, height); }
    void show() override;
    std::uint32_t tick() override;
    bool poll_key(PolledKey key) override;
    double pointer_client_y() override { return window_.pointer_y(); }
    void dispatch(std::uint32_t timeout_ms) override;
    void beep() override { beeper_.beep(); }
    void randomize() override;
    float next_random() override;
    void close_window() override;
    [[noreturn]] void terminate() override;

    // Dispatches forever: the idle loop between screens.
    [[noreturn]] void run();

private:
    void handle(const SDL_Event& event);
    void release(SDL_Keycode key);

    Surface surface_;
    DesktopWindow window_;
    Beeper beeper_;
    // On X11 the key releases that count come from the X server's events.
    X11KeyReleases x11_releases_;
    EventSink* sink_ = nullptr;
    // Per polled key: pressed since its last poll. Only key-down events
    // feed it; the keyboard state alone would miss a tap between two pumps.
    std::array<bool, 2> pressed_since_poll_{};
    bool exposed_ = false;
    std::mt19937 random_;
};

}  // namespace pompel
