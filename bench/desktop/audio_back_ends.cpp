#include "audio_back_ends.h"

#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <stdexcept>

namespace pompel::bench {

namespace {

namespace fs = std::filesystem;

// Every device ALSA opens by default takes the samples and drops them.
constexpr const char* alsa_null_config = "pcm.!default {\n    type null\n}\n";

// A new folder beside the benchmark's binary.
std::string folder_of_our_own(const std::string& prefix) {
    const fs::path beside = fs::read_symlink("/proc/self/exe").parent_path();
    std::string pattern = (beside / (prefix + "-XXXXXX")).string();
    if (!mkdtemp(pattern.data())) throw std::runtime_error("no folder for " + prefix + " in " + beside.string());
    return pattern;
}

}  // namespace

AudioBackEnds::AudioBackEnds() {
    all_.push_back({"SDL's dummy audio", {{"SDL_AUDIODRIVER", "dummy"}}});

    alsa_home_ = folder_of_our_own("alsa-home");
    std::ofstream(fs::path(alsa_home_) / ".asoundrc") << alsa_null_config;
    all_.push_back({"ALSA, its null plug-in", {{"SDL_AUDIODRIVER", "alsa"}, {"HOME", alsa_home_}}});

    try {
        pulse_.emplace();
        e2e::EnvChanges env = pulse_->client_environment();
        env["SDL_AUDIODRIVER"] = "pulseaudio";
        all_.push_back({"PulseAudio, a null sink", env});
    } catch (const std::exception& e) {
        missing_.push_back(e.what());
    }
}

AudioBackEnds::~AudioBackEnds() {
    pulse_.reset();
    std::error_code ignored;
    fs::remove_all(alsa_home_, ignored);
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
