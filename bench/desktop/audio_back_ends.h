#pragma once
// The audio the beep is measured on: SDL's dummy driver, which stands for
// a sound card and costs next to nothing, and two real back ends with no
// sound card behind them, set up in folders of their own:
//   - ALSA, its default device ALSA's `null` plug-in, through an .asoundrc
//     in a home folder of its own (ALSA reads its whole configuration, the
//     system's included, as on any desktop);
//   - a private PulseAudio with a null sink, reached through its socket
//     alone.
// A back end that cannot be set up here is left out, and said so.

#include <optional>
#include <string>
#include <vector>

#include "child_process.h"
#include "pulse_server.h"
#include "temp_dir.h"

namespace pompel::bench {

struct AudioBackEnd {
    std::string name;     // as the tables name it
    e2e::EnvChanges env;  // for a process that beeps through it
};

class AudioBackEnds {
public:
    AudioBackEnds();

    // The dummy driver first, then the real ones that could be set up.
    const std::vector<AudioBackEnd>& all() const { return all_; }
    // Why a real back end is missing from all(), one line each.
    const std::vector<std::string>& missing() const { return missing_; }

private:
    e2e::TempDir alsa_home_;
    std::optional<e2e::PulseServer> pulse_;
    std::vector<AudioBackEnd> all_;
    std::vector<std::string> missing_;
};

// Sets `env` in this process for as long as it lives, and puts back what
// was there before.
class ScopedEnv {
public:
    explicit ScopedEnv(const e2e::EnvChanges& env);
    ~ScopedEnv();
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    e2e::EnvChanges before_;
};

}  // namespace pompel::bench
