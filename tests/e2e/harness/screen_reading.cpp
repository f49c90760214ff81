#include "screen_reading.h"

#include <algorithm>
#include <cstddef>

namespace pompel::e2e {

namespace {

std::size_t index_of(const testing::Image& image, int x, int y) {
    return static_cast<std::size_t>(y) * static_cast<std::size_t>(image.width) + static_cast<std::size_t>(x);
}

bool inside(const testing::Image& image, int x, int y) {
    return x >= 0 && y >= 0 && x < image.width && y < image.height;
}

}  // namespace

Colour colour_at(const testing::Image& image, int x, int y) {
    if (!inside(image, x, y)) return {};
    return Colour::from_argb(image.pixels[index_of(image, x, y)]);
}

std::optional<int> topmost_row(const testing::Image& image, int x, int from_y, int to_y, Colour colour) {
    for (int y = from_y; y <= to_y; ++y)
        if (inside(image, x, y) && colour_at(image, x, y) == colour) return y;
    return std::nullopt;
}

bool same_region(const testing::Image& a, const testing::Image& b, Box area) {
    for (int y = area.top; y <= area.bottom; ++y)
        for (int x = area.left; x <= area.right; ++x)
            if (colour_at(a, x, y) != colour_at(b, x, y)) return false;
    return true;
}

testing::Image region(const testing::Image& image, int left, int top, int width, int height) {
    left = std::clamp(left, 0, image.width);
    top = std::clamp(top, 0, image.height);
    testing::Image out{std::min(width, image.width - left), std::min(height, image.height - top), {}};
    out.pixels.reserve(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
    for (int y = 0; y < out.height; ++y) {
        const auto row = image.pixels.begin() + static_cast<std::ptrdiff_t>(index_of(image, left, top + y));
        out.pixels.insert(out.pixels.end(), row, row + out.width);
    }
    return out;
}

testing::Image top_left(const testing::Image& image, int width, int height) {
    return region(image, 0, 0, width, height);
}

std::optional<Point> find_within(const testing::Image& image, const testing::Image& part) {
    const auto row_at = [](const testing::Image& i, int x, int y) {
        return i.pixels.begin() + static_cast<std::ptrdiff_t>(index_of(i, x, y));
    };
    for (int top = 0; top + part.height <= image.height; ++top) {
        for (int left = 0; left + part.width <= image.width; ++left) {
            bool same = true;
            for (int y = 0; same && y < part.height; ++y)
                same = std::equal(row_at(part, 0, y), row_at(part, 0, y) + part.width, row_at(image, left, top + y));
            if (same) return Point{left, top};
        }
    }
    return std::nullopt;
}

testing::Image upscale(const testing::Image& image, int n) {
    testing::Image out{image.width * n, image.height * n, {}};
    out.pixels.reserve(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) out.pixels.push_back(image.pixels[index_of(image, x / n, y / n)]);
    return out;
}

testing::Image downsample(const testing::Image& image, int n) {
    testing::Image out{image.width / n, image.height / n, {}};
    out.pixels.reserve(static_cast<std::size_t>(out.width) * static_cast<std::size_t>(out.height));
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) out.pixels.push_back(image.pixels[index_of(image, x * n, y * n)]);
    return out;
}

}  // namespace pompel::e2e
