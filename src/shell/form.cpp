#include "shell/form.h"

#include "shell/farewell.h"
#include "shell/title_picture.h"
#include "shift/game_main.h"

namespace pompel {

Form::Form(Platform& platform, ShiftObserver* observer) : platform_(platform), observer_(observer) {}

void Form::load() {
    platform_.set_caption(caption);
    // The platform sizes the client area itself, so no border arithmetic is
    // needed to make it exactly this large.
    platform_.set_client_size(client_width, client_height);
    Surface& surface = platform_.surface();
    surface.BackColor = Colour{0, 0, 0};
    surface.FontName = font_name;

    platform_.randomize();
    const auto pick = static_cast<int>(platform_.next_random() * 2.0f);
    if (pick == 0) {  // r below 0.5: frame B; otherwise frame A
        form_.bike_shape = frame_table_b;
    } else {
        form_.bike_shape = frame_table_a;
    }

    platform_.show();
    form_.high_score = 0;
    title();
}

void Form::title() {
    form_.state = ScreenState::title;
    ++form_.titles_shown;
    draw_title(platform_.surface(), form_.high_score, form_.bike_shape);
}

void Form::key_released(std::int32_t key_code) {
    const bool space = key_code == key_space;
    const bool escape = key_code == key_escape;
    if (!space && !escape) return;

    switch (form_.state) {
        case ScreenState::title:
            if (space) {
                // The whole shift runs here, handling further keys from
                // inside its waits.
                game_main(platform_, form_, observer_);
                if (form_.state == ScreenState::quit) title();
            } else {
                farewell();
            }
            break;
        case ScreenState::play:
            if (escape) form_.state = ScreenState::quit;
            break;
        case ScreenState::over:
            if (space) title();
            break;
        case ScreenState::quit:
        case ScreenState::exit:
            break;
    }
}

void Form::close_requested() { platform_.terminate(); }

void Form::farewell() {
    form_.state = ScreenState::exit;
    draw_farewell(platform_.surface());
    wait(platform_, platform_.tick(), farewell_layout::shown_ms);
    platform_.close_window();
}

}  // namespace pompel
