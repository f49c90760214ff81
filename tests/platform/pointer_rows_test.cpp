// Which picture row the pointer is over, in a window or page that shows the
// picture N times larger, or shrunk to fit.

#include <gtest/gtest.h>

#include <map>

#include "platform/pointer_rows.h"

namespace pompel {
namespace {

struct RowCase {
    double scale;
    double offset;  // device rows below the picture's top edge
    double row;
};

TEST(PointerRows, DeviceRowsFallIntoThePictureRowTheyShow) {
    constexpr RowCase cases[] = {
        {1, 0, 0},     {1, 383, 383}, {1, -1, -1},  {1, -7, -7},                          // 1:1
        {2, 0, 0},     {2, 1, 0},     {2, 2, 1},    {2, 3, 1},   {2, 5, 2},  {2, 7, 3},  // 2x
        {2, -1, -1},   {2, -2, -1},   {2, -3, -2},  {2, 847, 423}, {2, 848, 424},
        {2, 403, 201}, {2, 407, 203}, {2, 603, 301},
        {3, 2, 0},     {3, 3, 1},     {3, 5, 1},    {3, -1, -1}, {3, -3, -1}, {3, -4, -2},  // 3x
        {4, 1531, 382}, {4, 1532, 383}, {4, 1535, 383}, {4, 1536, 384},
        // Shrunk to fit 424 rows into 400: row = floor(offset * 424 / 400).
        {400.0 / 424, 0, 0}, {400.0 / 424, 193, 204}, {400.0 / 424, 195, 206}, {400.0 / 424, -1, -2},
        {400.0 / 424, 399.5, 423},
        // Between device rows, as a page may place the pointer.
        {2, 402.5, 201}, {3, 605.9, 201},
    };
    for (const RowCase& c : cases)
        EXPECT_EQ(picture_row_of(c.offset, c.scale), c.row) << "offset " << c.offset << " at scale " << c.scale;
}

TEST(PointerRows, EveryPictureRowOwnsExactlyScaleDeviceRows) {
    for (int scale = 1; scale <= 4; ++scale) {
        std::map<double, int> owned;  // picture row -> device rows that map to it
        double previous = picture_row_of(-40 * scale, scale);
        for (int y = -40 * scale; y < 440 * scale; ++y) {
            const double row = picture_row_of(y, scale);
            EXPECT_TRUE(row == previous || row == previous + 1) << "scale " << scale << ", device row " << y;
            previous = row;
            ++owned[row];
        }
        for (const auto& [row, count] : owned)
            EXPECT_EQ(count, scale) << "picture row " << row << " at scale " << scale;
    }
}

}  // namespace
}  // namespace pompel
