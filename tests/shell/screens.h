#pragma once
// Telling the game's screens apart by their pixels: the title as a new
// game shows it, and where two pictures differ.

#include <gtest/gtest.h>

#include <string>

#include "image/colour.h"
#include "support/shift_game.h"
#include "support/artifacts.h"
#include "support/pixel_search.h"
#include "support/png_io.h"
#include "support/surface_image.h"

namespace pompel::testing {

// Where the closing banner and the high-score line are drawn, with room
// for the bold italic glyphs' overhang.
inline constexpr Box banner_box{25, 160, 250, 222};
inline constexpr Box high_score_line{50, 176, 255, 192};

// The title of a game just started with the same bicycle (the games here
// all pick frame table a) and a high score of 0.
inline Image fresh_title() {
    ShiftGame fresh;
    return snapshot(fresh.platform.surface());
}

// Whether the two pictures differ, and only inside the box. On failure the
// pictures and their difference are left for a look.
inline ::testing::AssertionResult differ_only_inside(const Image& before, const Image& after, Box box,
                                                     const std::string& name) {
    int inside = 0;
    int outside = 0;
    for (int y = 0; y < after.height; ++y) {
        for (int x = 0; x < after.width; ++x) {
            const auto i = static_cast<std::size_t>(y * after.width + x);
            if (before.pixels[i] == after.pixels[i]) continue;
            ++(box.contains(x, y) ? inside : outside);
        }
    }
    if (inside > 0 && outside == 0) return ::testing::AssertionSuccess();
    keep_mismatch(before, after, name);
    return ::testing::AssertionFailure() << inside << " pixels differ inside the box and " << outside
                                         << " outside; see " << artifact_path(name + "-*");
}

// Whether the picture is exactly the expected one; on failure both are left
// for a look.
inline ::testing::AssertionResult same_picture(const Image& expected, const Image& actual, const std::string& name) {
    if (expected == actual) return ::testing::AssertionSuccess();
    keep_mismatch(expected, actual, name);
    return ::testing::AssertionFailure() << "the pictures differ; see " << artifact_path(name + "-*");
}

}  // namespace pompel::testing
