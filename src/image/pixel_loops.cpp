#include "image/pixel_loops.h"

#include "image/text_composer.h"

namespace pompel {

void or_rows(std::uint8_t* dst, std::ptrdiff_t dst_stride, const std::uint8_t* src, std::ptrdiff_t src_stride,
             std::ptrdiff_t width, std::ptrdiff_t height) {
    for (std::ptrdiff_t y = 0; y < height; ++y, dst += dst_stride, src += src_stride)
        for (std::ptrdiff_t x = 0; x < width; ++x) dst[x] |= src[x];
}

void unpack_bits(std::span<const std::uint8_t> packed, std::span<std::uint8_t> pixels) {
    for (std::size_t k = 0; k < pixels.size(); ++k)
        pixels[k] = static_cast<std::uint8_t>((unsigned{packed[k / 8]} >> (k % 8)) & 1u);
}

void find_ink_runs(TextImage& image) {
    for (int y = 0; y < image.height; ++y) {
        const std::uint8_t* row = image.mask.data() + static_cast<std::ptrdiff_t>(y) * image.width;
        int x = 0;
        while (x < image.width) {
            if (!row[x]) {
                ++x;
                continue;
            }
            const int start = x;
            while (x < image.width && row[x]) ++x;
            image.runs.push_back({y, start, x - start});
        }
    }
}

}  // namespace pompel
