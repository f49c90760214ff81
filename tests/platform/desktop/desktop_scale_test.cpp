// The window's scale where the player gave none: what the desktop asks for
// (GDK_SCALE, else Xft.dpi), then as large as the screen's usable area
// holds; and the picture in full screen.

#include <gtest/gtest.h>

#include <optional>

#include "platform/desktop/desktop_scale.h"

namespace pompel {
namespace {

TEST(DesktopScale, GdkScaleElseXftDpiToTheNearestWholeNumberHalvesUp) {
    struct Case {
        const char* gdk_scale;
        std::optional<double> dpi;
        int scale;
    };
    const Case cases[] = {
        {nullptr, std::nullopt, 1},
        {nullptr, 96, 1},
        {nullptr, 120, 1},   // 125 %
        {nullptr, 143, 1},   // just under 150 %
        {nullptr, 144, 2},   // 150 %: halves up
        {nullptr, 192, 2},   // 200 %
        {nullptr, 240, 3},   // 250 %
        {nullptr, 288, 3},   // 300 %
        {nullptr, 48, 1},    // less than 1 is 1
        {nullptr, 0, 1},
        {nullptr, -96, 1},
        {"2", 96, 2},        // GDK_SCALE wins over the resources
        {"1", 192, 1},
        {"3", std::nullopt, 3},
        {"2.5", std::nullopt, 2},  // GTK takes the whole number in front
        {"0", 192, 1},       // and 1 for anything less or else
        {"x", 192, 1},
        {"", 192, 1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(desktop_scale(c.gdk_scale, c.dpi), c.scale)
            << "GDK_SCALE " << (c.gdk_scale ? c.gdk_scale : "unset") << ", Xft.dpi " << c.dpi.value_or(-1);
    }
}

TEST(DesktopScale, TheLargestWholeScaleTheUsableAreaHolds) {
    struct Case {
        int wanted, width, height, scale;
    };
    constexpr Case cases[] = {
        {1, 1920, 1080, 1}, {2, 1920, 1080, 2}, {3, 1920, 1080, 2},  // 3 x 424 rows do not fit in 1080
        {2, 800, 600, 1},   {2, 512, 848, 2},   {2, 511, 848, 1},    {2, 512, 847, 1},
        {3, 2880, 1800, 3}, {4, 2880, 1800, 4}, {5, 2880, 1800, 4},
        {2, 200, 300, 1},  // not even 1 fits: 1, placed as the window's placement says
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fitting_scale(c.wanted, c.width, c.height), c.scale)
            << c.wanted << " wanted in " << c.width << " x " << c.height;
    }
}

TEST(DesktopScale, FullScreenCentresThePictureAtTheLargestWholeScale) {
    struct Case {
        int width, height;
        PicturePlace place;
    };
    constexpr Case cases[] = {
        {1280, 1024, {384, 88, 2}}, {1920, 1080, {704, 116, 2}}, {3840, 2160, {1280, 20, 5}},
        {1024, 768, {384, 172, 1}}, {800, 600, {272, 88, 1}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(full_screen_place(c.width, c.height), c.place) << c.width << " x " << c.height;
}

}  // namespace
}  // namespace pompel
