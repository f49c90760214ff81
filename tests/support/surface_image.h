#pragma once
// The retained image as an Image, to compare or to save.

#include "image/surface.h"
#include "support/png_io.h"

namespace pompel::testing {

inline Image snapshot(const Surface& surface) {
    Image image{Surface::width, Surface::height, {}};
    image.pixels.assign(surface.pixels(), surface.pixels() + Surface::width * Surface::height);
    return image;
}

}  // namespace pompel::testing
