#pragma once
// Looking at screenshots: pixels by colour, regions, and scaling between
// the window's pixels and the image's.

#include <optional>

#include "image/colour.h"
#include "support/pixel_search.h"
#include "support/png_io.h"

namespace pompel::e2e {

using testing::any_pixel;
using testing::Box;

Colour colour_at(const testing::Image& image, int x, int y);
// The smallest y in [from_y, to_y] where column x has the colour.
std::optional<int> topmost_row(const testing::Image& image, int x, int from_y, int to_y, Colour colour);
bool same_region(const testing::Image& a, const testing::Image& b, Box area);

// The `width` x `height` pixels from (left, top), or as many of them as
// there are; and those from the top-left corner.
testing::Image region(const testing::Image& image, int left, int top, int width, int height);
testing::Image top_left(const testing::Image& image, int width, int height);

struct Point {
    int x, y;
};
// Where `part` lies within `image`, pixel for pixel: its top-left corner.
std::optional<Point> find_within(const testing::Image& image, const testing::Image& part);

// Each pixel repeated n times across and down (nearest-neighbour).
testing::Image upscale(const testing::Image& image, int n);
// Every n-th pixel across and down: a scaled window back to image pixels.
testing::Image downsample(const testing::Image& image, int n);

}  // namespace pompel::e2e
