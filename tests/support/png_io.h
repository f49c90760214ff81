#pragma once
// Reading and writing RGB images as PNG files, for golden images, failure
// reports and the README's screenshots.

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace pompel::testing {

struct Image {
    int width = 0;
    int height = 0;
    std::vector<std::uint32_t> pixels;  // 0xAARRGGBB, row by row
    bool operator==(const Image&) const = default;
};

bool write_png(const std::string& path, const Image& image);
std::optional<Image> read_png(const std::string& path);

// Where two images differ: white where equal pixels are dimmed to a quarter,
// differing pixels in magenta.
Image diff_image(const Image& expected, const Image& actual);

}  // namespace pompel::testing
