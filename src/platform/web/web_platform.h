#pragma once
// The seam in a browser page. The page's script queues the player's input
// as the browser reports it and owns the canvas; this side keeps the seam's
// rules: the keyboard's (which releases count, the polls, the focus, the
// gamepads' buttons by the standard layout's map), which hand moves the handle,
// releases delivered to the form from inside dispatch, the image presented
// when it changed, and sleeping through the page's one suspending call
// rather than returning to it between frames.

#include <cstdint>
#include <random>
#include <vector>

#include "image/glyph_source.h"
#include "image/ink_map.h"
#include "platform/handle_source.h"
#include "platform/keyboard.h"
#include "platform/platform.h"
#include "platform/present_schedule.h"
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
    bool poll_key(PolledKey key) override { return keyboard_.poll(key); }
    double pointer_client_y() override;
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
    // The picture row of the pointer alone.
    double pointer_row();
    void handle(const page::Event& event);
    void present();

    Surface surface_;
    EventSink* sink_ = nullptr;
    bool shown_ = false;
    Keyboard keyboard_;
    HandleSource handle_;
    std::vector<PadAxes> pads_;  // the pads as last read, kept for its room
    PresentSchedule schedule_;
    std::vector<std::uint32_t> rgba_;  // the image as the canvas takes it, a word a pixel
    InkMap converted_ink_;             // the ink map of the image rgba_ holds
    std::mt19937 random_;
    bool closed_ = false;  // the window has closed: the page shows the shop closed
};

}  // namespace pompel
