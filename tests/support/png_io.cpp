#include "support/png_io.h"

#include <png.h>

#include "png_writer.h"

namespace pompel::testing {

bool write_png(const std::string& path, const Image& image) {
    return write_rgb_png(path, image.width, image.height, image.pixels);
}

std::optional<Image> read_png(const std::string& path) {
    png_image img{};
    img.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&img, path.c_str())) return std::nullopt;
    img.format = PNG_FORMAT_BGRA;  // little-endian 0xAARRGGBB words
    Image image;
    image.width = static_cast<int>(img.width);
    image.height = static_cast<int>(img.height);
    image.pixels.resize(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
    if (!png_image_finish_read(&img, nullptr, image.pixels.data(), 0, nullptr)) {
        png_image_free(&img);
        return std::nullopt;
    }
    return image;
}

Image diff_image(const Image& expected, const Image& actual) {
    Image diff{actual.width, actual.height, actual.pixels};
    for (std::size_t i = 0; i < diff.pixels.size(); ++i) {
        const bool same = i < expected.pixels.size() && expected.pixels[i] == actual.pixels[i];
        const std::uint32_t p = actual.pixels[i];
        diff.pixels[i] = same ? 0xFF000000u | ((p >> 2) & 0x3F3F3F) : 0xFFFF00FFu;
    }
    return diff;
}

}  // namespace pompel::testing
