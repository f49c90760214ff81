#pragma once
// The beep's tone on an SDL audio device: opened for the default output,
// the tone queued whole, so that playing it never waits on the device.
// Call from one thread at a time.
//
// The device closes between beeps; SDL's audio subsystem stays up from the
// first open to shut(), and with it the audio library SDL has loaded and
// the configuration it has read, which every open would otherwise load and
// read again. A device that would not open takes the subsystem down with
// it, so that the next try starts afresh, with a sound server that may
// have come back.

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

    // Starts SDL's audio subsystem if it is not up; false when it would not.
    bool start();
    bool open() override;
    void play() override;
    bool sounding() override;
    void close() override;
    // Closes the device and stops the audio subsystem.
    void shut();

    // Bytes of the tone still queued.
    std::uint32_t queued_bytes() const;

private:
    bool started_ = false;  // SDL's audio subsystem, by this device
    std::uint32_t id_ = 0;
    std::vector<std::int16_t> tone_;
};

}  // namespace pompel
