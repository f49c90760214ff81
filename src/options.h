#pragma once
// The command line: a window scale, help and version.

#include <optional>
#include <string>
#include <vector>

namespace pompel {

struct Options {
    std::optional<int> scale;  // window pixels per image pixel, 1 to 4; empty: as the desktop scales
    bool help = false;         // print the usage and exit
    bool version = false;      // print the version and exit
};

struct OptionsResult {
    std::optional<Options> options;  // empty when the arguments are wrong
    std::string error;               // then: one line saying what is wrong
};

OptionsResult parse_options(const std::vector<std::string>& args);

// The text --help prints.
std::string usage_text();

}  // namespace pompel
