#include "platform/web/web_platform.h"

#include <cmath>
#include <cstdlib>

#include "platform/beep_tone.h"
#include "platform/web/canvas_pixels.h"
#include "platform/random_unit.h"

namespace pompel {

namespace {

// The polled keys by their form key codes.
constexpr std::int32_t key_x = 88;
constexpr std::int32_t key_z = 90;

// The index of a polled key in the memories, or -1 for other keys.
int polled_index(std::int32_t key_code) {
    if (key_code == key_x) return 0;
    if (key_code == key_z) return 1;
    return -1;
}

std::size_t index_of(PolledKey key) { return key == PolledKey::grip ? 0 : 1; }

}  // namespace

WebPlatform::WebPlatform(GlyphSource& glyphs)
    : surface_(glyphs), rgba_(static_cast<std::size_t>(Surface::width * Surface::height), 0) {}

void WebPlatform::set_caption(const std::string& utf8) { page::pompel_set_title(utf8.data(), utf8.size()); }

std::uint32_t WebPlatform::tick() {
    // Milliseconds of the page's clock since 1970, in 32 bits: a large
    // count from the start, as on the desktop, so a shift begun at once
    // still counts its first second of frames; the game takes unsigned
    // differences, so the wrap does no harm.
    return static_cast<std::uint32_t>(std::fmod(std::floor(page::pompel_now_ms()), 4294967296.0));
}

bool WebPlatform::poll_key(PolledKey key) {
    const std::size_t i = index_of(key);
    const bool active = held_[i] || pressed_since_poll_[i];
    pressed_since_poll_[i] = false;
    return active;
}

void WebPlatform::beep() {
    page::pompel_beep(beep_tone::pitch_hz, beep_tone::length_s, beep_tone::fade_s, beep_tone::loudness);
}

void WebPlatform::randomize() { random_.seed(page::pompel_seed()); }

float WebPlatform::next_random() {
    return unit_float(random_());
}

void WebPlatform::close_window() {
    if (sink_) sink_->close_requested();
    terminate();
}

void WebPlatform::terminate() {
    // The page takes the end of the process as the shop closing for good.
    std::_Exit(0);
}

void WebPlatform::handle(const page::Event& event) {
    const int polled = polled_index(event.key_code);
    switch (event.kind) {
        case page::EventKind::key_down:
            if (polled >= 0) {
                held_[static_cast<std::size_t>(polled)] = true;
                pressed_since_poll_[static_cast<std::size_t>(polled)] = true;
            }
            break;
        case page::EventKind::key_up:
            if (polled >= 0) held_[static_cast<std::size_t>(polled)] = false;
            if (sink_) sink_->key_released(event.key_code);
            break;
        case page::EventKind::focus_lost:
            // Keys held as the page lost the focus are not released here:
            // the page forgets them, and so does the game.
            held_ = {};
            pressed_since_poll_ = {};
            break;
        case page::EventKind::none:
            break;
    }
}

bool WebPlatform::deliver_queued() {
    bool any = false;
    page::Event event;
    // A handler may run a whole shift, dispatching from inside; each event
    // is taken off the queue before it is handled, so nothing runs twice.
    while (page::pompel_take_event(&event) != 0) {
        any = true;
        handle(event);
    }
    return any;
}

void WebPlatform::present() {
    if (!shown_) return;
    if (presented_once_ && surface_.version() == presented_version_) return;
    if (presented_once_) {
        update_canvas_pixels(surface_.pixels(), surface_.ink(), converted_ink_, rgba_.data(), Surface::width,
                             Surface::height);
    } else {
        to_canvas_pixels(surface_.pixels(), rgba_.data(), rgba_.size());
    }
    converted_ink_ = surface_.ink();
    page::pompel_present(reinterpret_cast<const std::uint8_t*>(rgba_.data()), Surface::width, Surface::height);
    presented_version_ = surface_.version();
    presented_once_ = true;
}

void WebPlatform::dispatch(std::uint32_t timeout_ms) {
    if (!deliver_queued()) {
        // Show the finished frame before sleeping through the wait.
        present();
        page::pompel_sleep(timeout_ms == forever ? page::sleep_forever : static_cast<double>(timeout_ms));
        if (!deliver_queued()) return;
    }
    present();
}

void WebPlatform::run() {
    for (;;) dispatch(forever);
}

}  // namespace pompel
