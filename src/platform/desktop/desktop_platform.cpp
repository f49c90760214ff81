#include "platform/desktop/desktop_platform.h"

#include <SDL.h>

#include <time.h>

#include <cerrno>

#include <chrono>
#include <climits>
#include <cstdlib>

#include "platform/random_unit.h"

namespace pompel {

namespace {

SDL_Keycode keycode_of(PolledKey key) { return key == PolledKey::grip ? SDLK_x : SDLK_z; }

std::size_t index_of(PolledKey key) { return key == PolledKey::grip ? 0 : 1; }

constexpr std::int64_t ns_per_ms = 1000000;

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

// SDL key codes to the form's key codes: letters as capitals, Space and
// Esc as themselves. Other keys have no code the form would act on.
std::int32_t form_key_code(SDL_Keycode sym) {
    if (sym >= SDLK_a && sym <= SDLK_z) return sym - SDLK_a + 'A';
    if (sym == SDLK_SPACE) return key_space;
    if (sym == SDLK_ESCAPE) return key_escape;
    if (sym >= SDLK_0 && sym <= SDLK_9) return sym;
    return -1;
}

}  // namespace

DesktopPlatform::DesktopPlatform(GlyphSource& glyphs, int scale)
    : surface_(glyphs), window_(scale), x11_releases_(window_.handle()) {}

DesktopPlatform::~DesktopPlatform() = default;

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
    // Read while our window has the keyboard focus only: keys typed into
    // other programs are not the game's to read, and Wayland forbids it.
    const Uint8* down = SDL_GetKeyboardState(nullptr);
    const bool held = down[SDL_GetScancodeFromKey(keycode_of(key))] != 0;
    const bool pressed = pressed_since_poll_[index_of(key)];
    pressed_since_poll_[index_of(key)] = false;
    return held || pressed;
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
    beeper_.stop();
    SDL_Quit();
    std::exit(0);
}

void DesktopPlatform::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            if (sink_) sink_->close_requested();
            break;
        case SDL_WINDOWEVENT:
            if (event.window.event == SDL_WINDOWEVENT_EXPOSED) exposed_ = true;
            if (event.window.event == SDL_WINDOWEVENT_FOCUS_LOST) pressed_since_poll_ = {};
            if (event.window.event == SDL_WINDOWEVENT_CLOSE && sink_) sink_->close_requested();
            break;
        case SDL_KEYDOWN:
            if (event.key.repeat) break;
            if (event.key.keysym.sym == keycode_of(PolledKey::grip)) pressed_since_poll_[0] = true;
            if (event.key.keysym.sym == keycode_of(PolledKey::hand_back)) pressed_since_poll_[1] = true;
            break;
        case SDL_KEYUP:
            // Where the X server's own events are heard, SDL's key-ups are
            // not needed: some of them are releases nobody made.
            if (!x11_releases_.active()) release(event.key.keysym.sym);
            break;
        case SDL_SYSWMEVENT:
            if (const std::optional<SDL_Keycode> key = x11_releases_.released(event)) release(*key);
            break;
        default:
            break;
    }
}

void DesktopPlatform::release(SDL_Keycode key) {
    const std::int32_t code = form_key_code(key);
    if (code >= 0 && sink_) sink_->key_released(code);
}

void DesktopPlatform::dispatch(std::uint32_t timeout_ms) {
    SDL_Event event;
    if (!SDL_PollEvent(&event)) {
        // Show the finished frame before sleeping through the wait.
        window_.present(surface_, exposed_);
        exposed_ = false;
        if (timeout_ms <= final_stretch_ms) {
            sleep_until_tick_after(timeout_ms);
            if (!SDL_PollEvent(&event)) return;
        } else {
            const int ms = timeout_ms >= static_cast<std::uint32_t>(INT_MAX)
                               ? -1
                               : static_cast<int>(timeout_ms - final_stretch_ms);
            if (!SDL_WaitEventTimeout(&event, ms)) return;
        }
    }
    // A handler may run a whole shift, dispatching from inside; each event
    // is taken off the queue before it is handled, so nothing runs twice.
    do {
        handle(event);
    } while (SDL_PollEvent(&event));
    window_.present(surface_, exposed_);
    exposed_ = false;
}

void DesktopPlatform::run() {
    for (;;) dispatch(forever);
}

}  // namespace pompel
