#include "platform/desktop/desktop_platform.h"

#include <SDL.h>

#include <time.h>

#include <cerrno>

#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <iostream>
#include <iterator>
#include <optional>

#include "platform/desktop/sdl_subsystems.h"
#include "platform/random_unit.h"

namespace pompel {

namespace {

constexpr std::int64_t ns_per_ms = 1000000;

// How long the game's end waits for the beeper: a closing device takes
// about 60 ms; a sound server that does not answer takes forever.
constexpr std::chrono::milliseconds sound_wait(200);

std::int64_t monotonic_ns() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<std::int64_t>(now.tv_sec) * 1000 * ns_per_ms + now.tv_nsec;
}

// The last milliseconds of a wait are slept precisely, up to just past the
// tick the wait is waiting for, instead of in the event loop: a frame then
// ends, and the next begins, at the same point of a millisecond every time,
// and the frame period keeps to the whole milliseconds the game counts.
constexpr std::uint32_t final_stretch_ms = 2;
constexpr std::int64_t past_the_tick_ns = 200000;

void sleep_until_tick_after(std::uint32_t timeout_ms) {
    const std::int64_t due = (monotonic_ns() / ns_per_ms + timeout_ms) * ns_per_ms + past_the_tick_ns;
    timespec until{static_cast<time_t>(due / (1000 * ns_per_ms)), static_cast<long>(due % (1000 * ns_per_ms))};
    while (clock_nanosleep(CLOCK_MONOTONIC, TIMER_ABSTIME, &until, nullptr) == EINTR) {
    }
}

// SDL's names of the keys the game knows. SDL names a key by what it
// types without modifiers, so Shift+Space is Space.
constexpr KeyName<SDL_Keycode> sdl_key_names[] = {
    {SDLK_ESCAPE, key_escape},
    {SDLK_SPACE, key_space},
    {SDLK_x, key_x},
    {SDLK_z, key_z},
};

// The SDL events the game reads (take() says what it does with each).
// SDL has already acted on every event by the time it would queue it: its
// keyboard state, window size and the like are up to date without the
// queue. An event queued while the game waits makes SDL send the X server
// a wake-up message, which comes back as an event of its own; queued too,
// it would send the next, and the game would wake itself over and over.
// A joystick's button events are not read, but SDL's controller layer makes
// the controller's own out of them as they are queued, after this filter:
// they pass, and the pads drop them once read (desktop_pads.h).
constexpr Uint32 events_read[] = {
    SDL_QUIT,
    SDL_WINDOWEVENT,
    SDL_KEYDOWN,
    SDL_KEYUP,
    SDL_SYSWMEVENT,
    SDL_JOYDEVICEADDED,
    SDL_JOYDEVICEREMOVED,
    SDL_JOYBUTTONDOWN,
    SDL_JOYBUTTONUP,
    SDL_CONTROLLERDEVICEADDED,
    SDL_CONTROLLERDEVICEREMOVED,
    SDL_CONTROLLERBUTTONDOWN,
    SDL_CONTROLLERBUTTONUP,
};
constexpr Uint8 window_events_read[] = {
    SDL_WINDOWEVENT_EXPOSED,      SDL_WINDOWEVENT_SIZE_CHANGED, SDL_WINDOWEVENT_FOCUS_LOST,
    SDL_WINDOWEVENT_FOCUS_GAINED, SDL_WINDOWEVENT_CLOSE,
};

// F11 and Alt+Enter toggle full screen, on their first press; Esc keeps
// its meaning in the game.
bool asks_full_screen(const SDL_KeyboardEvent& key) {
    if (key.type != SDL_KEYDOWN || key.repeat != 0) return false;
    const SDL_Keycode sym = key.keysym.sym;
    return sym == SDLK_F11 || ((sym == SDLK_RETURN || sym == SDLK_KP_ENTER) && (key.keysym.mod & KMOD_ALT) != 0);
}

template <class T, std::size_t count>
constexpr bool listed(const T (&list)[count], T value) {
    return std::find(std::begin(list), std::end(list), value) != std::end(list);
}

}  // namespace

