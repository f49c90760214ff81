#include "platform/web/web_platform.h"

#include <cmath>
#include <cstdlib>
#include <optional>

#include "platform/beep_tone.h"
#include "platform/key_codes.h"
#include "platform/pad_map.h"
#include "platform/pointer_rows.h"
#include "platform/web/canvas_pixels.h"
#include "platform/random_unit.h"

namespace pompel {

namespace {

// The buttons of the Gamepad API's standard layout, by their indices.
constexpr PadButtonName<std::int32_t> standard_buttons[] = {
    {0, PadButton::a},
    {1, PadButton::b},
    {8, PadButton::back},
    {9, PadButton::start},
};
constexpr std::int32_t standard_right_trigger = 7;  // a button, with a value from 0 to 1
constexpr std::int32_t standard_left_stick_y = 1;   // an axis, -1 up to 1 down

// The page's event as the keyboard takes it; empty for a button the game
// does not know.
std::optional<KeyEvent> key_event(const page::Event& event) {
    switch (event.kind) {
        case page::EventKind::key_down: return KeyEvent::down(event.key_code, event.repeat != 0);
        case page::EventKind::key_up: return KeyEvent::up(event.key_code);
        case page::EventKind::focus_lost: return KeyEvent::focus_lost();
        case page::EventKind::pad_down:
        case page::EventKind::pad_up: {
            const std::optional<std::int32_t> key = pad_key_of(standard_buttons, event.key_code);
            if (!key) return std::nullopt;
            return event.kind == page::EventKind::pad_down ? KeyEvent::down(*key, false, pad_source(event.pad))
                                                           : KeyEvent::up(*key, pad_source(event.pad));
        }
        case page::EventKind::pad_gone: return KeyEvent::source_gone(pad_source(event.pad));
        case page::EventKind::focus_gained:
        case page::EventKind::click:
        case page::EventKind::none: break;
    }
    // A browser does not say which keys are held when the focus comes back.
    return KeyEvent::focus_gained(std::nullopt);
}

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

double WebPlatform::pointer_client_y() {
    pads_.clear();
    page::PadValues values;
    for (std::int32_t slot = 0; page::pompel_pad(slot, standard_right_trigger, standard_left_stick_y, &values) != 0;
         ++slot) {
        if (std::isfinite(values.button) && std::isfinite(values.axis))
            pads_.push_back({pad_source(values.pad), values.button, values.axis});
    }
    return handle_.row(pointer_row(), pads_);
}

double WebPlatform::pointer_row() {
    page::PointerPlace place;
    // Until the pointer is seen, the handle rests as if it were below.
    if (page::pompel_pointer(&place) == 0 || !(place.scale > 0)) return Surface::height;
    const double row = picture_row_of(place.offset, place.scale);
    return std::isfinite(row) ? row : Surface::height;
}

void WebPlatform::beep() {
    page::pompel_beep(beep_tone::pitch_hz, beep_tone::length_s, beep_tone::fade_s, beep_tone::loudness);
}

void WebPlatform::randomize() { random_.seed(page::pompel_seed()); }

float WebPlatform::next_random() {
    return unit_float(random_());
}

void WebPlatform::close_window() {
    // A page cannot close its own tab. It shows the shop closed instead,
    // until a Space let go there (as the keyboard counts releases) or a
    // click opens it again: this process then ends, and the page starts
    // the next run as a fresh one.
    page::pompel_close_shop();
    closed_ = true;
    run();
}

void WebPlatform::terminate() {
    // The page takes the end of the process as the closed shop opened
    // again, and starts the next run afresh.
    std::_Exit(0);
}

void WebPlatform::handle(const page::Event& event) {
    if (event.kind == page::EventKind::none) return;
    if (event.kind == page::EventKind::click) {
        if (closed_) terminate();
        return;
    }
    const std::optional<KeyEvent> key = key_event(event);
    if (!key) return;
    const std::optional<std::int32_t> released = keyboard_.take(*key);
    if (!released) return;
    if (closed_) {
        if (*released == key_space) terminate();
    } else if (sink_) {
        sink_->key_released(*released);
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
    if (!shown_ || !schedule_.due(surface_)) return;
    if (schedule_.whole()) {
        to_canvas_pixels(surface_.pixels(), rgba_.data(), rgba_.size());
    } else {
        update_canvas_pixels(surface_.pixels(), surface_.ink(), converted_ink_, rgba_.data(), Surface::width,
                             Surface::height);
    }
    converted_ink_ = surface_.ink();
    page::pompel_present(reinterpret_cast<const std::uint8_t*>(rgba_.data()), Surface::width, Surface::height);
    schedule_.presented(surface_);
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
