#pragma once
// The beep's tone on an SDL audio device: opened for the default output,
// the tone queued whole, so that playing it never waits on the device.
// Call from one thread at a time, with SDL's audio subsystem started.

#include <cstdint>
#include <vector>

#include "platform/desktop/beep_keeper.h"

namespace pompel {

class SdlToneDevice final : public ToneDevice {
public:
    SdlToneDevice();
    ~SdlToneDevice() override;
    SdlToneDevice(const SdlToneDevice&) = delete;
    SdlToneDevice& operator=(const SdlToneDevice&) = delete;

    bool open() override;
    void play() override;
    bool sounding() override;
    void close() override;

    // Bytes of the tone still queued.
    std::uint32_t queued_bytes() const;

private:
    std::uint32_t id_ = 0;
    std::vector<std::int16_t> tone_;
};

}  // namespace pompel
