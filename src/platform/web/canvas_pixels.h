#pragma once
// The retained image's pixels as a canvas takes them: bytes red, green,
// blue, alpha in memory. WebAssembly's memory is little-endian, so each
// pixel is one 32-bit word 0xAABBGGRR, made from 0xAARRGGBB by swapping
// red and blue, a whole pixel at a time.

#include <algorithm>
#include <bit>
#include <cstddef>
#include <cstdint>

#include "image/ink_map.h"

namespace pompel {

constexpr std::uint32_t canvas_pixel(std::uint32_t argb) {
    // Opaque whatever the image holds: the canvas would blend anything less.
    return 0xFF000000u | (argb & 0x0000FF00u) | ((argb >> 16) & 0xFFu) | ((argb & 0xFFu) << 16);
}

inline void to_canvas_pixels(const std::uint32_t* argb, std::uint32_t* rgba, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) rgba[i] = canvas_pixel(argb[i]);
}

// Brings `rgba`, the canvas's copy of an image whose ink map was `before`,
// up to date with the image `argb` of ink map `now`, both `width` across
// and `height` down: only blocks drawn on in either can differ, unless the
// two were cleared with different colours.
inline void update_canvas_pixels(const std::uint32_t* argb, const InkMap& now, const InkMap& before,
                                 std::uint32_t* rgba, int width, int height) {
    const auto w = static_cast<std::size_t>(width);
    if (now.cleared != before.cleared) {
        to_canvas_pixels(argb, rgba, w * static_cast<std::size_t>(height));
        return;
    }
    for (std::size_t y = 0; y < static_cast<std::size_t>(height); ++y) {
        for (unsigned blocks = now.rows[y] | before.rows[y]; blocks != 0; blocks &= blocks - 1) {
            const auto x = static_cast<std::size_t>(std::countr_zero(blocks) * InkMap::block_width);
            const std::size_t n = std::min<std::size_t>(InkMap::block_width, w - x);
            to_canvas_pixels(argb + y * w + x, rgba + y * w + x, n);
        }
    }
}

}  // namespace pompel