DesktopPlatform::DesktopPlatform(GlyphSource& glyphs, std::optional<int> scale)
    : surface_(glyphs), window_(scale), x11_keys_(window_.handle()) {
    SDL_SetEventFilter(&DesktopPlatform::queues, this);
}

DesktopPlatform::~DesktopPlatform() { SDL_SetEventFilter(nullptr, nullptr); }

int DesktopPlatform::queues(void* platform, SDL_Event* event) {
    return static_cast<const DesktopPlatform*>(platform)->reads(*event) ? 1 : 0;
}

bool DesktopPlatform::reads(const SDL_Event& event) const {
    if (!listed(events_read, event.type)) return false;
    switch (event.type) {
        case SDL_WINDOWEVENT:
            return listed(window_events_read, event.window.event);
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            return !x11_keys_.active();
        case SDL_SYSWMEVENT:
            return x11_keys_.heard(event);
        default:
            return true;
    }
}

void DesktopPlatform::show() {
    window_.show();
    exposed_ = true;
}

std::uint32_t DesktopPlatform::tick() {
    // Milliseconds since the machine started, in 32 bits: the game takes
    // unsigned differences, so the wrap after 49 days does no harm. Counting
    // from boot rather than from our own start keeps the frame-rate count's
    // first second right even for a shift begun at once.
    return static_cast<std::uint32_t>(monotonic_ns() / ns_per_ms);
}

bool DesktopPlatform::poll_key(PolledKey key) {
    // From our window's key events only: keys typed into other programs are
    // not the game's to read, and Wayland forbids it.
    return keyboard_.poll(key);
}

void DesktopPlatform::randomize() {
    random_.seed(static_cast<std::mt19937::result_type>(
        std::chrono::high_resolution_clock::now().time_since_epoch().count()));
}

float DesktopPlatform::next_random() {
    return unit_float(random_());
}

void DesktopPlatform::close_window() {
    if (sink_) sink_->close_requested();
    terminate();
}

void DesktopPlatform::terminate() {
    // The beeper's thread must be done with SDL before SDL is shut down.
    if (beeper_.stop(sound_wait)) {
        quit_sdl();
        std::exit(0);
    }
    // It waits on a sound server, and SDL's shutdown of the audio would
    // wait on the same server: the process ends without either.
    std::cout.flush();
    std::cerr.flush();
    std::fflush(nullptr);
    _exit(0);
}

void DesktopPlatform::take(const SDL_Event& event) {
    const auto key_event = [this](const KeyEvent& e) { taken_.push_back({Taken::Kind::keyboard, e}); };
    switch (event.type) {
        case SDL_QUIT:
            taken_.push_back({Taken::Kind::close_requested, {}});
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED) taken_.push_back({Taken::Kind::exposed, {}});
            // A window surface of a new size holds nothing yet, even where
            // SDL hands it back at the address of the old one.
            if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) taken_.push_back({Taken::Kind::exposed, {}});
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) {
                // SDL has queued a key-up for every held key just before;
                // the X server's events hold no such thing.
                if (!x11_keys_.active()) keyboard_.focus_loss_ahead();
                key_event(KeyEvent::focus_lost());
            }
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_GAINED) key_event(KeyEvent::focus_gained(std::nullopt));
            if (event.window.event == SDL_WINDOWEVENT_CLOSE) taken_.push_back({Taken::Kind::close_requested, {}});
            break;
        case SDL_KEYDOWN:
        case SDL_KEYUP:
            // Where the X server's own events are heard, SDL's key events
            // are not needed: some of its key-ups are releases nobody made.
            if (x11_keys_.active()) break;
            if (asks_full_screen(event.key)) taken_.push_back({Taken::Kind::full_screen, {}});
            if (const std::optional<std::int32_t> key = key_code_of(sdl_key_names, event.key.keysym.sym)) {
                key_event(event.type == SDL_KEYDOWN ? KeyEvent::down(*key, event.key.repeat != 0)
                                                    : KeyEvent::up(*key));
            }
            break;
        case SDL_SYSWMEVENT:
            if (x11_keys_.asks_full_screen(event)) taken_.push_back({Taken::Kind::full_screen, {}});
            if (const std::optional<KeyEvent> e = x11_keys_.read(event)) key_event(*e);
            break;
        case SDL_JOYDEVICEADDED:
        case SDL_JOYDEVICEREMOVED:
        case SDL_CONTROLLERDEVICEADDED:
        case SDL_CONTROLLERDEVICEREMOVED:
        case SDL_CONTROLLERBUTTONDOWN:
        case SDL_CONTROLLERBUTTONUP:
            if (const std::optional<KeyEvent> e = pads_.take(event)) {
                // SDL lets go of every button a pad held just before it
                // tells that the pad was pulled out: releases nobody made.
                if (e->kind == KeyEvent::Kind::source_gone) {
                    std::erase_if(taken_, [&e](const Taken& t) {
                        return t.kind == Taken::Kind::keyboard && t.key.kind == KeyEvent::Kind::up &&
                               t.key.source == e->source;
                    });
                }
                key_event(*e);
            }
            break;
        default:
            break;
    }
}

