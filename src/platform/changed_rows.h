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

// The stretches of row y in which two images may differ, as [from, to)
// pixel ranges: the whole row when they were cleared with different
// colours, else each run of blocks drawn on in either. Calls
// stretch(from, to) for each until it returns true; true when one did.
template <typename Stretch>
bool any_stretch(const InkMap& now, const InkMap& before, int width, int y, Stretch stretch) {
    if (now.cleared != before.cleared) return stretch(0, width);
    unsigned blocks = now.rows[static_cast<std::size_t>(y)] | before.rows[static_cast<std::size_t>(y)];
    while (blocks != 0) {
        const int first = std::countr_zero(blocks);
        const int run = std::countr_one(blocks >> first);
        blocks &= ~(((1u << run) - 1) << first);
        if (stretch(first * InkMap::block_width, std::min(width, (first + run) * InkMap::block_width))) return true;
    }
    return false;
}

// Whether row y of the two differs. Two images cleared with one colour can
// differ only in blocks drawn on in either; each run of those blocks is
// compared at once.
inline bool row_differs(const InkedImage& now, const InkedImage& before, int width, int y) {
    const std::size_t offset = static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
    const std::uint32_t* a = now.pixels + offset;
    const std::uint32_t* b = before.pixels + offset;
    return any_stretch(*now.ink, *before.ink, width, y, [&](int from, int to) {
        return std::memcmp(a + from, b + from, static_cast<std::size_t>(to - from) * 4) != 0;
    });
}

// Copies each stretch of row y in which `shown` differs from `now` onto
// `shown`; true when there was one.
inline bool copy_row_changes(const InkedImage& now, std::uint32_t* shown, const InkMap& shown_ink, int width, int y) {
    const std::size_t offset = static_cast<std::size_t>(y) * static_cast<std::size_t>(width);
    const std::uint32_t* a = now.pixels + offset;
    std::uint32_t* b = shown + offset;
    bool changed = false;
    any_stretch(*now.ink, shown_ink, width, y, [&](int from, int to) {
        const std::size_t bytes = static_cast<std::size_t>(to - from) * 4;
        if (std::memcmp(a + from, b + from, bytes) != 0) {
            std::memcpy(b + from, a + from, bytes);
            changed = true;
        }
        return false;
    });
    return changed;
}

// The bands of the rows 0 to height - 1 for which row_changed(y) is true,
// top to bottom: a changed row joins the last band when that ends close
// above it.
template <typename RowChanged>
std::vector<RowBand> bands_of(int height, RowChanged row_changed) {
    std::vector<RowBand> bands;
    for (int y = 0; y < height; ++y) {
        if (!row_changed(y)) continue;
        if (!bands.empty() && y - bands.back().bottom < band_merge_gap) {
            bands.back().bottom = y + 1;
        } else {
            bands.push_back({y, y + 1});
        }
    }
    return bands;
}

}  // namespace changed_rows_detail

// The bands of rows in which `now` differs from `before`, top to bottom; both
// images are `width` pixels across and `height` rows down.
inline std::vector<RowBand> changed_rows(const InkedImage& now, const InkedImage& before, int width, int height) {
    return changed_rows_detail::bands_of(
        height, [&](int y) { return changed_rows_detail::row_differs(now, before, width, y); });
}

// Brings `shown`, the image as last shown and cleared as `shown_ink` says,
// up to `now`, and returns the bands of rows that changed, as changed_rows
// finds them. Each stretch that differs is copied as soon as it is found,
// while it is still in the cache from the comparison, and nothing else:
// where neither image was drawn on, the two are alike already.
inline std::vector<RowBand> copy_changed_rows(const InkedImage& now, std::uint32_t* shown, const InkMap& shown_ink,
                                              int width, int height) {
    return changed_rows_detail::bands_of(
        height, [&](int y) { return changed_rows_detail::copy_row_changes(now, shown, shown_ink, width, y); });
}

}  // namespace pompel
