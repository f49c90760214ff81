// The window's scale without --scale: as the desktop says in the X
// resources of the test's own Xvfb (Xft.dpi), as far as the screen holds
// it, and --scale, 1 included, before either.

#include "game_on_xvfb.h"
#include "support/by_case_name.h"

namespace pompel::e2e {
namespace {

struct ScaleCase {
    const char* name;
    const char* resources;  // the screen's RESOURCE_MANAGER
    std::vector<std::string> args;
    const char* screen;
    int scale;  // the window's, width and height
};

void PrintTo(const ScaleCase& c, std::ostream* out) { *out << c.name; }

class DesktopScale : public GameOnXvfb, public ::testing::WithParamInterface<ScaleCase> {};

TEST_P(DesktopScale, TheWindowTakesTheDesktopsScaleWhereTheScreenHoldsIt) {
    const ScaleCase& c = GetParam();
    SessionSetup setup;
    setup.args = c.args;
    setup.scale = c.scale;
    setup.screen = c.screen;
    setup.x_resources = c.resources;
    launch(setup);
    const Placement client = game().placement();
    EXPECT_EQ(client.width, 256 * c.scale);
    EXPECT_EQ(client.height, 424 * c.scale);
    const int title = expect_fresh_title();
    ASSERT_GE(title, 0);
    EXPECT_EQ(game().window_shot(), upscale(fresh_titles()[static_cast<std::size_t>(title)], c.scale));

    // The pointer's rows follow the scale.
    open_shop();
    game().pointer_to_window_row(250 * c.scale + c.scale - 1, PointerMove::xtest);
    wait_for([](const testing::Image& s) { return screen::air_column_top(s) == 250; },
             "the air column's top at image row 250");
}

INSTANTIATE_TEST_SUITE_P(
    Table, DesktopScale,
    ::testing::Values(
        ScaleCase{"At96Dpi", "Xft.dpi:\t96\n", {}, "1280x1024x24", 1},
        ScaleCase{"At192Dpi", "Xft.antialias:\t1\nXft.dpi:\t192\nXft.hinting:\t1\n", {}, "1280x1024x24", 2},
        ScaleCase{"At144DpiHalvesUp", "Xft.dpi:\t144\n", {}, "1280x1024x24", 2},
        ScaleCase{"Scale1WinsAt192Dpi", "Xft.dpi:\t192\n", {"--scale", "1"}, "1280x1024x24", 1},
        ScaleCase{"At192DpiOnA600RowScreen", "Xft.dpi:\t192\n", {}, "800x600x24", 1}),
    pompel::testing::ByCaseName());

}  // namespace
}  // namespace pompel::e2e
