// A window made smaller than the picture, as a window manager that ignores
// the size hints can make it, or a tool when no window manager runs: the game
// keeps running and shows the part of the picture that fits, and it draws the
// whole picture again when the window gets its size back.

#include <thread>

#include "game_on_xvfb.h"
#include "support/artifacts.h"

namespace pompel::e2e {
namespace {

using testing::Image;

// The picture's size, in image pixels.
constexpr int picture_width = 256;
constexpr int picture_height = 424;

// The two clocks of a shift, the only parts of its picture that change while
// a bicycle waits at the pump and nobody touches anything.
constexpr Box seconds_left{18, 260, 100, 279};
constexpr Box frame_rate{224, 410, 255, 423};
// Where the handle waits, low enough that moving it to the bottom of its
// reach and back changes only rows that none of the shrunk windows shows.
constexpr int parking_row = 376;
// The pump's base, in the picture's last rows.
constexpr Box pump_base{115, 408, 178, 423};


// `seen` shows the top-left part of `whole`, the clocks apart.
bool shows_part_of(const Image& seen, const Image& whole) {
    if (seen.width > whole.width || seen.height > whole.height) return false;
    for (int y = 0; y < seen.height; ++y)
        for (int x = 0; x < seen.width; ++x)
            if (!seconds_left.contains(x, y) && !frame_rate.contains(x, y) &&
                colour_at(seen, x, y) != colour_at(whole, x, y))
                return false;
    return true;
}

struct Size {
    int width;  // in window pixels
    int height;
};

class ShrunkWindow : public GameOnXvfb {
protected:
    void launch_at(int scale) {
        // A screen that holds the whole window at either scale, also when it
        // is made wider from where it stands, so that the X server can read
        // back all of it.
        launch({{"--scale", std::to_string(scale)}, scale, "1600x1024x24", {}, -1, {}});
    }

    // Resizes the window and waits for the X server to have the new size.
    void resize_to(Size size) {
        resize_window(game().display(), game().window(), size.width, size.height);
        const bool resized = poll_until(
            [&] {
                const Placement p = game().placement();
                return p.width == size.width && p.height == size.height;
            },
            screen_timeout);
        ASSERT_TRUE(resized) << "the window did not take the size " << size.width << " x " << size.height;
    }
    void restore() { resize_to({picture_width * game().scale(), picture_height * game().scale()}); }

    // The part of the picture the window shows, in image pixels.
    std::optional<Image> picture_part() {
        std::optional<Image> shot = game().shot();
        if (shot) shot = top_left(*shot, picture_width, picture_height);
        return shot;
    }

    // Waits for a shot that `wanted` accepts, and fails at once, with what
    // the game said, if the game ends.
    void await(const std::function<bool(const Image&)>& wanted, const std::string& what) {
        std::optional<Image> last;
        const bool shown = poll_until(
            [&] {
                if (!game().game().running()) return true;
                last = picture_part();
                return last && wanted(*last);
            },
            screen_timeout);
        ASSERT_TRUE(game().game().running())
            << "the game ended, waiting for " << what << "; it said: " << game().game().stderr_text();
        if (shown) return;
        if (last) testing::keep_image(*last, "actual");
        FAIL() << "the window never showed " << what;
    }
    // Waits until the window shows the top-left part of `whole` that fits
    // in it, the clocks apart.
    void expect_part_of(const Image& whole, const std::string& what) {
        await([&](const Image& s) { return shows_part_of(s, whole); }, what);
        if (HasFatalFailure()) testing::keep_image(whole, "whole");
    }

