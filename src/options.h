#pragma once
// The command line: a window scale, help and version.

#include <optional>
#include <string>
#include <vector>

namespace pompel {

struct Options {
    int scale = 1;         // window pixels per image pixel, 1 to 4
    bool help = false;     // print the usage and exit
    bool version = false;  // print the version and exit
};

struct OptionsResult {
    std::optional<Options> options;  // empty when the arguments are wrong
    std::string error;               // then: one line saying what is wrong
};

OptionsResult parse_options(const std::vector<std::string>& args);

// The text --help prints.
std::string usage_text();

}  // namespace pompel
