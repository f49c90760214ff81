#pragma once
// Writing pixels as a PNG file: the icons that the package installs and the
// page shows, and the pictures the tests leave behind.

#include <cstdint>
#include <span>
#include <string>

namespace pompel {

// Writes width x height pixels, 0xAARRGGBB row by row, as an 8-bit RGB PNG;
// the alpha byte is dropped. False when the file cannot be written, or when
// the pixels do not fill the size.
bool write_rgb_png(const std::string& path, int width, int height, std::span<const std::uint32_t> pixels);

}  // namespace pompel
