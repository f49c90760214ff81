#pragma once
// Colours of the retained image: (red, green, blue) triples and the classic
// 16-colour palette that the layouts name by number.

#include <array>
#include <cstdint>

namespace pompel {

struct Colour {
    std::uint8_t r = 0;  // red, 0 to 255
    std::uint8_t g = 0;  // green, 0 to 255
    std::uint8_t b = 0;  // blue, 0 to 255

    constexpr bool operator==(const Colour&) const = default;

    // The pixel as the retained image stores it: 0xAARRGGBB, opaque.
    constexpr std::uint32_t argb() const {
        return 0xFF000000u | (std::uint32_t{r} << 16) | (std::uint32_t{g} << 8) | b;
    }
    static constexpr Colour from_argb(std::uint32_t p) {
        return {static_cast<std::uint8_t>(p >> 16), static_cast<std::uint8_t>(p >> 8),
                static_cast<std::uint8_t>(p)};
    }
};

// The standard 16-colour palette, indexed by colour number.
inline constexpr std::array<Colour, 16> palette = {{
    {0, 0, 0},        //  0 black
    {0, 0, 128},      //  1 blue
    {0, 128, 0},      //  2 green
    {0, 128, 128},    //  3 cyan
    {128, 0, 0},      //  4 red: the pump's handle hub
    {128, 0, 128},    //  5 magenta
    {128, 128, 0},    //  6 brown
    {192, 192, 192},  //  7 light grey: rims, pump foot
    {128, 128, 128},  //  8 dark grey: tyres, piston rod
    {0, 0, 255},      //  9 light blue: air column, pump base
    {0, 255, 0},      // 10 light green: the pressure bar
    {0, 255, 255},    // 11 light cyan
    {255, 0, 0},      // 12 light red: handle bar, stroke, target mark
    {255, 0, 255},    // 13 light magenta
    {255, 255, 0},    // 14 yellow
    {255, 255, 255},  // 15 bright white: frames and outlines
}};

// Palette colour by number; numbers outside 0..15 wrap, as only 16 exist.
constexpr Colour palette_colour(int number) {
    return palette[static_cast<std::size_t>(number & 15)];
}

}  // namespace pompel
