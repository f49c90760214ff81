#pragma once
// The seam on the Linux desktop: an SDL2 window, its events, the keyboard,
// the gamepads, the pointer, the clock and a beep.

#include <cstdint>
#include <deque>
#include <optional>
#include <random>

#include "platform/desktop/beep.h"
#include "platform/desktop/desktop_pads.h"
#include "platform/desktop/desktop_window.h"
#include "platform/desktop/x11/x11_key_events.h"
#include "platform/handle_source.h"
#include "platform/keyboard.h"
#include "platform/platform.h"

union SDL_Event;

namespace pompel {

class DesktopPlatform final : public Platform {
public:
    // Throws StartupError when no window can be opened. Without a scale,
    // the window takes the desktop's (desktop_window.h).
    DesktopPlatform(GlyphSource& glyphs, std::optional<int> scale);
    ~DesktopPlatform() override;

    Surface& surface() override { return surface_; }
    void set_event_sink(EventSink& sink) override { sink_ = &sink; }
    void set_caption(const std::string& utf8) override { window_.set_caption(utf8); }
    void set_client_size(int width, int height) override { window_.set_client_size(width, height); }
    void show() override;
    std::uint32_t tick() override;
    bool poll_key(PolledKey key) override;
    double pointer_client_y() override { return handle_.row(window_.pointer_y(), pads_.axes()); }
    void dispatch(std::uint32_t timeout_ms) override;
    void beep() override { beeper_.beep(); }
    void randomize() override;
    float next_random() override;
    void close_window() override;
    [[noreturn]] void terminate() override;

    // Dispatches forever: the idle loop between screens.
    [[noreturn]] void run();

private:
    // One event taken off SDL's queue, as the platform acts on it.
    struct Taken {
        enum class Kind : std::uint8_t { keyboard, close_requested, exposed, full_screen };
        Kind kind = Kind::keyboard;
        KeyEvent key{};
    };

    // SDL's event filter: only the events `reads` accepts reach the queue.
    static int queues(void* platform, SDL_Event* event);
    bool reads(const SDL_Event& event) const;

    // Takes every event SDL has pending, after `first` if given, as one
    // batch; true when there is any to handle.
    bool take_batch(const SDL_Event* first);
    // Waits up to ms (forever at `forever`) for the next event, reading the
    // pads every pad_update_ms of a long wait while the game reads them.
    bool wait_for_event(SDL_Event& event, std::uint32_t ms);
    void take(const SDL_Event& event);
    void handle(const Taken& taken);

    Surface surface_;
    DesktopWindow window_;
    // Started before the beeper, whose thread may start SDL's audio.
    DesktopPads pads_;
    Beeper beeper_;
    Keyboard keyboard_;
    HandleSource handle_;
    // On X11 the keyboard is fed from the X server's events, elsewhere from
    // SDL's own.
    X11KeyEvents x11_keys_;
    // Taken off SDL's queue, not yet handled, oldest first. A handler may run
    // a whole shift that dispatches from inside; that dispatch goes on here,
    // in order, before it takes anything new.
    std::deque<Taken> taken_;
    EventSink* sink_ = nullptr;
    bool exposed_ = false;
    std::mt19937 random_;
};

}  // namespace pompel
