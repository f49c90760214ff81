// Which rows of the image changed since it was last presented.

#include <gtest/gtest.h>

#include <vector>

#include "platform/changed_rows.h"

namespace pompel {
namespace {

constexpr int width = 5;
constexpr int height = 40;

struct ChangedRowsCase {
    const char* name;
    std::vector<int> rows_touched;  // rows in which one pixel differs
    std::vector<RowBand> bands;
};

void PrintTo(const ChangedRowsCase& c, std::ostream* out) { *out << c.name; }

class ChangedRows : public ::testing::TestWithParam<ChangedRowsCase> {};

TEST_P(ChangedRows, BandsCoverEveryChangedRowAndMergeNearOnes) {
    const ChangedRowsCase& c = GetParam();
    const std::vector<std::uint32_t> before(width * height, 0xFF000000u);
    std::vector<std::uint32_t> now = before;
    for (const int row : c.rows_touched) {
        // A different pixel at each end of the row in turn: the whole row
        // is looked at, not only its start.
        const int x = row % 2 == 0 ? 0 : width - 1;
        now[static_cast<std::size_t>(row * width + x)] = 0xFFFFFFFFu;
    }
    EXPECT_EQ(changed_rows(now.data(), before.data(), width, height), c.bands);
}

static_assert(band_merge_gap == 8, "the cases below place rows around a gap of 8");

INSTANTIATE_TEST_SUITE_P(
    Cases, ChangedRows,
    ::testing::Values(ChangedRowsCase{"Nothing", {}, {}}, ChangedRowsCase{"TheFirstRow", {0}, {{0, 1}}},
                      ChangedRowsCase{"TheLastRow", {39}, {{39, 40}}},
                      ChangedRowsCase{"ARunOfRows", {10, 11, 12}, {{10, 13}}},
                      ChangedRowsCase{"CloseRowsMerge", {10, 17}, {{10, 18}}},
                      ChangedRowsCase{"RowsAGapApartStaySeparate", {10, 19}, {{10, 11}, {19, 20}}},
                      ChangedRowsCase{"EveryRow", {0, 5, 10, 15, 20, 25, 30, 35, 39}, {{0, 40}}},
                      ChangedRowsCase{"TopAndBottom", {0, 1, 38, 39}, {{0, 2}, {38, 40}}}),
    [](const ::testing::TestParamInfo<ChangedRowsCase>& param_info) { return std::string(param_info.param.name); });

}  // namespace
}  // namespace pompel
