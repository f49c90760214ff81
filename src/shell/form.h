#pragma once
// The game window: start-up, the title screen, the keys that move between
// screens, the farewell and the close request.

#include <cstdint>

#include "platform/platform.h"
#include "form_state.h"
#include "shift/shift_observer.h"

namespace pompel {

// The window's caption; the halves are parted by an ideographic space.
inline constexpr const char* caption = "ぽこりん　ぺたらん";
inline constexpr int client_width = 256;
inline constexpr int client_height = 424;
// The face the layouts are measured in; the platform finds a Japanese
// fixed-pitch face that stands for it.
inline constexpr const char* font_name = "ＭＳ ゴシック";

class Form : public EventSink {
public:
    explicit Form(Platform& platform, ShiftObserver* observer = nullptr);

    // Sets the window up, picks the bicycle and shows the title.
    void load();
    // Draws the title screen and makes it the current screen.
    void title();

    void key_released(std::int32_t key_code) override;
    void close_requested() override;

    const FormState& form_state() const { return form_; }
    // Who watches the next shifts frame by frame; null for no one.
    void set_observer(ShiftObserver* observer) { observer_ = observer; }

private:
    void farewell();

    Platform& platform_;
    ShiftObserver* observer_;
    FormState form_;
};

}  // namespace pompel