    // Moves the handle to the bottom of its reach and back to the parking
    // row. Only rows below every shrunk window change, and a window that
    // cannot show them must not be sent them. The game reads the pointer
    // once a frame: each place is held for three.
    void stir_below_the_window() {
        for (int row : {screen::handle_bottom, parking_row}) {
            game().pointer_to_row(row, PointerMove::xtest);
            std::this_thread::sleep_for(milliseconds(200));
        }
    }
};

// One game per scale, its shift shrunk to each size in turn: a bicycle waits
// at the pump, so the picture is still but for its two clocks.
TEST_F(ShrunkWindow, DuringAShiftTheGameKeepsPlayingAndShowsWhatFits) {
    struct Case {
        int scale;
        std::vector<Size> sizes;
    };
    const Case cases[] = {
        {1, {{256, 300}, {100, 80}}},
        {2, {{1000, 700}, {512, 600}, {100, 80}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE("scale " + std::to_string(c.scale));
        launch_at(c.scale);
        ASSERT_GE(expect_fresh_title(), 0);
        open_shop();
        game().pointer_to_row(parking_row, PointerMove::xtest);
        // A shot may fall between the updates of one frame: the reference is
        // one that the next frames show again.
        std::optional<Image> previous;
        const Image before = wait_for(
            [&](const Image& s) {
                const bool settled = screen::tyre_kind_at_pump(s).has_value() &&
                                     screen::air_column_top(s) == parking_row && previous &&
                                     shows_part_of(s, *previous);
                previous = s;
                return settled;
            },
            "a still picture with a bicycle at the pump and the handle at its parking row", screen_timeout,
            milliseconds(100));
        for (const Size size : c.sizes) {
            SCOPED_TRACE("shrunk to " + std::to_string(size.width) + " x " + std::to_string(size.height));
            ASSERT_NO_FATAL_FAILURE(resize_to(size));
            ASSERT_NO_FATAL_FAILURE(expect_part_of(before, "its part of the picture"));
            stir_below_the_window();
            ASSERT_NO_FATAL_FAILURE(expect_part_of(before, "its part after the handle moved below it"));
            // Where the seconds show, they go on counting down.
            if (size.height / c.scale > seconds_left.bottom) {
                ASSERT_NO_FATAL_FAILURE(await([&](const Image& s) { return !same_region(s, before, seconds_left); },
                                              "the seconds counting down"));
            }
            ASSERT_NO_FATAL_FAILURE(restore());
            ASSERT_NO_FATAL_FAILURE(await(
                [&](const Image& s) { return s.height == picture_height && shows_part_of(s, before); },
                "the whole picture again"));
        }
        game().close();
        expect_clean_exit();
    }
}

// The title is still, so what comes back after the window grows again has
// been drawn anew, not merely left over. Then the shop opens in a window
// too small for any of the shift's picture but its corner.
TEST_F(ShrunkWindow, OnTheTitleTheGameShowsWhatFitsAndOpensTheShop) {
    launch_at(1);
    const int title = expect_fresh_title();
    ASSERT_GE(title, 0);
    const Image& fresh = fresh_titles()[static_cast<std::size_t>(title)];
    const Size small{100, 80};
    ASSERT_NO_FATAL_FAILURE(resize_to(small));
    ASSERT_NO_FATAL_FAILURE(expect_part_of(fresh, "the title's corner"));
    ASSERT_NO_FATAL_FAILURE(restore());
    ASSERT_NO_FATAL_FAILURE(await([&](const Image& s) { return s == fresh; }, "the whole title again"));

    ASSERT_NO_FATAL_FAILURE(resize_to(small));
    ASSERT_NO_FATAL_FAILURE(expect_part_of(fresh, "the title's corner again"));
    game().tap(Key::space);
    ASSERT_NO_FATAL_FAILURE(
        await([&](const Image& s) { return !shows_part_of(s, fresh); }, "the shift's corner in place of the title's"));
    // A second of the shift in the small window: the clock and the bicycle
    // rolling in change rows that it cannot show.
    std::this_thread::sleep_for(milliseconds(1000));
    ASSERT_NO_FATAL_FAILURE(restore());
    ASSERT_NO_FATAL_FAILURE(await(
        [](const Image& s) {
            return screen::play_field(s) && any_pixel(s, pump_base, screen::air_blue) &&
                   screen::tyre_kind_at_pump(s).has_value();
        },
        "the whole play field, down to the pump's base, with a bicycle at the pump"));
    game().tap(Key::escape);
    expect_screen(fresh, "the title after Esc");
}

}  // namespace
}  // namespace pompel::e2e
