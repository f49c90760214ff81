#include "audio_back_ends.h"

#include <stdlib.h>

#include <stdexcept>

namespace pompel::bench {

namespace {

// Every device ALSA opens by default takes the samples and drops them.
constexpr const char* alsa_null_config = "pcm.!default {\n    type null\n}\n";

}  // namespace

AudioBackEnds::AudioBackEnds() {
    all_.push_back({"SDL's dummy audio", {{"SDL_AUDIODRIVER", "dummy"}}});

    alsa_home_.write(".asoundrc", alsa_null_config);
    all_.push_back({"ALSA, its null plug-in", {{"SDL_AUDIODRIVER", "alsa"}, {"HOME", alsa_home_.path()}}});

    try {
        pulse_.emplace();
        e2e::EnvChanges env = pulse_->client_environment();
        env["SDL_AUDIODRIVER"] = "pulseaudio";
        all_.push_back({"PulseAudio, a null sink", env});
    } catch (const std::exception& e) {
        missing_.push_back(e.what());
    }
}

ScopedEnv::ScopedEnv(const e2e::EnvChanges& env) {
    for (const auto& [name, value] : env) {
        const char* now = getenv(name.c_str());
        before_[name] = now ? std::optional<std::string>(now) : std::nullopt;
        value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
    }
}

ScopedEnv::~ScopedEnv() {
    for (const auto& [name, value] : before_) value ? setenv(name.c_str(), value->c_str(), 1) : unsetenv(name.c_str());
}

}  // namespace pompel::bench
