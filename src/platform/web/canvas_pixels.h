#pragma once
// The retained image's pixels as a canvas takes them: bytes red, green,
// blue, alpha in memory. WebAssembly's memory is little-endian, so each
// pixel is one 32-bit word 0xAABBGGRR, made from 0xAARRGGBB by swapping
// red and blue, a whole pixel at a time.

#include <cstddef>
#include <cstdint>

namespace pompel {

constexpr std::uint32_t canvas_pixel(std::uint32_t argb) {
    // Opaque whatever the image holds: the canvas would blend anything less.
    return 0xFF000000u | (argb & 0x0000FF00u) | ((argb >> 16) & 0xFFu) | ((argb & 0xFFu) << 16);
}

inline void to_canvas_pixels(const std::uint32_t* argb, std::uint32_t* rgba, std::size_t count) {
    for (std::size_t i = 0; i < count; ++i) rgba[i] = canvas_pixel(argb[i]);
}

}  // namespace pompel
