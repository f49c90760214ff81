// The 16-colour palette the layouts name by number.

#include <gtest/gtest.h>

#include "image/colour.h"

namespace pompel {
namespace {

// Checks the sixteen palette entries against a table in number order, then how three of them
// convert to and from 32-bit pixels.
TEST(Palette, HoldsTheStandardSixteenColours) {
    constexpr Colour expected[16] = {
        {0, 0, 0},     {0, 0, 128},   {0, 128, 0},   {0, 128, 128},   {128, 0, 0},   {128, 0, 128},
        {128, 128, 0}, {192, 192, 192}, {128, 128, 128}, {0, 0, 255}, {0, 255, 0},   {0, 255, 255},
        {255, 0, 0},   {255, 0, 255}, {255, 255, 0}, {255, 255, 255},
    };
    for (int n = 0; n < 16; ++n) {
        const Colour c = palette_colour(n);
        EXPECT_EQ(c, expected[n]) << "colour " << n << " is (" << int{c.r} << ", " << int{c.g} << ", "
                                  << int{c.b} << ")";
    }
}

TEST(Palette, PixelsAreOpaqueRgb) {
    // Alpha is the top byte, then red, green and blue. Pure blue and pure red together would
    // expose swapped channels.
    EXPECT_EQ(palette_colour(9).argb(), 0xFF0000FFu);
    EXPECT_EQ(palette_colour(12).argb(), 0xFFFF0000u);
    EXPECT_EQ(Colour::from_argb(0xFF808000u), palette_colour(6));
}

}  // namespace
}  // namespace pompel
