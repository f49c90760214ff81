// The game's entry in a browser page. The page's script makes a fresh
// instance of this module for each run, puts the glyph atlas into its
// memory and calls pompel_start, which loads the form and dispatches until
// the game ends the process. Whenever the game waits, the stack is unwound
// into the Asyncify buffer below and later rewound (see web/game.js). The
// game's news in words goes to the page as it happens, for its screen
// reader.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <span>
#include <utility>

#include "platform/key_codes.h"
#include "platform/web/web_glyphs.h"
#include "platform/web/web_platform.h"
#include "shell/form.h"
#include "shift/shift_news.h"

namespace {

// Room for the saved stack of a suspended wait: the frames from the start
// through a Space handler, the shift, its wait and dispatch, with their
// locals. A few kilobytes; the rest is margin.
constexpr std::size_t asyncify_buffer_size = 64 * 1024;
alignas(16) std::uint8_t asyncify_buffer[asyncify_buffer_size];

void tell_page(const pompel::News& news) {
    pompel::page::pompel_tell(static_cast<std::int32_t>(news.kind), news.count, news.figure, news.takings);
}

// Stands between the page's events and the form to tell the news: the
// shift's, which watches every frame, and the title's each time the form
// has drawn it again, which may be after any key.
class NewsDesk final : public pompel::EventSink {
public:
    explicit NewsDesk(pompel::Form& form) : form_(form) { form.set_observer(&news_); }

    void key_released(std::int32_t key_code) override {
        form_.key_released(key_code);
        tell_a_new_title();
    }
    void close_requested() override { form_.close_requested(); }

    void tell_a_new_title() {
        const pompel::FormState& state = form_.form_state();
        if (state.titles_shown == titles_told_) return;
        titles_told_ = state.titles_shown;
        news_.title_shown(state.high_score);
    }

private:
    pompel::Form& form_;
    pompel::ShiftNews news_{tell_page};
    std::uint32_t titles_told_ = 0;
};

}  // namespace

extern "C" {

__attribute__((export_name("pompel_asyncify_buffer"))) std::uint8_t* pompel_asyncify_buffer() {
    return asyncify_buffer;
}

__attribute__((export_name("pompel_asyncify_buffer_size"))) std::uint32_t pompel_asyncify_buffer_size() {
    return asyncify_buffer_size;
}

// The codes of the game's keys, which the page puts on its key events.
__attribute__((export_name("pompel_key_escape"))) std::int32_t pompel_key_escape() { return pompel::key_escape; }
__attribute__((export_name("pompel_key_space"))) std::int32_t pompel_key_space() { return pompel::key_space; }
__attribute__((export_name("pompel_key_x"))) std::int32_t pompel_key_x() { return pompel::key_x; }
__attribute__((export_name("pompel_key_z"))) std::int32_t pompel_key_z() { return pompel::key_z; }

// Room for the atlas's bytes, which the page copies in before the start.
__attribute__((export_name("pompel_reserve"))) void* pompel_reserve(std::size_t bytes) {
    return std::malloc(bytes);
}

// Runs the game; returns only if the atlas cannot be read.
__attribute__((export_name("pompel_start"))) std::int32_t pompel_start(const std::uint8_t* atlas,
                                                                        std::size_t size) {
    std::optional<pompel::AtlasGlyphSource> parsed = pompel::AtlasGlyphSource::parse({atlas, size});
    if (!parsed) return 1;
    pompel::WebGlyphs glyphs(std::move(*parsed));
    pompel::WebPlatform platform(glyphs.glyphs);
    pompel::Form form(platform);
    NewsDesk desk(form);
    platform.set_event_sink(desk);
    form.load();
    desk.tell_a_new_title();
    platform.run();
}

}  // extern "C"
