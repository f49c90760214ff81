// Full screen under a window manager (openbox): F11 and Alt+Enter fill the
// screen with the picture at the largest whole scale, centred on black, the
// pointer's rows measured from the picture; Esc keeps its meaning; and the
// window comes back at its size.

#include "game_on_xvfb.h"

namespace pompel::e2e {
namespace {

// 1280 x 1024 holds the picture twice over (848 rows), centred at (384, 88).
constexpr int screen_width = 1280;
constexpr int screen_height = 1024;
constexpr int full_scale = 2;
constexpr int left = (screen_width - 256 * full_scale) / 2;
constexpr int top = (screen_height - 424 * full_scale) / 2;

class FullScreen : public GameOnXvfb {
protected:
    void SetUp() override {
        SessionSetup setup;
        setup.screen = "1280x1024x24";
        setup.window_manager = true;
        launch(setup);
        title_ = expect_fresh_title();
        ASSERT_GE(title_, 0);
    }

    void wait_for_size(int width, int height) {
        const bool sized = poll_until(
            [&] {
                const Placement p = game().placement();
                return p.width == width && p.height == height;
            },
            screen_timeout);
        const Placement p = game().placement();
        ASSERT_TRUE(sized) << "the client area is " << p.width << " x " << p.height << ", not " << width << " x "
                           << height;
    }

    // The whole screen: black, and the picture at (left, top), each pixel a
    // 2 x 2 block, showing `expected`.
    bool shows_centred(const testing::Image& expected) {
        const std::optional<testing::Image> shot = game().window_shot();
        if (!shot || shot->width != screen_width || shot->height != screen_height) return false;
        const testing::Image big = upscale(expected, full_scale);
        const auto at = [](const testing::Image& image, int x, int y) {
            return image.pixels[static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) +
                                static_cast<std::size_t>(x)] |
                   0xFF000000u;
        };
        for (int y = 0; y < screen_height; ++y) {
            for (int x = 0; x < screen_width; ++x) {
                const bool inside = x >= left && x < left + big.width && y >= top && y < top + big.height;
                if (at(*shot, x, y) != (inside ? at(big, x - left, y - top) : 0xFF000000u)) return false;
            }
        }
        return true;
    }

    // The picture as the full screen shows it, brought back to image pixels.
    std::optional<testing::Image> picture() {
        const std::optional<testing::Image> shot = game().window_shot();
        if (!shot || shot->width != screen_width || shot->height != screen_height) return std::nullopt;
        testing::Image cut = upscale(fresh_titles()[0], full_scale);
        for (int y = 0; y < cut.height; ++y) {
            for (int x = 0; x < cut.width; ++x) {
                cut.pixels[static_cast<std::size_t>(y * cut.width + x)] =
                    shot->pixels[static_cast<std::size_t>((y + top) * shot->width + x + left)];
            }
        }
        return downsample(cut, full_scale);
    }

    void wait_for_picture(const std::function<bool(const testing::Image&)>& wanted, const std::string& what) {
        std::optional<testing::Image> seen;
        const bool shown = poll_until([&] { return (seen = picture()) && wanted(*seen); }, screen_timeout);
        ASSERT_TRUE(shown) << "the full screen never showed " << what;
    }

    int title_ = -1;
};

TEST_F(FullScreen, F11FillsTheScreenAndGivesTheWindowBack) {
    game().tap(Key::f11);
    wait_for_size(screen_width, screen_height);
    const testing::Image& title = fresh_titles()[static_cast<std::size_t>(title_)];
    EXPECT_TRUE(poll_until([&] { return shows_centred(title); }, screen_timeout))
        << "the title is not shown at scale 2, centred on black";

    // The handle follows the pointer over the picture's rows, and clamps
    // above and below it as it does in the window.
    game().tap(Key::space);
    wait_for_picture(screen::play_field, "the play field after Space");
    struct Case {
        int screen_row;
        int handle;
    };
    constexpr Case cases[] = {
        {top + 250 * full_scale, 250}, {top + 251 * full_scale + 1, 251}, {top + 300 * full_scale, 300},
        {5, 172}, {screen_height - 5, 383},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.screen_row);
        game().pointer_to_window_row(c.screen_row, PointerMove::xtest);
        wait_for_picture([&](const testing::Image& s) { return screen::air_column_top(s) == c.handle; },
                         "the air column's top at image row " + std::to_string(c.handle));
    }

    // Esc leaves the shift, not full screen.
    game().tap(Key::escape);
    EXPECT_TRUE(poll_until([&] { return shows_centred(title); }, screen_timeout))
        << "Esc did not bring back the title in full screen";

    game().tap(Key::f11);
    wait_for_size(256, 424);
    expect_screen(title, "the title in the window again");
}

TEST_F(FullScreen, AltEnterToo) {
    game().press(Key::alt);
    game().tap(Key::enter);
    game().release(Key::alt);
    wait_for_size(screen_width, screen_height);
    game().press(Key::alt);
    game().tap(Key::enter);
    game().release(Key::alt);
    wait_for_size(256, 424);
}

}  // namespace
}  // namespace pompel::e2e
