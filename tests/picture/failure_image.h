#pragma once
// A failing drawing test leaves its image behind: the surface is written as
// a PNG into the build's test-artifacts folder, named after the test.

#include <gtest/gtest.h>

#include <iostream>
#include <string>

#include "platform/surface.h"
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

// Writes the surface if the running test has failed so far.
inline void keep_image_if_failed(const Surface& surface, const std::string& tag = "") {
    if (!::testing::Test::HasFailure()) return;
    const std::string path = artifact_path(tag);
    if (write_png(path, snapshot(surface))) {
        std::cerr << "the failing test's image: " << path << "\n";
    } else {
        std::cerr << "could not write the failing test's image to " << path << "\n";
    }
}

}  // namespace pompel::testing
