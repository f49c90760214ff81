#pragma once
// Where an image may differ from the plain colour it was last cleared with:
// for each row, one bit for each block of 16 pixels across that something
// was drawn on since. Outside those blocks every pixel is that colour, so a
// clear need refill only the blocks drawn on, and two images cleared alike
// can differ only in blocks drawn on in either of them.

#include <algorithm>
#include <cstdint>
#include <vector>

namespace pompel {

struct InkMap {
    static constexpr int block_width = 16;
    static constexpr int max_width = 16 * block_width;  // one bit a block in 16 bits

    std::uint32_t cleared = 0;        // the colour the image was last cleared with
    std::vector<std::uint16_t> rows;  // a mask of blocks drawn on, for each row

    // Marks pixels x_from to x_to (both included, inside the image) of row y.
    void mark(long y, long x_from, long x_to) {
        const auto first = static_cast<unsigned>(x_from / block_width);
        const auto last = static_cast<unsigned>(x_to / block_width);
        rows[static_cast<std::size_t>(y)] |= static_cast<std::uint16_t>((2u << last) - (1u << first));
    }
    void mark(long y, long x) { rows[static_cast<std::size_t>(y)] |= static_cast<std::uint16_t>(1u << (x / block_width)); }
    void clear(std::uint32_t colour) {
        cleared = colour;
        std::fill(rows.begin(), rows.end(), std::uint16_t{0});
    }
};

}  // namespace pompel
