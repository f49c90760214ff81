#include "platform/desktop/beep.h"
#include "platform/beep_tone.h"
#include "platform/desktop/quiet_stderr.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>

namespace pompel {

namespace {

using namespace beep_tone;

constexpr int sample_rate = 44100;
constexpr double tail_s = 0.05;  // silence after the tone, so pausing never clips it

std::vector<std::int16_t> make_tone() {
    const auto tone_samples = static_cast<int>(length_s * sample_rate);
    const auto fade_samples = static_cast<int>(fade_s * sample_rate);
    const auto tail_samples = static_cast<int>(tail_s * sample_rate);
    std::vector<std::int16_t> samples(static_cast<std::size_t>(tone_samples + tail_samples), 0);
    for (int i = 0; i < tone_samples; ++i) {
        const double envelope =
            std::min({1.0, double(i) / fade_samples, double(tone_samples - 1 - i) / fade_samples});
        const double wave = std::sin(2 * std::numbers::pi * pitch_hz * i / sample_rate);
        samples[static_cast<std::size_t>(i)] = static_cast<std::int16_t>(32767 * loudness * envelope * wave);
    }
    return samples;
}

}  // namespace

Beeper::Beeper() : tone_(make_tone()) {
    // A machine without sound is normal for this game, which then plays
    // silently; ALSA's reports of the missing card are not for the player.
    const QuietStderr quiet;
    silent_ = SDL_InitSubSystem(SDL_INIT_AUDIO) != 0;
}

Beeper::~Beeper() {
    rest();
    if (!silent_) SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool Beeper::open_device() {
    if (device_ != 0) return true;
    if (silent_) return false;
    SDL_AudioSpec want{};
    want.freq = sample_rate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = nullptr;  // queued audio
    const QuietStderr quiet;
    device_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    silent_ = device_ == 0;
    return !silent_;
}

void Beeper::beep() {
    if (!open_device()) return;
    SDL_ClearQueuedAudio(device_);
    SDL_QueueAudio(device_, tone_.data(), static_cast<Uint32>(tone_.size() * sizeof(std::int16_t)));
    SDL_PauseAudioDevice(device_, 0);
    playing_ = true;
}

void Beeper::settle() {
    if (!playing_ || SDL_GetQueuedAudioSize(device_) != 0) return;
    SDL_PauseAudioDevice(device_, 1);
    playing_ = false;
}

void Beeper::rest() {
    settle();
    if (device_ == 0 || playing_) return;
    SDL_CloseAudioDevice(device_);
    device_ = 0;
}

}  // namespace pompel
