#pragma once
// Running the game to its end without a window to look at: for the
// command line and the errors that stop it at start-up.

#include <string>
#include <vector>

#include "child_process.h"
#include "sanitizer_env.h"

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

// A directory of its own under /tmp, removed with what it holds.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;
    const std::string& path() const { return path_; }
    // Writes a file into the directory and returns its path.
    std::string write(const std::string& name, const std::string& text) const;

private:
    std::string path_;
};

}  // namespace pompel::e2e