bool DesktopPlatform::take_batch(const SDL_Event* first) {
    if (first) take(*first);
    SDL_Event event;
    while (SDL_PollEvent(&event)) take(event);
    return !taken_.empty();
}

void DesktopPlatform::handle(const Taken& taken) {
    switch (taken.kind) {
        case Taken::Kind::keyboard:
            if (const std::optional<std::int32_t> released = keyboard_.take(taken.key); released && sink_)
                sink_->key_released(*released);
            break;
        case Taken::Kind::close_requested:
            if (sink_) sink_->close_requested();
            break;
        case Taken::Kind::exposed:
            exposed_ = true;
            break;
        case Taken::Kind::full_screen:
            window_.toggle_full_screen();
            exposed_ = true;
            break;
    }
}

void DesktopPlatform::dispatch(std::uint32_t timeout_ms) {
    if (taken_.empty()) {
        // Show the finished frame before sleeping through the wait. The
        // events come after it: SDL looks for them as its wait begins, and
        // every look asks the X connection once more, a system call or two
        // each time, so they are not looked for beforehand as well. An event
        // already there ends the wait at once; one that came just before the
        // last, precise stretch is taken at its end, still before the next
        // frame reads the keys.
        window_.present(surface_, exposed_);
        exposed_ = false;
        // The pads' input since the last wait, once a frame in a shift.
        pads_.update();
        if (timeout_ms <= final_stretch_ms) {
            sleep_until_tick_after(timeout_ms);
            if (!take_batch(nullptr)) return;
        } else {
            SDL_Event first;
            if (!wait_for_event(first, timeout_ms == forever ? forever : timeout_ms - final_stretch_ms)) return;
            take_batch(&first);
        }
    }
    // Each event leaves the queue before it is handled, so nothing runs
    // twice when a handler dispatches from inside.
    while (!taken_.empty()) {
        const Taken next = taken_.front();
        taken_.pop_front();
        handle(next);
    }
    window_.present(surface_, exposed_);
    exposed_ = false;
}

bool DesktopPlatform::wait_for_event(SDL_Event& event, std::uint32_t ms) {
    for (;;) {
        // A frame's wait is not cut: the pads were read as it began, and a
        // shift wakes no more often with a pad than without.
        const bool cut = pads_.reading() && ms > 2 * pad_update_ms;
        const std::uint32_t slice = cut ? pad_update_ms : ms;
        const int sdl_ms = slice >= static_cast<std::uint32_t>(INT_MAX) ? -1 : static_cast<int>(slice);
        if (SDL_WaitEventTimeout(&event, sdl_ms)) return true;
        if (!cut) return false;
        if (ms != forever) ms -= slice;
        pads_.update();
        if (SDL_PollEvent(&event)) return true;
    }
}

void DesktopPlatform::run() {
    for (;;) dispatch(forever);
}

}  // namespace pompel
