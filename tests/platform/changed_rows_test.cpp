// Which rows of the image changed since it was last presented: bands of
// rows, near ones merged, found by comparing only where either image was
// drawn on since it was last cleared, or whole rows when the two were
// cleared with different colours; and the same found while copying what
// differs onto the image as shown.

#include <gtest/gtest.h>

#include <vector>

#include "platform/changed_rows.h"
#include "support/by_case_name.h"

namespace pompel {
namespace {

constexpr std::uint32_t black = 0xFF000000u;
constexpr std::uint32_t white = 0xFFFFFFFFu;

// An image cleared with one colour, and its ink map.
struct Drawn {
    Drawn(int across, int down, std::uint32_t cleared)
        : width(across), pixels(static_cast<std::size_t>(across * down), cleared),
          ink{cleared, std::vector<std::uint16_t>(static_cast<std::size_t>(down), 0)} {}
    void draw(int x, int y, std::uint32_t colour) {
        pixels[static_cast<std::size_t>(y * width + x)] = colour;
        ink.mark(y, x);
    }
    InkedImage image() const { return {pixels.data(), &ink}; }
    int width;
    std::vector<std::uint32_t> pixels;
    InkMap ink;
};

struct BandsCase {
    const char* name;
    std::vector<int> rows_touched;  // rows in which one pixel differs
    std::vector<RowBand> bands;
};

void PrintTo(const BandsCase& c, std::ostream* out) { *out << c.name; }

class ChangedRows : public ::testing::TestWithParam<BandsCase> {};

TEST_P(ChangedRows, BandsCoverEveryChangedRowAndMergeNearOnes) {
    constexpr int width = 40;
    constexpr int height = 40;
    const BandsCase& c = GetParam();
    const Drawn before(width, height, black);
    Drawn now(width, height, black);
    for (const int row : c.rows_touched) {
        // A different pixel at each end of the row in turn: the whole row
        // is looked at, not only its start.
        now.draw(row % 2 == 0 ? 0 : width - 1, row, white);
    }
    EXPECT_EQ(changed_rows(now.image(), before.image(), width, height), c.bands);
}

TEST_P(ChangedRows, CopyingFindsTheSameBandsAndLeavesTheShownImageUpToDate) {
    constexpr int width = 40;
    constexpr int height = 40;
    const BandsCase& c = GetParam();
    Drawn shown(width, height, black);
    Drawn now(width, height, black);
    for (const int row : c.rows_touched) now.draw(row % 2 == 0 ? 0 : width - 1, row, white);
    EXPECT_EQ(copy_changed_rows(now.image(), shown.pixels.data(), shown.ink, width, height), c.bands);
    EXPECT_EQ(shown.pixels, now.pixels);
    // Up to date, it has nothing more to copy.
    EXPECT_TRUE(copy_changed_rows(now.image(), shown.pixels.data(), now.ink, width, height).empty());
}

static_assert(band_merge_gap == 8, "the cases below place rows around a gap of 8");

INSTANTIATE_TEST_SUITE_P(
    Cases, ChangedRows,
    ::testing::Values(BandsCase{"Nothing", {}, {}}, BandsCase{"TheFirstRow", {0}, {{0, 1}}},
                      BandsCase{"TheLastRow", {39}, {{39, 40}}},
                      BandsCase{"ARunOfRows", {10, 11, 12}, {{10, 13}}},
                      BandsCase{"CloseRowsMerge", {10, 17}, {{10, 18}}},
                      BandsCase{"RowsAGapApartStaySeparate", {10, 19}, {{10, 11}, {19, 20}}},
                      BandsCase{"EveryRow", {0, 5, 10, 15, 20, 25, 30, 35, 39}, {{0, 40}}},
                      BandsCase{"TopAndBottom", {0, 1, 38, 39}, {{0, 2}, {38, 40}}}),
    pompel::testing::ByCaseName());

// One row of 256 pixels, 16 blocks: where a difference lies, which blocks
// each image has drawn on, and whether the row counts as changed.
TEST(ChangedRows, ComparesWhereEitherImageWasDrawnOn) {
    constexpr int width = 256;
    struct Case {
        const char* what;
        std::vector<int> drawn_now;     // x of pixels drawn on since clearing, each the same colour as before
        std::vector<int> drawn_before;
        int differs_at;                 // x of a pixel that differs, or -1
        std::uint32_t cleared_before;
        bool changed;
    };
    // Every block of the row but the 13th (x 192 to 207).
    std::vector<int> all_but_block_12;
    for (int x = 0; x < width; ++x)
        if (x / 16 != 12) all_but_block_12.push_back(x);
    const std::vector<Case> cases = {
        {"in a block drawn on now", {100}, {}, 100, black, true},
        {"in a block drawn on before only, as Cls leaves it", {}, {100}, 100, black, true},
        {"at the end of a run of blocks", {16, 32, 48}, {}, 63, black, true},
        {"in a block after a gap", {0, 40}, {}, 47, black, true},
        {"in the last pixel", {}, {255}, 255, black, true},
        {"where neither drew, which a Cls with the same colour cannot leave", {0}, {0}, 200, black, false},
        // Drawn black all over but for one block, which is still white.
        {"where neither drew, when the two were cleared with different colours", {}, all_but_block_12, -1, white,
         true},
        {"nowhere, with the same drawn over alike", all_but_block_12, all_but_block_12, -1, black, false},
    };
    for (const Case& c : cases) {
        Drawn before(width, 1, c.cleared_before);
        Drawn now(width, 1, black);
        for (const int x : c.drawn_now) now.draw(x, 0, before.pixels[static_cast<std::size_t>(x)]);
        for (const int x : c.drawn_before) before.draw(x, 0, black);
        if (c.differs_at >= 0) now.pixels[static_cast<std::size_t>(c.differs_at)] = 0xFF123456u;
        EXPECT_EQ(changed_rows(now.image(), before.image(), width, 1).size(), c.changed ? 1u : 0u) << c.what;
        // Copying the changes finds the same, and afterwards a changed row
        // is alike in the two: each stretch that differed was copied,
        // whoever drew on it.
        EXPECT_EQ(copy_changed_rows(now.image(), before.pixels.data(), before.ink, width, 1).size(),
                  c.changed ? 1u : 0u)
            << c.what;
        if (c.changed) {
            EXPECT_EQ(before.pixels, now.pixels) << c.what;
        }
    }
}

// Only what differs is written: a pixel that differs where neither image
// was drawn on, which a Cls with the same colour cannot leave, stays as it
// is, while each differing stretch drawn on in either is copied whole.
TEST(ChangedRows, CopiesOnlyTheStretchesThatDiffer) {
    constexpr int width = 256;
    Drawn shown(width, 2, black);
    Drawn now(width, 2, black);
    now.draw(20, 0, white);          // block 1, drawn on now
    shown.draw(70, 0, white);        // block 4, drawn on before only
    now.draw(130, 1, black);         // block 8 on the second row: drawn on, yet alike
    shown.pixels[200] = 0xFF123456u;  // block 12, drawn on by neither
    const std::vector<RowBand> bands = copy_changed_rows(now.image(), shown.pixels.data(), shown.ink, width, 2);
    EXPECT_EQ(bands, (std::vector<RowBand>{{0, 1}}));
    std::vector<std::uint32_t> expected = now.pixels;
    expected[200] = 0xFF123456u;
    EXPECT_EQ(shown.pixels, expected);
}

}  // namespace
}  // namespace pompel
