#pragma once
// The seam in a browser page. The page's script queues the player's input
// and owns the canvas; this side keeps the seam's rules: key polls with
// their press memory, releases delivered to the form from inside dispatch,
// the image presented when it changed, and sleeping through the page's one
// suspending call rather than returning to it between frames.

#include <array>
#include <cstdint>
#include <random>
#include <vector>

#include "image/glyph_source.h"
#include "platform/platform.h"
#include "platform/web/page_imports.h"

namespace pompel {

class WebPlatform final : public Platform {
public:
    explicit WebPlatform(GlyphSource& glyphs);

    Surface& surface() override { return surface_; }
    void set_event_sink(EventSink& sink) override { sink_ = &sink; }
    void set_caption(const std::string& utf8) override;
    // The canvas's backing store is the retained image's own size.
    void set_client_size(int, int) override {}
    void show() override { shown_ = true; }
    std::uint32_t tick() override;
    bool poll_key(PolledKey key) override;
    double pointer_client_y() override { return page::pompel_pointer_y(); }
    void dispatch(std::uint32_t timeout_ms) override;
    void beep() override;
    void randomize() override;
    float next_random() override;
    void close_window() override;
    [[noreturn]] void terminate() override;

    // Dispatches forever: the idle loop between screens.
    [[noreturn]] void run();

private:
    // Hands every queued event to its handler; true if there was one.
    bool deliver_queued();
    void handle(const page::Event& event);
    void present();

    Surface surface_;
    EventSink* sink_ = nullptr;
    bool shown_ = false;
    // Per polled key: down now, and pressed since its last poll.
    std::array<bool, 2> held_{};
    std::array<bool, 2> pressed_since_poll_{};
    std::uint64_t presented_version_ = 0;
    bool presented_once_ = false;
    std::vector<std::uint32_t> rgba_;  // the image as the canvas takes it, a word a pixel
    InkMap converted_ink_;             // the ink map of the image rgba_ holds
    std::mt19937 random_;
};

}  // namespace pompel
