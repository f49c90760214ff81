#pragma once
// Which rows of the retained image changed since it was last shown, so that
// only those are copied to the window and sent to the display.

#include <cstdint>
#include <cstring>
#include <vector>

namespace pompel {

struct RowBand {
    int top = 0;     // first changed row
    int bottom = 0;  // one past the last
    friend bool operator==(const RowBand&, const RowBand&) = default;
};

// Two bands closer than this are sent as one: each band is a request of its
// own to the display, and a few unchanged rows cost less than a request.
inline constexpr int band_merge_gap = 8;

// The bands of rows in which `now` differs from `before`, top to bottom; both
// images are `width` pixels across and `height` rows down.
inline std::vector<RowBand> changed_rows(const std::uint32_t* now, const std::uint32_t* before, int width,
                                         int height) {
    std::vector<RowBand> bands;
    const std::size_t row_bytes = static_cast<std::size_t>(width) * sizeof(std::uint32_t);
    for (int y = 0; y < height; ++y) {
        const std::size_t offset = static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
        if (std::memcmp(now + offset, before + offset, row_bytes) == 0) continue;
        if (!bands.empty() && y - bands.back().bottom < band_merge_gap) {
            bands.back().bottom = y + 1;
        } else {
            bands.push_back({y, y + 1});
        }
    }
    return bands;
}

}  // namespace pompel
