#include "platform/desktop/sdl_tone_device.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/beep_tone.h"
#include "platform/desktop/audio_library_messages.h"
#include "platform/desktop/sdl_subsystems.h"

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

SdlToneDevice::~SdlToneDevice() { shut(); }

bool SdlToneDevice::start() {
    if (!started_) {
        // A machine without sound is normal for this game, which then plays
        // silently; ALSA's reports of the missing card are not for the player.
        silence_audio_library_messages();
        started_ = start_sdl_subsystems(SDL_INIT_AUDIO);
    }
    return started_;
}

bool SdlToneDevice::open() {
    if (id_ != 0) return true;
    if (!start()) return false;
    SDL_AudioSpec want{};
    want.freq = sample_rate;
    want.format = AUDIO_S16SYS;
    want.channels = 1;
    want.samples = 1024;
    want.callback = nullptr;  // queued audio
    id_ = SDL_OpenAudioDevice(nullptr, 0, &want, nullptr, 0);
    if (id_ == 0) shut();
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

void SdlToneDevice::shut() {
    close();
    if (started_) stop_sdl_subsystems(SDL_INIT_AUDIO);
    started_ = false;
}

}  // namespace pompel
