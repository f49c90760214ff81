#pragma once
// What a failing picture test leaves behind: its images as PNG files in the
// build's test-artifacts folder, named after the test, so they can be looked
// at. For test programs only (it needs GoogleTest and POMPEL_ARTIFACT_DIR).

#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "image/surface.h"
#include "support/png_io.h"
#include "support/surface_image.h"

namespace pompel::testing {

// File name for an artifact of the running test: "Suite.Case[-tag].png",
// with the '/' of parameterised names replaced.
inline std::string artifact_path(const std::string& tag = "") {
    const ::testing::TestInfo* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name = info ? std::string(info->test_suite_name()) + "." + info->name() : "unknown";
    if (!tag.empty()) name += "-" + tag;
    for (char& ch : name)
        if (ch == '/') ch = '_';
    return std::string(POMPEL_ARTIFACT_DIR) + "/" + name + ".png";
}

// Writes the image as an artifact of the running test; returns its path.
inline std::string keep_image(const Image& image, const std::string& tag = "") {
    const std::string path = artifact_path(tag);
    if (write_png(path, image)) {
        std::cerr << "kept " << path << "\n";
    } else {
        std::cerr << "could not write " << path << "\n";
    }
    return path;
}

// Two pictures that should have been equal: both, and where they differ
// (differences in magenta). `tag` tells several pairs of one test apart.
inline void keep_mismatch(const Image& expected, const Image& actual, const std::string& tag = "") {
    const std::string prefix = tag.empty() ? "" : tag + "-";
    keep_image(expected, prefix + "expected");
    keep_image(actual, prefix + "actual");
    if (expected.width == actual.width && expected.height == actual.height)
        keep_image(diff_image(expected, actual), prefix + "diff");
}

// Writes the surface if the running test has failed so far.
inline void keep_image_if_failed(const Surface& surface, const std::string& tag = "") {
    if (::testing::Test::HasFailure()) keep_image(snapshot(surface), tag);
}

}  // namespace pompel::testing
