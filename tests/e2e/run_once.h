#pragma once
// Running the game to its end without a window to look at: for the
// command line and the errors that stop it at start-up.

#include <string>
#include <vector>

#include "child_process.h"
#include "sanitizer_env.h"
#include "temp_dir.h"

namespace pompel::e2e {

struct Outcome {
    std::optional<ExitStatus> status;  // empty when it did not end in time
    std::string out;
    std::string err;
};

inline Outcome run_once(const std::vector<std::string>& args, EnvChanges env) {
    quiet_sanitizers(env);
    ChildProcess game(POMPEL_BINARY, args, env);
    Outcome outcome;
    outcome.status = game.wait_exit(milliseconds(10000));
    outcome.out = game.stdout_text();
    outcome.err = game.stderr_text();
    return outcome;
}

}  // namespace pompel::e2e
