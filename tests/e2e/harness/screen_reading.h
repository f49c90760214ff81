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

// The top-left `width` x `height` pixels, or as many of them as there are.
testing::Image top_left(const testing::Image& image, int width, int height);

// Each pixel repeated n times across and down (nearest-neighbour).
testing::Image upscale(const testing::Image& image, int n);
// Every n-th pixel across and down: a scaled window back to image pixels.
testing::Image downsample(const testing::Image& image, int n);

}  // namespace pompel::e2e
