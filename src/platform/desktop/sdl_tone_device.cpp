#include "platform/desktop/sdl_tone_device.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/beep_tone.h"
#include "platform/desktop/quiet_stderr.h"

namespace pompel {

namespace {

using namespace beep_tone;

constexpr int sample_rate = 44100;
constexpr double tail_s = 0.05;  // silence after the tone, so closing as the queue empties never clips it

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

SdlToneDevice::SdlToneDevice() : tone_(make_tone()) {}

SdlToneDevice::~SdlToneDevice() { close(); }

bool SdlToneDevice::open() {
    if (id_ != 0) return true;
    SDL_AudioSpec want{};
    want.freq = sample_rate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = nullptr;  // queued audio
    // ALSA reports a missing card on stderr; the game just plays silently.
    // The mute is the whole process's, from the beeper's thread, while the
    // main thread plays: it writes nothing to stderr then.
    const QuietStderr quiet;
    id_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    return id_ != 0;
}

void SdlToneDevice::play() {
    if (id_ == 0) return;
    SDL_ClearQueuedAudio(id_);
    SDL_QueueAudio(id_, tone_.data(), static_cast<Uint32>(tone_.size() * sizeof(std::int16_t)));
    SDL_PauseAudioDevice(id_, 0);
}

bool SdlToneDevice::sounding() { return queued_bytes() != 0; }

std::uint32_t SdlToneDevice::queued_bytes() const { return id_ == 0 ? 0 : SDL_GetQueuedAudioSize(id_); }

void SdlToneDevice::close() {
    if (id_ == 0) return;
    SDL_CloseAudioDevice(id_);
    id_ = 0;
}

}  // namespace pompel
