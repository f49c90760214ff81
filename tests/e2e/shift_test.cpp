// Playing real shifts: the handle follows the pointer, gripping pumps air,
// Z hands back, too much air bursts the tyre, and a whole shift ends with
// the banner and a higher score on the title.

#include <algorithm>
#include <filesystem>

#include "game_on_xvfb.h"
#include "run_once.h"
#include "support/by_case_name.h"
#include "support/shared_font.h"

namespace pompel::e2e {
namespace {

using screen::handle_bottom;
using screen::handle_top;

// The bar of a stroke of `travel` pixels: p = floor(travel / 5) percent.
int bar_top_after(int travel) { return screen::gauge_floor - travel / 5; }

class Shift : public GameOnXvfb {
protected:
    // Starts the game, opens the shop and waits for the first customer.
    // Returns the wish, and which title the run showed.
    struct Arrival {
        int title = -1;
        int tyre_kind = -1;
    };
    Arrival start_and_wait_for_customer(const SessionSetup& setup = {}) {
        launch(setup);
        Arrival a;
        a.title = expect_fresh_title();
        open_shop();
        const testing::Image shot = wait_for([](const testing::Image& s) { return screen::tyre_kind_at_pump(s).has_value(); },
                                             "a bicycle at the pump");
        a.tyre_kind = screen::tyre_kind_at_pump(shot).value_or(-1);
        return a;
    }

