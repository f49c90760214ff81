#pragma once
// Names a parameterised test's cases after their `name` field, so that a
// failure says which row of the table it was.

#include <gtest/gtest.h>

#include <string>

namespace pompel::testing {

struct ByCaseName {
    template <class Case>
    std::string operator()(const ::testing::TestParamInfo<Case>& param_info) const {
        return std::string(param_info.param.name);
    }
};

}  // namespace pompel::testing
