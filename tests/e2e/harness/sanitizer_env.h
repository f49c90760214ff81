#pragma once
// For a game built with the sanitizers: its stderr must still be what a
// player sees, so LeakSanitizer does not list the system libraries' leaks
// that the game's build tells it to ignore.

#include <cstdlib>
#include <string>

#include "child_process.h"

namespace pompel::e2e {

inline void quiet_sanitizers(EnvChanges& env) {
    std::string options = "print_suppressions=0";
    if (const char* given = std::getenv("LSAN_OPTIONS")) options = std::string(given) + ":" + options;
    env.try_emplace("LSAN_OPTIONS", options);
}

}  // namespace pompel::e2e
