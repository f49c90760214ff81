// The browser's copy of the image: each pixel's bytes in memory are red,
// green, blue and an opaque alpha, as a canvas's ImageData wants them.
// WebAssembly's memory is little-endian, as this test's machine must be.

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cstring>
#include <vector>

#include "image/colour.h"
#include "platform/web/canvas_pixels.h"
#include "image/surface.h"
#include "support/shared_font.h"

namespace pompel {
namespace {

TEST(CanvasPixels, AreRedGreenBlueOpaqueInMemory) {
    static_assert(std::endian::native == std::endian::little, "the bytes are checked as WebAssembly lays them out");
    struct Case {
        std::uint32_t argb;
        std::array<std::uint8_t, 4> bytes;
    };
    const Case cases[] = {
        {palette_colour(12).argb(), {255, 0, 0, 255}},   // red
        {palette_colour(10).argb(), {0, 255, 0, 255}},   // green
        {palette_colour(9).argb(), {0, 0, 255, 255}},    // blue
        {Colour{1, 2, 3}.argb(), {1, 2, 3, 255}},         // every channel in its place
        {0x00A0B0C0u, {0xA0, 0xB0, 0xC0, 255}},           // opaque whatever the alpha byte held
    };
    std::vector<std::uint32_t> image;
    for (const Case& c : cases) image.push_back(c.argb);
    std::vector<std::uint32_t> canvas(image.size());
    to_canvas_pixels(image.data(), canvas.data(), image.size());
    for (std::size_t i = 0; i < image.size(); ++i) {
        std::array<std::uint8_t, 4> bytes{};
        std::memcpy(bytes.data(), &canvas[i], 4);
        EXPECT_EQ(bytes, cases[i].bytes) << "pixel " << std::hex << cases[i].argb;
    }
}

// The canvas's copy kept up to date a frame at a time, converting only
// where either frame drew, ends up as a whole conversion would make it.
TEST(CanvasPixels, UpdatesLeaveTheCopyAsAWholeConversionWould) {
    using Frame = void (*)(Surface&);
    const std::vector<std::pair<const char*, Frame>> frames = {
        {"a first frame", [](Surface& s) { s.Line(10, 10, to(200, 100), palette_colour(12), Shape::filled_box); }},
        {"the box moved: where it was is background again",
         [](Surface& s) { s.Line(40, 300, step(30, 30), palette_colour(10), Shape::filled_box); }},
        {"drawn over the right edge", [](Surface& s) { s.Line(250, 0, to(300, 423), palette_colour(9), Shape::filled_box); }},
        {"nothing drawn", [](Surface&) {}},
        {"cleared in another colour", [](Surface& s) {
             s.BackColor = palette_colour(7);
             s.Cls();
             s.Line(0, 0, to(5, 5), palette_colour(0), Shape::box);
         }},
    };
    Surface surface(testing::shared_glyphs());
    constexpr std::size_t count = std::size_t{Surface::width} * Surface::height;
    std::vector<std::uint32_t> kept(count);
    to_canvas_pixels(surface.pixels(), kept.data(), count);
    InkMap kept_ink = surface.ink();
    for (const auto& [what, draw] : frames) {
        surface.Cls();
        draw(surface);
        update_canvas_pixels(surface.pixels(), surface.ink(), kept_ink, kept.data(), Surface::width, Surface::height);
        kept_ink = surface.ink();
        std::vector<std::uint32_t> whole(count);
        to_canvas_pixels(surface.pixels(), whole.data(), count);
        EXPECT_TRUE(kept == whole) << "after " << what;
    }
}

}  // namespace
}  // namespace pompel
