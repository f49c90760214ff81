// Where the window goes: centred where it fits its screen's usable area,
// and at that area's edge, frame and all, along a way it does not.

#include <gtest/gtest.h>

#include <optional>

#include "platform/desktop/window_placement.h"

namespace pompel {
namespace {

TEST(WindowPlacement, ALargerWindowKeepsItsFrameAndTopOnTheScreen) {
    struct Case {
        const char* what;
        ScreenArea usable;
        int width, height;
        FrameSizes frame;
        std::optional<ClientOrigin> origin;
    };
    const Case cases[] = {
        {"fits: SDL centres it", {0, 0, 1024, 768}, 256, 424, {}, std::nullopt},
        {"fits with its frame", {0, 0, 1024, 768}, 256, 424, {2, 24, 2, 2}, std::nullopt},
        {"larger both ways", {0, 0, 200, 300}, 256, 424, {}, ClientOrigin{0, 0}},
        {"scale 4 on 640 x 480", {0, 0, 640, 480}, 1024, 1696, {}, ClientOrigin{0, 0}},
        {"too tall only: centred across", {0, 0, 1024, 400}, 256, 424, {}, ClientOrigin{384, 0}},
        {"too wide only: centred down", {0, 0, 200, 768}, 256, 424, {}, ClientOrigin{0, 172}},
        {"the frame goes on the screen, the client below and right of it",
         {0, 0, 640, 480}, 1024, 1696, {3, 28, 3, 3}, ClientOrigin{3, 28}},
        {"the client fits, but not with its title bar", {0, 0, 1024, 430}, 256, 424, {2, 24, 2, 2},
         ClientOrigin{384, 24}},
        {"a usable area below a top panel and beside a dock", {64, 32, 576, 448}, 1024, 1696, {}, ClientOrigin{64, 32}},
    };
    for (const Case& c : cases) {
        const std::optional<ClientOrigin> got = client_origin(c.usable, c.width, c.height, c.frame);
        ASSERT_EQ(got.has_value(), c.origin.has_value()) << c.what;
        if (!got) continue;
        EXPECT_EQ(got->x, c.origin->x) << c.what;
        EXPECT_EQ(got->y, c.origin->y) << c.what;
    }
}

}  // namespace
}  // namespace pompel
