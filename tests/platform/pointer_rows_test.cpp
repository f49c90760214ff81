// Which image row the pointer is over, in a window scaled up N times.

#include <gtest/gtest.h>

#include <map>

#include "platform/pointer_rows.h"

namespace pompel {
namespace {

struct RowCase {
    int scale;
    int device_y;
    int image_row;
};

TEST(PointerRows, DeviceRowsFallIntoTheImageRowTheyShow) {
    constexpr RowCase cases[] = {
        {1, 0, 0},     {1, 383, 383}, {1, -1, -1},  {1, -7, -7},                          // 1:1
        {2, 0, 0},     {2, 1, 0},     {2, 2, 1},    {2, 3, 1},   {2, 5, 2},  {2, 7, 3},  // 2x
        {2, -1, -1},   {2, -2, -1},   {2, -3, -2},  {2, 847, 423}, {2, 848, 424},
        {3, 2, 0},     {3, 3, 1},     {3, 5, 1},    {3, -1, -1}, {3, -3, -1}, {3, -4, -2},  // 3x
        {4, 1531, 382}, {4, 1532, 383}, {4, 1535, 383}, {4, 1536, 384},
    };
    for (const RowCase& c : cases)
        EXPECT_EQ(image_row_of(c.device_y, c.scale), c.image_row)
            << "device row " << c.device_y << " at scale " << c.scale;
}

TEST(PointerRows, EveryImageRowOwnsExactlyScaleDeviceRows) {
    for (int scale = 1; scale <= 4; ++scale) {
        std::map<int, int> owned;  // image row -> device rows that map to it
        int previous = image_row_of(-40 * scale, scale);
        for (int y = -40 * scale; y < 440 * scale; ++y) {
            const int row = image_row_of(y, scale);
            EXPECT_TRUE(row == previous || row == previous + 1) << "scale " << scale << ", device row " << y;
            previous = row;
            ++owned[row];
        }
        for (const auto& [row, count] : owned)
            EXPECT_EQ(count, scale) << "image row " << row << " at scale " << scale;
    }
}

}  // namespace
}  // namespace pompel