    // The handle, not gripped, to a row; waits until the air column shows it.
    void handle_to(int row, PointerMove how = PointerMove::xtest) {
        game().pointer_to_row(row, how);
        const int expected = std::clamp(row, handle_top, handle_bottom);
        wait_for([&](const testing::Image& s) { return screen::air_column_top(s) == expected; },
                 "the air column's top at row " + std::to_string(expected));
    }
    void grip() {
        game().press(Key::grip_x);
        wait_for(screen::grip_shown, "the grip arrow");
    }
    void let_go() {
        game().release(Key::grip_x);
        wait_for([](const testing::Image& s) { return !screen::grip_shown(s); }, "the grip arrow gone");
    }
    // One stroke from the top to the bottom with X held; waits for the gauge.
    void pump_down(int travel_so_far) {
        handle_to(handle_top);
        grip();
        game().pointer_to_row(handle_bottom, PointerMove::xtest);
        const int expected = bar_top_after(travel_so_far + handle_bottom - handle_top);
        wait_for([&](const testing::Image& s) { return screen::gauge_bar_top(s) == expected; },
                 "the gauge bar's top at row " + std::to_string(expected));
        let_go();
    }
};

TEST_F(Shift, TheAirColumnFollowsThePointerMovedEitherWay) {
    launch();
    ASSERT_GE(expect_fresh_title(), 0);
    open_shop();
    struct Case {
        PointerMove how;
        int row;  // client row of the pointer
        const char* what;
    };
    // The handle is the pointer's row, held to 172..383.
    const Case cases[] = {
        {PointerMove::xtest, 250, "moved"},
        {PointerMove::warp, 300, "warped"},
        {PointerMove::xtest, handle_top, "moved to the top of the reach"},
        {PointerMove::warp, handle_bottom, "warped to the bottom of the reach"},
        {PointerMove::xtest, 100, "moved above the reach"},
        {PointerMove::warp, 410, "warped below the reach"},
        {PointerMove::xtest, -40, "moved above the window"},
        {PointerMove::warp, 500, "warped below the window"},
        {PointerMove::warp, 201, "warped back into the reach"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.what) + " to row " + std::to_string(c.row));
        handle_to(c.row, c.how);
    }
}

TEST_F(Shift, PumpingPastTheLimitBurstsTheTyre) {
    const Arrival arrival = start_and_wait_for_customer();
    ASSERT_GE(arrival.title, 0);
    ASSERT_GE(arrival.tyre_kind, 0);
    const int stroke = handle_bottom - handle_top;
    pump_down(0);
    pump_down(stroke);
    // The third stroke takes 422 to 633 pixels of travel, past 550.
    handle_to(handle_top);
    grip();
    game().pointer_to_row(handle_bottom, PointerMove::xtest);
    wait_for([](const testing::Image& s) { return any_pixel(s, screen::bang_word, screen::light_red); },
             "the bang word");
    game().release(Key::grip_x);
    game().tap(Key::escape);
    expect_screen(fresh_titles()[static_cast<std::size_t>(arrival.title)], "the title after Esc");
}

TEST_F(Shift, AWholeShiftEndsWithTheBannerAndRaisesTheHighScore) {
    const Arrival arrival = start_and_wait_for_customer();
    ASSERT_GE(arrival.title, 0);
    ASSERT_GE(arrival.tyre_kind, 0);

    // One stroke, then Z: the count goes from 000000 to 000001.
    const testing::Image before = *game().shot();
    const int travel = handle_bottom - handle_top;
    pump_down(0);
    game().tap(Key::hand_back_z);
    wait_for([&](const testing::Image& s) { return !same_region(s, before, screen::count_digits); },
             "the count changed after Z");

    wait_for([](const testing::Image& s) { return any_pixel(s, screen::banner, screen::banner_yellow); },
             "the closing banner", milliseconds(150000), milliseconds(100));
    // 899 waits of more than 66 ms each lie between Space and the banner.
    EXPECT_GT(elapsed_ms(shop_opened()), 899 * 66.0);

    const TitleWithScore expected = title_after_one_sale(arrival.title, arrival.tyre_kind, travel);
    game().tap(Key::space);
    expect_screen(expected.image, "the title with a high score of " + std::to_string(expected.high_score));
}

// A package upgrade may remove or truncate the font under a running game.
// The shift still ends with its banner and the run keeps its best score:
// the game has read the file whole at the start, and never reads it again.
struct FontAway {
    const char* name;
    void (*away)(const std::filesystem::path& file);
};

class FontGoesAway : public Shift, public ::testing::WithParamInterface<FontAway> {};

TEST_P(FontGoesAway, ThreeSecondsIntoAShift) {
    // The game's only font is a copy that the test may take away, found
    // through a fontconfig of the test's own.
    const TempDir dir;
    std::filesystem::create_directory(dir.path() + "/fonts");
    const std::filesystem::path copy = dir.path() + "/fonts/font.ttf";
    std::filesystem::copy_file(testing::shared_font().font_path(), copy);
    SessionSetup setup;
    setup.env["FONTCONFIG_FILE"] =
        dir.write("fonts.conf", "<?xml version=\"1.0\"?><fontconfig><dir>" + dir.path() + "/fonts</dir><cachedir>" +
                                    dir.path() + "/cache</cachedir></fontconfig>\n");

    const Arrival arrival = start_and_wait_for_customer(setup);
    ASSERT_GE(arrival.title, 0);
    ASSERT_GE(arrival.tyre_kind, 0);
    const testing::Image before = *game().shot();
    pump_down(0);
    game().tap(Key::hand_back_z);
    wait_for([&](const testing::Image& s) { return !same_region(s, before, screen::count_digits); },
             "the count changed after Z");
    std::this_thread::sleep_until(shop_opened() + milliseconds(3000));
    GetParam().away(copy);

    wait_for([](const testing::Image& s) { return any_pixel(s, screen::banner, screen::banner_yellow); },
             "the closing banner", milliseconds(150000), milliseconds(100));
    const TitleWithScore expected = title_after_one_sale(arrival.title, arrival.tyre_kind, handle_bottom - handle_top);
    game().tap(Key::space);
    expect_screen(expected.image, "the title with a high score of " + std::to_string(expected.high_score));
    game().tap(Key::escape);
    expect_clean_exit();
}

INSTANTIATE_TEST_SUITE_P(
    Cases, FontGoesAway,
    ::testing::Values(FontAway{"Removed", [](const std::filesystem::path& f) { std::filesystem::remove(f); }},
                      FontAway{"Truncated", [](const std::filesystem::path& f) { std::filesystem::resize_file(f, 0); }}),
    testing::ByCaseName());

}  // namespace
}  // namespace pompel::e2e
