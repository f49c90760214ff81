#pragma once
// Which rows of the retained image changed since it was last shown, so that
// only those are copied to the window and sent to the display.

#include <algorithm>
#include <bit>
#include <cstdint>
#include <cstring>
#include <vector>

#include "image/ink_map.h"

namespace pompel {

struct RowBand {
    int top = 0;     // first changed row
    int bottom = 0;  // one past the last
    friend bool operator==(const RowBand&, const RowBand&) = default;
};

// Two bands closer than this are sent as one: each band is a request of its
// own to the display, and a few unchanged rows cost less than a request.
inline constexpr int band_merge_gap = 8;

// An image as the presenter compares it: its pixels, `width` across, and
// where they may differ from the colour it was last cleared with.
struct InkedImage {
    const std::uint32_t* pixels = nullptr;
    const InkMap* ink = nullptr;
};

namespace changed_rows_detail {

// Whether row y of the two differs. Two images cleared with one colour can
// differ only in blocks drawn on in either; each run of those blocks is
// compared at once.
inline bool row_differs(const InkedImage& now, const InkedImage& before, int width, int y) {
    const std::size_t offset = static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
    const std::uint32_t* a = now.pixels + offset;
    const std::uint32_t* b = before.pixels + offset;
    if (now.ink->cleared != before.ink->cleared) return std::memcmp(a, b, static_cast<std::size_t>(width) * 4) != 0;
    unsigned blocks = now.ink->rows[static_cast<std::size_t>(y)] | before.ink->rows[static_cast<std::size_t>(y)];
    while (blocks != 0) {
        const int first = std::countr_zero(blocks);
        const int run = std::countr_one(blocks >> first);
        blocks &= ~(((1u << run) - 1) << first);
        const int from = first * InkMap::block_width;
        const int to = std::min(width, (first + run) * InkMap::block_width);
        if (std::memcmp(a + from, b + from, static_cast<std::size_t>(to - from) * 4) != 0) return true;
    }
    return false;
}

}  // namespace changed_rows_detail

// The bands of rows in which `now` differs from `before`, top to bottom; both
// images are `width` pixels across and `height` rows down.
inline std::vector<RowBand> changed_rows(const InkedImage& now, const InkedImage& before, int width, int height) {
    std::vector<RowBand> bands;
    for (int y = 0; y < height; ++y) {
        if (!changed_rows_detail::row_differs(now, before, width, y)) continue;
        if (!bands.empty() && y - bands.back().bottom < band_merge_gap) {
            bands.back().bottom = y + 1;
        } else {
            bands.push_back({y, y + 1});
        }
    }
    return bands;
}

}  // namespace pompel
